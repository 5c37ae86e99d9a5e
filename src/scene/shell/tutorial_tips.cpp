/*
 * Builds the tutorial tips and connects them to the game's events. Two levels decide what is seen:
 * the group is switched by screen changes, and each tip by progress through the steps. The
 * Screens, Slimer, Onboarding and Housekeeping instances are shared with the rest of the game, and
 * all but Onboarding are used during building, so they have to exist by then.
 */
#include "scene/shell/shell_scene.h"

#include "scene/kit/kit.h"
#include "shell/hints/tutorial_show.h"
#include "shell/screens/housekeeping.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

Object& Tip(Object& tips, std::string name, const Placement& placement, std::string text) {
    // The pop-in belongs to the tip and the bobbing to the bubble inside it, so the two motions do
    // not drive the same object.
    Object& tip = Hidden(PopIn(Node(tips, std::move(name), placement)));
    Object& bubble = Bob(Shape(tip, "Bubble", Fill(), Theme::CREAM, FULLY_ROUND), 6);
    Label(bubble, "Text", Fill(28, 8), std::move(text)).Get<Text>().balancesLines = true;
    return tip;
}

}  // namespace

void BuildTutorialTips(const Stage& stage) {
    Object& tips = Hidden(Node(stage.screens, "TutorialTips"));
    Object& squish = Tip(tips, "Step1", Top(0, 170, 500, 84), "Drag a finger to squish it!");
    Object& create = Tip(tips, "Step2", Top(0, 170, 540, 84), "Tap Slimes to make your own!");
    stage.managers.Add<TutorialShow>(squish, create);
    // Guidance that the game keeps hidden, since the hint hand shows the way.
    Tip(tips, "TrainSelectSlimePanel", Top(0, 170, 500, 84), "Tap a slime to play with it!");
    Tip(tips, "OnboardCreatePanel", Bottom(0, Stage::MENU_HEIGHT + 24, 540, 84), "Tap Create to make your own!");

    // The tips belong to a new player's play screen: the first until a drag, the second until the home button.
    Screens& screens = Screens::Instance();
    screens.selectionDismissed.Connect([tips = Handle(tips)] { tips->SetActive(false); });
    // Switches only the group, so each tip keeps its own state from one visit to the next. Once
    // onboarding is past BeforeCreate, the group stays hidden.
    screens.playEntered.Connect([tips = Handle(tips)] {
        tips->SetActive(Onboarding::Instance().GetOnboardState() <= OnboardState::BeforeCreate);
    });
    Slimer::Instance().Fingers().lifted.Connect([squish = Handle(squish), create = Handle(create)] {
        // A lift counts only while the first tip is on screen and after a real pull, so a mere tap
        // does not finish the step.
        if (!squish->IsShown() || !Slimer::Instance().Fingers().UserPulled()) return;
        TutorialShow::Instance().CompleteStep1();
        create->SetActive(true);
    });
    screens.homeClicked.Connect([create = Handle(create)] {
        if (create->IsShown()) TutorialShow::Instance().CompleteStep2();
    });
    // Both panels are looked up right now, so they have to be in the screens layer before the tips
    // are built.
    Housekeeping::Instance().Add(stage.screens.DeepChild("SlimeSelectPanel"), Housekeeping::Rule::Hides, tips);
    Housekeeping::Instance().Add(stage.screens.DeepChild("FunAreaPanel"), Housekeeping::Rule::Hides, tips);
}

}  // namespace quelmora
