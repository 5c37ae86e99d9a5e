#include "app/save_notices.h"

#include <cctype>

#include <fmt/core.h>

#include "app/start_up/splash_overlay.h"
#include "engine/scene/object.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/dialogs/toast.h"

namespace quelmora {

namespace {

std::string FailureText(SaveProblem problem) {
    constexpr std::string_view START = "Your progress can't be saved right now";
    constexpr std::string_view END = "The game keeps trying.";
    return fmt::format("{} {}", WithCause(START, problem), END);
}

}  // namespace

std::string SlimeSaveFailedText(SaveProblem problem) {
    constexpr std::string_view START = "Unable to save the slime.";
    std::string cause(CauseInWords(problem));
    if (cause.empty()) return std::string(START);
    cause.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(cause.front())));
    return fmt::format("{}\n{}.", START, cause);
}

void SaveNotices::OnCreate() {
    SettingsStore& settings = Settings();
    failing = settings.saveFailing.Subscribe([this](SaveProblem problem) { waiting = FailureText(problem); });
    saved = settings.savedAgain.Subscribe([this] { waiting = "Your progress is saved again."; });

    const std::string setAside = settings.SetAsideFile();
    if (!setAside.empty()) {
        waiting = fmt::format(
            "Your progress couldn't be read, so coins, unlocks and quests start afresh. Your slimes are kept. "
            "The old file is kept as {}",
            setAside);
    }
}

// A notice waits for the message in view, which may say what a failure has just lost: the slime of a win whose mark
// was the settings' first failed write.
void SaveNotices::OnUpdate() {
    constexpr float SLOWER = 0.4f;  // time enough to read it
    if (!waiting || SplashOverlay::Instance().GetObject().IsActive() || Toast::Instance().GetObject().IsActive())
        return;
    Toast::Instance().ShowNotification(*std::exchange(waiting, std::nullopt), false, nullptr, SLOWER);
}

}  // namespace quelmora
