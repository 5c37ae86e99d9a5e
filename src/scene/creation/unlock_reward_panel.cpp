/*
 * Builds the popup for a newly unlocked element: a present that drops in, opens at a tap and lets
 * the element rise out of it. Animator triggers drive the present; "BoxOpen" is fired here by the
 * tap. Both answers end in UnlockReward::OnRewardClose, with true for trying the element at once.
 */
#include "app/unlock_reward.h"
#include "engine/animation/animator.h"
#include "scene/creation/creation_scene.h"
#include "scene/kit/kit.h"
#include "scene/widgets/element_buttons.h"

namespace quelmora {

namespace {

/// The box drops in and waits; opened, it bursts and the element rises out of it.
void AnimatePresent(Object& present) {
    auto& animator = present.Add<Animator>();
    animator.State("Idle");
    // The box falls 160 units in 0.4 s, overshoots a little, and wiggles from 0.5 to 1 s. The
    // reward is held at scale 0 meanwhile, so that it can't peep out.
    animator.Triggered("BoxAppear")
        .On("Box")
        .Move({{0, {0, 160}}, {0.4f, {0, 0}, Ease::BackOut}})
        .Turn({{0.5f, 0}, {0.6f, 8}, {0.75f, -8}, {0.9f, 5}, {1, 0}})
        .On("Reward")
        .Scale({{0, 0}});
    // The box swells to 1.3 and is gone at 0.3 s; the reward starts growing at 0.2 s, so the two
    // overlap for 0.1 s.
    animator.Triggered("BoxOpen")
        .On("Box")
        .Scale({{0, 1}, {0.15f, 1.3f}, {0.3f, 0, Ease::QuadIn}})
        .On("Reward")
        .Scale({{0.2f, 0}, {0.6f, 1, Ease::BackOut}});
}

}  // namespace

void BuildUnlockRewardPanel(Object& dialogs) {
    Object& panel = Dialog(dialogs, "UnlockRewardPanel", {560, 600}, "Something new!");
    ClosesDialog(DialogAnswers(
        panel,
        {"RewardLaterButton", Flavors::PLAIN, "clock", "Later", [] { UnlockReward::Instance().OnRewardClose(false); }},
        {"RewardTryButton", Flavors::YES, "bowl", "Try it", [] { UnlockReward::Instance().OnRewardClose(true); }}));

    const Handle present = Node(BodyOf(panel), "Present");
    Spin(Icon(*present, "Rays", Sized(400, 400), "creation/rays", Theme::GOLD), 20);
    // The enlargement to 1.6 sits on the icon inside "Reward", because the animation sets the
    // scale of "Reward" itself and would overwrite it there.
    ElementButton(Node(*present, "Reward"), "RewardIcon", CreateElement::ElemType::proto).localScale = Vec3(1.6f);
    Picture(*present, "Box", Sized(260, 260), "creation/present");
    AnimatePresent(*present);

    const Handle clickBox = Node(*present, "ClickBox");
    Label(*clickBox, "Hint", BottomBar(0, 48), "Tap to open");
    // The tap area hides itself first, so a second tap can't fire the trigger again.
    Clickable(*clickBox, [present, clickBox] {
        clickBox->SetActive(false);
        present->Get<Animator>().SetTrigger("BoxOpen");
    });
    panel.Add<UnlockReward>();
}

}  // namespace quelmora
