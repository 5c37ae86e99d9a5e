/*
 * Puts the whole game together under one root object. BuildStage makes the objects that the rest
 * hangs from, and the Stage it returns is handed on to the screen and dialog builders, so that
 * they share the same parents. The core and shell managers come before the screens, because some
 * builders use them while building. The app's managers and ConnectGame come last, once there is
 * something for them to work with.
 */
#include "scene/main_scene.h"

#include "app/back_key.h"
#include "app/connections/connections.h"
#include "app/link_inbox.h"
#include "app/notifications/notif_helper.h"
#include "app/save_notices.h"
#include "app/start_up/must_init.h"
#include "app/start_up/remote_settings.h"
#include "app/start_up/shader_warm_up.h"
#include "app/start_up/start_up.h"
#include "core/catalogue/catalogue_file.h"
#include "core/catalogue/create_data.h"
#include "core/economy/coin_awards.h"
#include "core/economy/quest_energy.h"
#include "core/usage/app_timer.h"
#include "core/usage/installation.h"
#include "core/util/developer_keys.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "scene/collection/album_page.h"
#include "scene/collection/capsule_panels.h"
#include "scene/collection/gift_panels.h"
#include "scene/collection/play_screen.h"
#include "scene/collection/selection_screen.h"
#include "scene/collection/share_panels.h"
#include "scene/creation/creation_scene.h"
#include "scene/developer/developer_overlay.h"
#include "scene/fun/fun_area.h"
#include "scene/kit/kit.h"
#include "scene/quests/quest_scene.h"
#include "scene/shell/shell_scene.h"
#include "scene/widgets/jars.h"
#include "scene/widgets/stir_panels.h"
#include "scene/world/bowl.h"
#include "shell/dialogs/modal_dialogs.h"
#include "shell/experiments/product_tester.h"
#include "shell/experiments/remote_ab_tester.h"
#include "shell/screens/fade_items.h"
#include "shell/screens/housekeeping.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_rig.h"

namespace quelmora {

namespace {

constexpr Vec2 REFERENCE_SIZE{Theme::SCREEN_WIDTH, Theme::SCREEN_HEIGHT};

// Creates the slime, the bowl, the interface camera and the canvas with its layers. The bowl
// starts inactive.
Stage BuildStage(Object& root) {
    auto& mustInit = root.AddChild("MustInit").Add<MustInit>();
    Object& managers = root.AddChild("Managers");
    Object& slime = BuildSlime(root);
    BuildBowl(root).SetActive(false);

    // The camera takes the main camera's orthographic size but sees just the Interface layer. The
    // canvas has to be on that layer too, or this camera would not draw it.
    auto& camera = root.AddChild("UiCamera").Add<Camera>(MainCamera().orthographicSize, LayerMask{Layer::Interface});
    Object& canvas = root.AddChild("Canvas");
    canvas.layer = Layer::Interface;
    canvas.Add<Canvas>(camera, REFERENCE_SIZE);

    // A braced list is evaluated from left to right, so the canvas layers are created in the order
    // written here, from Screens to Topmost. Reordering the fields of Stage would reorder the
    // layers as well.
    return {root,
            slime,
            managers,
            mustInit,
            Node(canvas, "Screens"),
            Node(canvas, "Menu"),
            Node(canvas, "Overlays"),
            Node(canvas, "InfoBar"),
            Node(canvas, "ModalDialogs"),
            Node(canvas, "Topmost")};
}

void AddCoreManagers(Object& managers) {
    managers.Add<DeveloperSwitches>();
    managers.Add<Installation>();
    managers.Add<AppTimer>();
    // The catalogue has no fallback here: value() demands that the text was loaded, so the game
    // cannot be built without the file.
    managers.Add<CreateData>(ReadCatalogue(Assets::Instance().LoadText("Data/catalogue.json").value()));

    auto& economics = managers.Add<Economics>();
    economics.creditsCreate = 200;  // the sums that fly are the sums that are paid
    economics.creditsGuess = 400;
    managers.Add<CoinAwards>();
    managers.Add<QuestEnergy>();
}

// Takes the whole stage, not just the managers object, because ModalDialogs lives on the dialogs
// layer. Housekeeping must exist before BuildQuests runs, since the quest summary registers a rule
// with its instance while it is being built.
void AddShellManagers(const Stage& stage) {
    Object& managers = stage.managers;
    managers.Add<ProductTester>(std::vector{ProdTestType::ShowYucky, ProdTestType::Dummy});
    managers.Add<RemoteABTester>();
    managers.Add<Onboarding>();
    managers.Add<Screens>();
    managers.Add<SlimeSwitcher>();
    managers.Add<FadeItems>();
    managers.Add<Housekeeping>();
    stage.dialogs.Add<ModalDialogs>();
}

void AddAppManagers(Object& managers) {
    managers.Add<RemoteSettings>();
    managers.Add<NotifHelper>();
    managers.Add<LinkInbox>();
    managers.Add<SaveNotices>();
    managers.Add<BackKey>();
    managers.Add<ShaderWarmUp>();
    managers.Add<StartUp>();
}

}  // namespace

// The order of these calls is part of the contract. For example, BuildQuests looks up
// "CoinsFlyFrom" under the topmost layer, so that object must be there by then, and it asks for
// Housekeeping's instance, which AddShellManagers adds.
void BuildMainScene(Object& root) {
    const Stage stage = BuildStage(root);
    AddCoreManagers(stage.managers);
    BuildJarTemplates();
    AddShellManagers(stage);
    BuildSound(stage);
    BuildMainMenu(stage);
    BuildInfoBar(stage);
    BuildCoinFlight(stage);
    BuildHintHand(stage);

    BuildStirEffects(stage.slime);
    BuildPlayScreen(stage);
    BuildSelectionScreen(stage);
    BuildAlbumPage(stage);
    BuildCapsulePanels(stage);
    BuildFunArea(stage);
    BuildCreation(stage);
    BuildQuests(stage);

    BuildGiftWrapping(stage);
    BuildGiftReceipt(stage);
    BuildSharePanels(stage);
    BuildRecipePanel(stage.dialogs);
    BuildTutorialTips(stage);
    BuildCoinDialogs(stage);
    BuildShellDialogs(stage);  // the back key may bring the exit dialog up over any of the above
    BuildRatingDialogs(stage);
    BuildDeveloperOverlay(stage);
    BuildCovers(stage);

    // These managers join after all the screens and dialogs are built, with StartUp as the last of
    // them. ConnectGame follows, when the objects on both ends of a connection exist.
    AddAppManagers(stage.managers);
    ConnectGame();
}

}  // namespace quelmora
