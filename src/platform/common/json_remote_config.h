#pragma once

#include <string>

#include "platform/remote_config.h"
#include "platform/support/typed_values.h"

namespace quelmora {

/// Remote values that arrive as one JSON object. A key that holds another type reads as the fallback.
class JsonRemoteConfig : public RemoteConfig {
public:
    /// Replaces the values, and announces them if they changed. Throws when the text is no JSON object.
    void Load(std::string_view json);

    bool HasKey(std::string_view key) const override { return values.contains(key); }
    bool GetBool(std::string_view key, bool fallback) const override { return ValueOr(values, key, fallback); }
    int GetInt(std::string_view key, int fallback) const override { return ValueOr(values, key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return ValueOr(values, key, std::string(fallback));
    }

    void Poll() override;

private:
    TypedValues<bool, int, std::string> values;
    bool hasNews = false;
};

}  // namespace quelmora
