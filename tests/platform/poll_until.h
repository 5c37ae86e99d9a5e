#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/service.h"

namespace quelmora {

/// Polls as the main loop would. False when the answer didn't come in any reasonable time.
inline bool PollUntil(Service& service, const std::function<bool()>& isDone) {
    constexpr int MAX_POLLS = 10'000;
    for (int poll = 0; poll < MAX_POLLS && !isDone(); ++poll) {
        service.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return isDone();
}

}  // namespace quelmora
