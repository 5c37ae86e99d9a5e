#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/support/log.h"

namespace quelmora {

/// What happens when a manager is constructed while another of its class exists.
enum class SecondInstance { TakesOver, IsRefused, StandsBy };

/// Base of a manager that is reached through `Instance()`, from its construction to its destruction.
template <class Manager>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static bool Exists() { return current != nullptr; }

    static Manager& Instance() {
        if (!current) throw std::logic_error(std::string("No instance of ") + typeid(Manager).name());
        return static_cast<Manager&>(*current);
    }

protected:
    /// `complaint` is logged by a second instance that takes over, and thrown by one that is refused.
    explicit Singleton(SecondInstance rule = SecondInstance::TakesOver, const char* complaint = nullptr) {
        if (current && rule == SecondInstance::StandsBy) return;
        if (current && rule == SecondInstance::IsRefused) throw std::logic_error(complaint);
        if (current && complaint) Log::Error("{}", complaint);
        current = this;
    }

    ~Singleton() {
        if (current == this) current = nullptr;
    }

private:
    static inline Singleton* current = nullptr;
};

}  // namespace quelmora
