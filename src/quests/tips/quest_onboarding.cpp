/*
 * Asks the tutorial's question over a dimmed screen and shows a copy of the right button with an
 * arrow on it. The colour question takes a detour: the overlay stays off and an arrow goes to the
 * tip button until OnTipClosed moves on to the answer. The overlay's active flag thus tells the
 * two stages apart, and it also gates OnLateUpdate, which keeps the copy in place.
 */
#include "quests/tips/quest_onboarding.h"

#include "core/util/interface.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

const char* Wording(QuestState question) {
    if (question == QuestState::ProtoSelect) return "What is the slime type?";
    return question == QuestState::ColorSelect ? "What is this slime's color?" : "Match the decoration";
}

}  // namespace

void QuestOnboarding::SetWorldPosByRectTransformCenter(Object& object, const Object& target) {
    // Only x and y come from the target; the object keeps its own z.
    object.SetWorldPosition({Vec2(target.Get<UiRect>().WorldCenter()), object.WorldPosition().z});
    object.MakeLastChild();
}

void QuestOnboarding::SetShown(bool isShown) {
    GetObject().SetActive(isShown);
    overlay->SetActive(isShown);
    StopPointingAtTip();
}

void QuestOnboarding::StopPointingAtTip() const {
    GetObject().DeepChild("DescPanel").SetActive(false);
    tipButtonPanel->DeepChild("ArrowAnchor").SetActive(false);
}

void QuestOnboarding::ShowOnboarding(QuestState newQuestion, CreateElementButton* rightButton) {
    question = newQuestion;
    answer = rightButton;
    // This also clears an earlier question's tip arrow and description before the new one is set
    // up.
    SetShown(true);
    if (question != QuestState::ColorSelect) return PointAtAnswer();

    overlay->SetActive(false);
    GetObject().DeepChild("DescPanel").SetActive(true);
    Object& arrow = tipButtonPanel->DeepChild("ArrowAnchor");
    SetWorldPosByRectTransformCenter(arrow, tipButtonPanel->DeepChild("TipButtonSlime"));
    arrow.SetActive(true);
}

void QuestOnboarding::OnTipClosed() {
    // Once the overlay is on, the answer is already being pointed at, so closing the tip again
    // changes nothing.
    if (IsRunning() && question == QuestState::ColorSelect && !overlay->IsActive()) PointAtAnswer();
}

// The copy lies above the dimmed screen, where the real button can't.
void QuestOnboarding::PointAtAnswer() {
    overlay->SetActive(true);
    overlay->DeepChild<Text>("Description").text = Wording(question);
    pointingSince = GameTime();
    // The old copy goes before the answer is checked, so a missing or inactive button leaves none
    // behind.
    if (clone) GameUtils::SafeDestroy(*clone);
    clone = {};
    if (!answer || !answer->GetObject().IsActive()) return Log::Error("Cant find correct button to clone.");

    clone = Instantiate(buttonTemplates(answer->Element()->Type()), overlay->DeepChild("Clones"));
    clone->Get<CreateElementButton>().SetElementData(*answer->Element());
    clone->Get<CreateElementButton>().ShowTutorialBG(true);
}

// The answer's tray slides in, so the copy and the arrow have to follow it.
void QuestOnboarding::OnLateUpdate() {
    constexpr float SECONDS_TO_THINK = 3;
    constexpr float ARROW_FADE_SECONDS = 0.6f;
    if (!overlay->IsActive()) return;
    // The arrow is invisible for 3 seconds, half faded in at 3.3 and full at 3.6.
    overlay->DeepChild<Image>("Arrow").color.a =
        Clamp01((GameTime() - pointingSince - SECONDS_TO_THINK) / ARROW_FADE_SECONDS);
    if (!clone) return;
    SetWorldPosByRectTransformCenter(*clone, answer->GetObject());

    Object& arrow = overlay->DeepChild("ArrowAnchor");
    SetWorldPosByRectTransformCenter(arrow, answer->GetObject());
    const bool isRoomOnLeft = arrow.localPosition.x <= 0;
    arrow.localRotation = EulerRotation({0, 0, isRoomOnLeft ? 90 : -90});
}

}  // namespace quelmora
