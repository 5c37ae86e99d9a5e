#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "bake/job.h"
#include "engine/math/color.h"

namespace quelmora {

using Json = nlohmann::json;

/// An error names the file.
Json ReadJson(const Path& file);

/// "#rrggbb", "#rrggbbaa" or {"hsv": [hue, saturation, value]}.
void from_json(const Json& json, Color& color);

/// A JSON object that somebody wrote by hand. Each member is taken once, so what is left over was misspelt.
class Authored {
public:
    explicit Authored(Json object) : members(std::move(object)) {}

    template <class Value = Json>
    std::optional<Value> TakeIfPresent(const std::string& key) {
        const auto member = members.extract(key);
        if (!member) return std::nullopt;
        return std::make_optional<Value>(member.mapped().get<Value>());
    }

    template <class Value = Json>
    Value Take(const std::string& key) {
        if (auto value = TakeIfPresent<Value>(key)) return *value;
        throw std::runtime_error("Missing key: " + key);
    }

    /// Without that key, `value` stays as it is.
    template <class Value>
    void TakeInto(const std::string& key, Value& value) {
        value = TakeIfPresent<Value>(key).value_or(value);
    }

    void ExpectNoMore() const;

private:
    Json::object_t members;
};

}  // namespace quelmora
