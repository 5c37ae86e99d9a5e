/*
 * Lets the screens show and hide the gallery through signals, and fills the callbacks by which the
 * main menu and the economy ask it about local slimes and their total cost.
 */
#include "app/connections/connections.h"

#include "collection/gallery/slime_gallery.h"
#include "core/economy/economics.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/screens.h"

namespace quelmora {

void ConnectGallery() {
    Screens::Instance().selectionWanted.Connect([] { SlimeGallery::Instance().Show(); });
    Screens::Instance().selectionDismissed.Connect([] { SlimeGallery::Instance().Hide(); });
    MainMenu::Instance().hasLocalUserSlimes = [] { return SlimeGallery::Instance().HasLocalUserSlimes(); };
    Economics::Instance().totalGalleryCost = [] { return SlimeGallery::Instance().GetTotalGalleryCost(); };
}

}  // namespace quelmora
