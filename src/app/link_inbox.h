#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Holds a link that has arrived from outside until the game can show its gift. Of several, the last one counts.
class LinkInbox : public Component, public Singleton<LinkInbox> {
public:
    bool HasLink() const { return link.has_value(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::optional<std::string> link;
    Subscription linkOpened;
};

}  // namespace quelmora
