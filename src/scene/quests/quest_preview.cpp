/*
 * Builds what the player sees before a level: the greeting splash, then the level's title above
 * and the play button below. Title and button panel carry the same three animation triggers, so
 * they can slide in and out together. The splash looks up the button panel's animator by name, so
 * the preview has to be built first.
 */
#include "scene/quests/quest_scene.h"

#include "engine/ui/canvas_group.h"
#include "quests/panels/quest_panels.h"
#include "quests/quest_manager.h"
#include "scene/quests/tolli.h"

namespace quelmora {

namespace {

QuestManager& Quest() { return QuestManager::Instance(); }

/// Comes in from that far away, and leaves for there again.
void AddEntrance(Object& object, Vec2 away) {
    // "Appear" and "Disappear" are slides, while "OutOfFrame" has a single key at time 0 and so
    // jumps straight to the far position. That lets a panel wait out of sight before it appears.
    auto& animator = object.Add<Animator>();
    animator.Triggered("Appear").Move({{0, away}, {0.45f, {0, 0}, Ease::BackOut}});
    animator.Triggered("Disappear").Move({{0, {0, 0}}, {0.25f, away, Ease::CubicIn}});
    animator.Triggered("OutOfFrame").Move({{0, away}});
}

void BuildTitle(Object& preview) {
    Object& title = Node(preview, "PreviewTitle", Top(0, Stage::INFO_BAR_HEIGHT + 6, 520, 164));
    Object& card = Card(title, "NameCard", Fill(0, 56, 0, 0));
    Ring(card, "Rim", Fill(-1), Theme::PINK, 6, Theme::CARD_RADIUS);
    Label(card, "LevelPreviewName", Fill(24, 30, 24, 10), "", Theme::TITLE_TEXT);
    // The ribbon's first child is its caption, renamed here so that the level number can be found
    // and filled in. The score card in the results uses the same name, so a search has to start
    // inside the right panel.
    Ribbon(title, "LevelRibbon", Top(0, 0, 340, 92), "").ChildAt(0).name = "LevelPreviewNumber";
    AddEntrance(title, {0, 420});
}

void BuildPlayButton(Object& preview) {
    Object& panel = Node(preview, "PlayButtonPanel", Bottom(0, 40, 600, 290));
    Tolli(panel, "TolliHost", BottomLeft(24, 0, 190, 190), TolliMood::Waving);
    SpeechBubble(panel, "Invitation", BottomRight(10, 130, 360, 110), "Look closely! Can you make this slime?");

    Object& go = Pill(panel, "QuestPlayButton", BottomRight(10, 0, 360, 108), Flavors::YES, "", "",
                      [] { Quest().OnPreviewPlay(); });
    Label(go, "GoText", Fill(44, 0, 44, 8), "Let's go!", Theme::TITLE_TEXT);
    Object& cost = Badge(go, "EnergyCost", Right(22, 4, 104, 56), Flavors::PLAIN, ENERGY_ART, "0");
    // The caption is renamed so that the cost can be found by name; "0" is only what it holds
    // until then.
    CaptionOf(cost).GetObject().name = "EnergyCostText";
    Pulse(go, 1.04f);

    // Sits just above the speech bubble, which ends at 130 + 110 = 240, so a bottom of 256 leaves
    // 16 clear. It starts hidden.
    Hidden(Pill(panel, "LowEnergyButton", BottomRight(10, 256, 280, Theme::TOUCH_SIZE), Flavors::GOLD, ENERGY_ART,
                "Low energy", [] { Quest().NoEnergyPanelShow(); }));
    // The panel reaches from 40 to 330 above the bottom edge, so moving it down by 440 puts its
    // top at -110, out of view.
    AddEntrance(panel, {0, -440});
}

}  // namespace

void BuildQuestPreview(Object& panel) {
    Object& preview = Hidden(Node(panel, "ChallengePreviewPanel"));
    BuildTitle(preview);
    BuildPlayButton(preview);
}

void BuildQuestSplash(Object& panel) {
    // Below the level's title, which shows through as the greeting fades.
    Object& splash = Hidden(Backdrop(panel, "QuestSplash"));
    Sunburst(splash, Center(0, -40, 900, 900), WHITE);
    Ribbon(splash, "SplashTitle", Center(0, 220, 480, 92), "Tolli's Quest");
    Tolli(splash, "TolliGreeting", Center(0, -40, 360, 360), TolliMood::Waving);
    Label(splash, "Greeting", Center(0, -320, 540, 120), "There you are!\nI have a new slime for you.",
          Theme::HEADING_TEXT);
    Pulse(Label(splash, "SkipHint", Bottom(0, 70, 400, 50), "Tap to start", Theme::BODY_TEXT, Theme::SOFT_PLUM));

    splash.Add<CanvasGroup>();
    // The search starts from the quest panel and goes down through the safe area to the panel that
    // BuildPlayButton made. Renaming "PlayButtonPanel" or building the splash earlier would break
    // it.
    const Handle greeting = splash.Add<QuestSplash>(panel.DeepChild<Animator>("PlayButtonPanel"));
    // The whole splash is a button, so a tap anywhere skips the greeting. The handle is captured
    // by value because the local one is gone when the click comes.
    splash.Add<Button>().clicked.Connect([greeting] { greeting->SkipSplash(); });
}

}  // namespace quelmora
