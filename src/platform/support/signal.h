#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quelmora {

/// Keeps a listener connected for as long as it is held.
using Subscription = std::shared_ptr<void>;

/// News from a lower layer to whoever listens. Listeners run in the order in which they were added.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that lives as long as the signal does.
    void Connect(Listener listener) { permanent.push_back(Subscribe(std::move(listener))); }

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(held);
        return held;
    }

    bool HasListeners() const {
        return std::any_of(listeners.begin(), listeners.end(), [](const auto& entry) { return !entry.expired(); });
    }

    void DisconnectAll() {
        listeners.clear();
        permanent.clear();
    }

    void Emit(Args... args) const {
        const auto snapshot = listeners;  // a listener may add or remove listeners
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
    std::vector<Subscription> permanent;
};

}  // namespace quelmora
