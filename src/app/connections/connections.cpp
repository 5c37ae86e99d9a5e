#include "app/connections/connections.h"

namespace quelmora {

void ConnectGame() {
    ConnectShell();
    ConnectGallery();
    ConnectLateShell();
}

}  // namespace quelmora
