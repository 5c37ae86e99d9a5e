/*
 * Runs the parts in listener order; ConnectGifts also wraps the busy check left by ConnectQuests.
 */
#include "app/connections/connections.h"

namespace quelmora {

void ConnectGame() {
    ConnectShell();
    ConnectGallery();
    ConnectCreation();
    ConnectQuests();
    ConnectAlbum();
    ConnectGifts();
    ConnectFun();
    ConnectLateShell();
}

}  // namespace quelmora
