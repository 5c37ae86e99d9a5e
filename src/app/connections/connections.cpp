#include "app/connections/connections.h"

namespace quelmora {

void ConnectGame() {
    ConnectShell();
    ConnectGallery();
    ConnectQuests();
    ConnectAlbum();
    ConnectLateShell();
}

}  // namespace quelmora
