#include "scene/shell/shell_scene.h"

#include "core/util/interface.h"
#include "creation/slime_creator.h"
#include "engine/animation/animator.h"
#include "fun/fun_area.h"
#include "scene/kit/kit.h"
#include "shell/fitters/edge_fitter.h"
#include "shell/screens/fade_items.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/screens.h"

namespace quelmora {

namespace {

/// A round button with a caption, and a halo "Yes" for while its screen is up.
Object& MenuButton(Object& row, std::string name, const Flavor& flavor, std::string_view icon, std::string caption,
                   ClickHandler onClick) {
    Object& button = Clickable(Node(row, std::move(name), Sized(150, 124)), std::move(onClick));
    Hidden(Shape(button, "Yes", Top(0, -6, 122, 92), Theme::GRAPE, FULLY_ROUND));
    Badge(button, "Image", Top(0, 2, 106, 76), flavor, icon, "");
    Headline(button, "Name", BottomBar(2, 36), std::move(caption), 26);
    // Off the middle of its icon, towards the next button, so that a hand coming in from the side has room.
    Node(button, "FingerPos", Top(28, 22, 0, 0));
    return button;
}

void AddCapsuleBadge(Object& homeButton) {
    Object& badge = Hidden(Badge(homeButton, "HomeGachaBadge", TopRight(4, -12, 44, 44), Flavors::NO, "", "1"));
    CaptionOf(badge).GetObject().name = "HomeGachaBadgeNumber";
    Pulse(badge, 1.15f);
    // For a new slime in the gallery; the game keeps it hidden.
    Hidden(Badge(homeButton, "SlimeAvailBadge", TopLeft(4, -12, 44, 44), Flavors::YES, "plus", ""));
}

void AddPulsation(Object& image) {
    auto& animator = image.Add<Animator>();
    animator.State("Still").When("isPulsating", true, "Pulse");
    animator.State("Pulse").Scale({{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}).Loop().When("isPulsating", false, "Still");
}

}  // namespace

void BuildMainMenu(const Stage& stage) {
    Object& menu = Node(stage.menu, "MainMenu", BottomBar(0, Stage::MENU_HEIGHT));
    menu.Add<ResizeBySafeAreaBottom>(true, true);
    FadeItems::Instance().AddFadeItem(Card(menu, "MainMenuBG", Fill(0, 14, 0, -120), Theme::CREAM));

    Object& row = Row(menu, "Buttons", Fill(), 36);
    AddCapsuleBadge(MenuButton(row, "MainHomeBtn", Flavors::PINK, "home", "Slimes",
                               [] { Screens::Instance().OnClickSlimeSelection(); }));
    AddPulsation(MenuButton(row, "MainCreateBtn", Flavors::YES, "plus", "Create", [] {
                     SlimeCreator::Instance().OnCreateStart();
                 }).DeepChild("Image"));
    MenuButton(row, "MainFunBtn", Flavors::GOLD, "star", "Fun", [] { FunArea::Instance().OnFunShow("MainMenu"); });
    // Nothing else opens the About panel, and without it the version and the social link could not be seen.
    MenuButton(row, "MainAboutBtn", Flavors::SKY, "info", "About",
               [] { GameUtils::FindInCanvas("AboutPanel").SetActive(true); });
    menu.Add<MainMenu>();
}

}  // namespace quelmora
