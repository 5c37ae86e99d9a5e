#include "shell/screens/housekeeping.h"

namespace quelmora {

void Housekeeping::OnLateUpdate() {
    for (const auto& [leader, rule, follower] : links) {
        const bool goesAlong = rule == Rule::Shows || rule == Rule::IsMirroredBy;
        if (leader->IsShown()) {
            follower->SetActive(goesAlong);
        } else if (rule == Rule::IsMirroredBy || rule == Rule::Displaces) {
            follower->SetActive(!goesAlong);
        }
    }
}

}  // namespace quelmora
