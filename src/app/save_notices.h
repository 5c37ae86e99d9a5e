#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/save_problem.h"
#include "platform/support/signal.h"

namespace quelmora {

/// Tells the player, in a message over every screen, when their progress can't be saved and when it is again, and
/// at the start after unreadable settings were set aside.
class SaveNotices : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Shown at the next frame, so that a message of whatever the save was for doesn't hide it at once.
    std::optional<std::string> waiting;
    Subscription failing, saved;
};

/// What the player is told when a slime of theirs couldn't be saved.
std::string SlimeSaveFailedText(SaveProblem problem);

}  // namespace quelmora
