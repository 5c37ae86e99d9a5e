#include "scene/collection/selection_screen.h"

#include "scene/kit/kit.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_directory.h"

namespace quelmora {

namespace {

/// Knows every slime by its name alone.
class PlainDirectory : public Component, public SlimeDirectory {
    SlimeUIElement SlimeNameToElement(const std::string& name) override { return SlimeUIElement(name); }
    void CreateSlimeList() override {}
    TexturePtr GetSlimeImage(const std::string&) override { return nullptr; }
    int GetUserSlimeCount() override { return 0; }
    int GetAvailablePremadeSlimeCount() override { return 0; }
};

}  // namespace

void BuildSelectionScreen(const Stage& stage) {
    const Handle panel = Hidden(Backdrop(stage.screens, "SlimeSelectPanel"));
    Pill(*panel, "PlayButton", Sized(300, 88), Flavors::YES, "play", "Play",
         [] { SlimeSwitcher::Instance().ChangeToSavedSlime(); });
    Screens::Instance().selectionWanted.Connect([panel] { panel->SetActive(true); });
    Screens::Instance().selectionDismissed.Connect([panel] { panel->SetActive(false); });
    stage.managers.Add<PlainDirectory>();
}

}  // namespace quelmora
