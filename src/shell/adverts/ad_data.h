#pragma once

#include <functional>

#include "platform/adverts.h"

namespace quelmora {

/// What is known of one advert while it is asked for, shown and closed.
struct AdData {
    bool isReady = false;
    bool didClose = false;
    bool isVisible = false;
    std::function<void(AdResult)> callback;
    AdResult result = AdResult::Failed;
};

}  // namespace quelmora
