#pragma once

#include <string>
#include <string_view>

#include "platform/service.h"
#include "platform/support/signal.h"

namespace quelmora {

class RemoteConfig : public Service {
public:
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    /// New values have arrived. Values read at start are announced once the signal has a listener.
    Signal<> updated;
};

}  // namespace quelmora
