#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Keeps panels that belong together consistent, every frame. The scene says which.
class Housekeeping : public Component, public Singleton<Housekeeping> {
public:
    enum class Rule {
        Hides,         ///< while the leader is shown; afterwards the follower is left as it is
        Shows,         ///< likewise
        IsMirroredBy,  ///< the follower is shown exactly while the leader is
        Displaces,     ///< the follower is shown exactly while the leader is not
        StepsAside,    ///< the follower's group is switched off while the leader is shown, and on again after
    };

    void Add(Object& leader, Rule rule, Object& follower) { links.push_back({leader, rule, follower}); }

private:
    struct Link {
        Handle<Object> leader;
        Rule rule;
        Handle<Object> follower;
        bool isAside = false;
    };

    void OnLateUpdate() override;

    std::vector<Link> links;
};

}  // namespace quelmora
