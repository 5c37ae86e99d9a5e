#include "shell/screens/housekeeping.h"

namespace quelmora {

void Housekeeping::OnLateUpdate() {
    for (const auto& [leader, rule, follower] : links) {
        if (rule == Rule::IsMirroredBy) {
            follower->SetActive(leader->IsShown());
        } else if (leader->IsShown()) {
            follower->SetActive(rule == Rule::Shows);
        }
    }
}

}  // namespace quelmora
