/*
 * Shows the first tip at start while its completion isn't stored, and hides each tip as its
 * completion is recorded in the settings.
 */
#include "shell/hints/tutorial_show.h"

#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

constexpr std::string_view STEP_1_KEY = "tutStep1";
constexpr std::string_view STEP_2_KEY = "tutStep2";

}  // namespace

void TutorialShow::OnStart() {
    const int completed = Settings().GetInt(STEP_1_KEY);
    if (completed == 0) step1->SetActive(true);
    // A first step stored as done still gets its tip switched off, one second after the start.
    if (completed == 1) StartRoutine(CloseFirstStep());
}

Routine TutorialShow::CloseFirstStep() {
    co_await Seconds{1};
    step1->SetActive(false);
}

void TutorialShow::CompleteStep1() {
    Settings().SetInt(STEP_1_KEY, 1);
    step1->SetActive(false);
}

void TutorialShow::CompleteStep2() {
    Settings().SetInt(STEP_2_KEY, 1);
    step2->SetActive(false);
}

}  // namespace quelmora
