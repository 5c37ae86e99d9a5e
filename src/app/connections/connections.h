#pragma once

namespace quelmora {

/// Lets each layer hear the news of those below it. Called when every manager exists and none has been created yet.
void ConnectGame();

// Its parts, a file for each. Listeners of one signal run in the order of these calls.
void ConnectShell();
void ConnectGallery();
void ConnectCreation();
void ConnectQuests();
void ConnectAlbum();
void ConnectGifts();
void ConnectFun();
void ConnectLateShell();

}  // namespace quelmora
