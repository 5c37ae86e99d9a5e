#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/support/log.h"

namespace quelmora {

/// Holds a service's answers until its next `Poll`, so that none arrives inside the call that asked for it.
class AnswerQueue {
public:
    template <class... Params, class... Args>
    void Post(std::function<void(Params...)> callback, Args... args) {
        if (callback) waiting.push_back([=] { callback(args...); });
    }

    void Deliver() {
        for (const auto& answer : std::exchange(waiting, {})) Guarded(answer);
    }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace quelmora
