/*
 * Applies the links once per late update in the order they were added, so the last link to set a
 * follower wins.
 */
#include "shell/screens/housekeeping.h"

#include "engine/ui/canvas_group.h"

namespace quelmora {

void Housekeeping::OnLateUpdate() {
    for (auto& [leader, rule, follower, isAside] : links) {
        if (rule == Rule::StepsAside) {
            const bool stepsAside = leader->IsShown();
            // Acting on changes alone means that a leader hidden from the start never gives its
            // follower a CanvasGroup.
            if (stepsAside != isAside) follower->GetOrAdd<CanvasGroup>().Enable(!stepsAside);
            isAside = stepsAside;
            continue;
        }
        const bool goesAlong = rule == Rule::Shows || rule == Rule::IsMirroredBy;
        if (leader->IsShown()) {
            follower->SetActive(goesAlong);
        } else if (rule == Rule::IsMirroredBy || rule == Rule::Displaces) {
            follower->SetActive(!goesAlong);
        }
    }
}

}  // namespace quelmora
