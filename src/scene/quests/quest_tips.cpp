#include "scene/quests/quest_scene.h"

#include "engine/ui/canvas_group.h"
#include "quests/panels/quest_panels.h"
#include "quests/quest_manager.h"
#include "scene/quests/tolli.h"
#include "scene/widgets/jars.h"
#include "scene/widgets/stir_panels.h"

namespace quelmora {

namespace {

/// An arrow that bobs at that distance from its anchor, and points at it from the left.
Object& Pointer(Object& parent, float distance) {
    Object& anchor = Node(parent, "ArrowAnchor", Sized(0, 0));
    anchor.localRotation = EulerRotation({0, 0, 90});
    Bob(Picture(anchor, "Arrow", Bottom(0, distance, 84, 96), "quests/arrow"), 18, 0.8f);
    return anchor;
}

void AddSpeakingTolli(Object& parent, std::string textName, std::string text) {
    constexpr float Y = TRAY_HEIGHT + 20;
    Tolli(parent, "TolliGuide", Bottom(-198, Y, 170, 170), TolliMood::Waving);
    SpeechBubble(parent, std::move(textName), Bottom(96, Y + 30, 390, 110), std::move(text));
}

// It only shows the way: fingers pass through it to the real buttons, the wrong ones too.
Object& BuildOverlay(Object& panel) {
    constexpr float BEYOND_NOTCH = -200;
    Object& overlay = Hidden(Node(panel, "QuestOnboardPanelOverlay"));
    overlay.Add<CanvasGroup>().blocksRaycasts = false;
    FadeIn(Shape(overlay, "Dimmer", Fill(0, BEYOND_NOTCH, 0, 0), Theme::SCRIM.WithAlpha(0.28f)));
    AddSpeakingTolli(overlay, "Description", "");
    Node(overlay, "Clones");
    Pointer(overlay, ELEMENT_BUTTON_SIZE.x / 2 + 4);
    return overlay;
}

void BuildTipPanel(Object& panel) {
    Object& tip = Hidden(Backdrop(panel, "QuestTipPanel"));
    Object& inner = Node(tip, "InnerPanel", Sized(600, 860));
    Sunburst(inner, Sized(900, 900), WHITE);
    Ribbon(inner, "TipTitle", Top(0, 0, 480, 92), "Make this slime");
    JarHolder(inner, "TipSlime", Sized(520, 624));
    Label(inner, "CloseHint", Bottom(0, 20, 500, 60), "Tap to go on", Theme::HEADING_TEXT);

    tip.Add<CanvasGroup>();
    const Handle timing = tip.Add<QuestTipPanel>();
    tip.Add<Button>().clicked.Connect([timing] { timing->HideTip(); });
}

void BuildSnapshot(Object& panel) {
    Object& snapshot = Hidden(Node(panel, "QuestTipSnapshot"));
    // Nothing is drawn behind these while they last, which spreads the snapshot's work over several frames.
    Scrim(snapshot, "WhiteBack", WHITE).Get<Image>().isOpaque = true;
    JarHolder(snapshot, "TipSnapshotSlime", Sized(520, 624));
    Shape(snapshot, "WhiteFront", Fill(), WHITE).Get<Image>().isOpaque = true;
    snapshot.Add<CanvasGroup>();
    snapshot.Add<QuestTipSnapshot>(panel.DeepChild("TipButtonSlime"));
}

}  // namespace

void BuildQuestTipButton(Object& panel) {
    Object& onboarding = Hidden(Node(panel, "QuestOnboardPanel"));
    AddSpeakingTolli(Node(onboarding, "DescPanel"), "TipAdvice", "Forgot the color?\nTap the jar to peek!");
    Object& overlay = BuildOverlay(panel);

    Object& corner = Hidden(Node(panel, "QuestTipButtonPanel"));
    Object& button = Clickable(Node(corner, "QuestTipButton", TopRight(Theme::MARGIN, 18, 150, 180)),
                               [] { QuestManager::Instance().Panels().ShowTip(); });
    Glow(button, "Halo", Fill(), WHITE.WithAlpha(0.6f), 50);
    JarHolder(button, "TipButtonSlime", Fill());
    // On the jar's shoulder, where it covers no letter of the slime's name, however long.
    Pulse(Badge(button, "PeekBadge", TopLeft(-16, -10, 56, 56), Flavors::GOLD, "eye", ""));
    Hidden(Pointer(corner, 90));

    onboarding.Add<QuestOnboarding>(
        overlay, corner, [](CreateElement::ElemType kind) { return ElementButtonTemplate("AnswerClone", kind, {}); });
}

void BuildQuestTipPanels(Object& panel) {
    BuildTipPanel(panel);
    BuildSnapshot(panel);
}

}  // namespace quelmora
