#pragma once

#include <memory>
#include <stdexcept>

namespace quelmora {

/// Base of whatever a `Handle` can refer to.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// Refers to an object or a component across frames, and reads as empty once that is gone.
template <class Target>
class Handle {
public:
    Handle() = default;
    Handle(Target& target) : Handle(&target) {}
    Handle(Target* target) : target(target) {
        if (target) life = static_cast<const Trackable*>(target)->life;
    }

    Target* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    Target* operator->() const { return &**this; }
    Target& operator*() const {
        if (life.expired()) throw std::logic_error("Used a handle to nothing");
        return *target;
    }

private:
    Target* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace quelmora
