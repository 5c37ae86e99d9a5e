/*
 * Builds what follows an answer: the summary that compares the two slimes, the reward for an
 * unlocked item, and the panel for a finished quest. Bursts and confetti come from two shared
 * helpers that callers adjust afterwards. In the summary, several alternatives are laid on the
 * same spot (right or wrong, success or failure, continue or retry), and the code that runs the
 * panel picks which to show.
 */
#include "scene/quests/quest_scene.h"

#include "engine/ui/canvas_group.h"
#include "quests/panels/quest_panels.h"
#include "quests/quest_manager.h"
#include "scene/kit/particles.h"
#include "scene/quests/tolli.h"
#include "scene/widgets/element_buttons.h"
#include "scene/widgets/jars.h"
#include "shell/screens/housekeeping.h"

namespace quelmora {

namespace {

QuestManager& Quest() { return QuestManager::Instance(); }

// Returns the effect so that callers can change it. Nothing here starts it: a caller that wants it
// to play by itself sets playOnShow, and otherwise it waits to be played.
ParticleEffect& AddBurst(Object& parent, std::string_view art, int count) {
    ParticleEffect& effect = Particles(parent, "Burst", art);
    effect.palette = {Theme::GOLD, Theme::PINK, Theme::MINT, Theme::SKY};
    effect.burst.count = count;
    effect.startLifetime = 0.7f;
    effect.speed = {200, 380};
    effect.drag = 3;
    effect.size = {20, 34};
    effect.tilt = {0, 360};
    effect.spin = {-240, 240};
    return effect;
}

// Starts as a burst and overrides what makes it fly: a longer life, a higher speed, less drag and
// some gravity to bring the pieces down. The palette, size, tilt and spin stay those of AddBurst.
ParticleEffect& AddConfetti(Object& parent) {
    ParticleEffect& confetti = AddBurst(parent, "particles/confetti", 70);
    confetti.startLifetime = 2.4f;
    confetti.direction = {30, 130};
    confetti.speed = {500, 1500};
    confetti.drag = 1.6f;
    confetti.gravity = 600;
    return confetti;
}

// Makes one column of the comparison, with a tick, a cross and a caption. `name` is how the mark
// is found later, and `caption` is what the player reads.
void AddMark(Object& row, std::string name, std::string caption) {
    Object& mark = Node(row, std::move(name), Sized(124, 124));
    const Placement disc = Top(0, 0, 80, 80);
    // Both badges use the same disc, so one has to be hidden when the other shows. The stars are a
    // child of "Right" and so belong to a correct answer alone.
    AddBurst(Badge(mark, "Right", disc, Flavors::YES, "check", ""), "particles/star", 10);
    Badge(mark, "Wrong", disc, Flavors::NO, "close", "");
    Label(mark, "Question", BottomBar(0, 38), std::move(caption), Theme::SMALL_TEXT).Get<Text>().isBold = true;

    mark.Add<CanvasGroup>();
    auto& animator = mark.Add<Animator>();
    // "Waiting" has no keys, so the mark rests as it is until "Reveal" pops it from a fifth of its
    // size to full size.
    animator.State("Waiting");
    animator.Triggered("Reveal").Scale({{0, 0.2f}, {0.35f, 1, Ease::BackOut}});
}

void BuildScoreCard(Object& summary) {
    Object& card = Card(summary, "ShrinkingPanel", Center(0, 140, 584, 540), Theme::CREAM, 44);
    Ring(card, "Rim", Fill(-1), Theme::PINK, 8, 44);
    Ribbon(card, "LevelRibbon", Top(0, -38, 380, 92), "").ChildAt(0).name = "LevelPreviewNumber";
    // The jars are 240 wide with their centers 272 apart, which leaves 32 between them and 36 to
    // each side of the card. The player's jar pops in 0.12 seconds after the level's, so the eye
    // goes from the model to the copy.
    PopIn(JarHolder(card, "LevelSlime", Top(-136, 62, 240, 288)));
    PopIn(JarHolder(card, "UserSlime", Top(136, 62, 240, 288)), 0.12f);

    // The row has room for a level's marks but not for all six at full size: four take 4 × 124 + 3
    // × 4 = 508 of the card's 584, while six would take 764.
    Object& marks =
        Row(Shape(card, "MarksWell", BottomBar(24, 150, 24), Theme::WELL, 28), "Marks", Fill(0, 10, 0, 0), 4);
    AddMark(marks, "ProtoResult", "Type");
    AddMark(marks, "ProtoColorResult", "Color");
    AddMark(marks, "DecoResult", "Decor");
    AddMark(marks, "DecoColorResult", "Decor color");
    AddMark(marks, "DecoResult2", "Decor 2");
    AddMark(marks, "DecoColorResult2", "Decor 2 color");

    auto& animator = card.Add<Animator>();
    // As wide as it is, it swings only a little past its size, and so stays on the narrowest screen.
    Pop(animator.Triggered("Idle"), card, 0, 0.6f);
    // Swells by 4% for a tenth of a second, then shrinks to nothing by 0.4 seconds.
    animator.Triggered("Shrink").Scale({{0, 1}, {0.1f, 1.04f}, {0.4f, 0, Ease::CubicIn}});
}

// Both verdicts stand on the same spot and start hidden, so one is shown at a time. The bubble is
// Tolli's child and is hidden, shown and moved with him. Its offset of 356 less its width of 330
// leaves 26 between the two.
Object& AddVerdict(Object& summary, std::string name, TolliMood mood, std::string words) {
    Object& tolli = Hidden(Tolli(summary, std::move(name), Center(-168, -270, 220, 220), mood));
    SpeechBubble(tolli, "Verdict", Right(-356, 20, 330, 116), std::move(words));
    return tolli;
}

// The coins come out of the control that appears with them: from there the sum rises clear of the marks and the
// jars that have just been revealed.
void BuildButtons(Object& summary, Object& coinsSource) {
    // Both buttons fill this one panel, so showing them together would put one on top of the
    // other.
    Object& panel = Node(summary, "ButtonsPanel", Bottom(0, 56, 380, 104));
    PopIn(Pill(panel, "ContinueButton", Fill(), Flavors::YES, "next", "Continue", [] { Quest().OnPlayContinue(); }));
    PopIn(Pill(panel, "RetryButton", Fill(), Flavors::GOLD, "retry", "Try again", [] { Quest().OnPlayRetry(); }));
    // This moves the object out of the topmost layer, so a later search there would not find it.
    // Place comes after SetParent because a placement is relative to the parent; it leaves a point
    // without size at the middle of the buttons.
    coinsSource.SetParent(panel);
    Place(coinsSource, Center(0, 0, 0, 0));

    auto& animator = panel.Add<Animator>();
    // "Idle" has no keys of its own; "Down" lowers the panel by 40 and shrinks it to 0.8.
    animator.Triggered("Idle");
    animator.Triggered("Down").Move({{0, {0, 0}}, {0.4f, {0, -40}}}).Scale({{0, 1}, {0.4f, 0.8f}});
}

}  // namespace

void BuildQuestSummary(Object& panel, Object& coinsSource) {
    Object& shade = Hidden(FadeIn(Shape(panel, "BackImage", BottomBar(0, 260), Theme::SHADOW)));
    // The tint below makes the shape's bottom edge clear. Flipped, that edge is on top, so the
    // shade is dark at the foot of the screen and fades out upward.
    shade.localScale.y = -1;
    shade.Get<Image>().bottomTint.a = 0;

    Object& summary = Hidden(Node(panel, "QuestSummaryPanel"));
    BuildScoreCard(summary);
    AddConfetti(AddVerdict(summary, "TolliSuccess", TolliMood::Cheering, "A perfect match!\nGive it a squish!"));
    AddVerdict(summary, "TolliFail", TolliMood::Sorry, "Oh, not quite...\nOne more try?");
    BuildButtons(summary, coinsSource);
    summary.Add<QuestSummaryPanel>();
    // The shade is a sibling of the summary and not its child, so it would not follow by itself.
    // This rule makes it show and hide with the summary.
    Housekeeping::Instance().Add(summary, Housekeeping::Rule::IsMirroredBy, shade);
}

void BuildQuestReward(Object& panel) {
    Object& reward = Dialog(panel, "QuestRewardPanel", {540, 640}, "Unlocked!");
    Object& stand = Node(BodyOf(reward), "Stand", Top(0, 0, 340, 340));
    Sunburst(stand, Sized(440, 440), Theme::GOLD);
    // ElementButton returns the button at its usual size, and it is enlarged by half to fill the
    // stand as a prize.
    Bob(ElementButton(stand, "RewardButtonIcon", CreateElement::ElemType::proto), 6).localScale = Vec3(1.5f);
    AddConfetti(stand).playOnShow = true;
    Label(BodyOf(reward), "Message", BottomBar(0, 80), "Now you can use it\nin your own slimes!");
    DialogButton(reward, "RewardContinueButton", Flavors::YES, "next", "Continue", [] { Quest().OnPlayContinue(); });
}

// Shown when no level is left. Its button goes straight to OnQuestCancelConfirm, since there is no
// unfinished level to ask about.
void BuildQuestComplete(Object& panel) {
    Object& complete = Hidden(Node(panel, "QuestCompletePanel"));
    Object& card = PopIn(Card(complete, "CompleteCard", Center(0, 40, 560, 660), Theme::CREAM, 44));
    Ring(card, "Rim", Fill(-1), Theme::GOLD, 8, 44);
    Sunburst(card, Center(0, 100, 520, 520), Theme::GOLD);
    Ribbon(card, "CompleteTitle", Top(0, -38, 480, 92), "Quest complete!");
    Bob(Picture(card, "Trophy", Center(110, 110, 250, 262), "quests/trophy"));
    Tolli(card, "TolliProud", Center(-130, 80, 220, 220), TolliMood::Cheering);
    Label(card, "Message", Bottom(0, 140, 480, 130), "You made all of Tolli's slimes.\nYou are a true slime master!",
          32);
    Pill(card, "QuestCompleteButton", Bottom(0, 32, 320, Theme::BUTTON_HEIGHT), Flavors::YES, "check", "Hooray!",
         [] { Quest().OnQuestCancelConfirm(); });

    ParticleEffect& confetti = AddConfetti(card);
    confetti.playOnShow = true;
    confetti.direction = {0, 180};
    // Replaces the whole burst, so the 70 pieces from AddConfetti no longer count. Pieces now come
    // 50 at a time, one second apart, and four repeats fit the duration of 4 set below. The
    // direction is widened from 30–130 to 0–180.
    confetti.burst = {.count = 50, .repeats = 4, .interval = 1};
    confetti.duration = 4;
}

}  // namespace quelmora
