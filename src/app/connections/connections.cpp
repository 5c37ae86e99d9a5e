#include "app/connections/connections.h"

namespace quelmora {

void ConnectGame() {
    ConnectShell();
    ConnectLateShell();
}

}  // namespace quelmora
