/*
 * Turns a JSON object into an `AppConfig`: `ReadConfigFile` parses the text, and `ToConfig` starts
 * from the defaults and overwrites the field that each key names in the table of `FieldsOf`. An
 * unknown key or a value of the wrong type throws, so a misspelt setting can't pass unnoticed.
 */
#include "platform/desktop/storage/config_file.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include <fmt/core.h>

namespace quelmora {

namespace {

using Json = nlohmann::json;

// The pointers lead into `config`, so it must outlive the map and stay where it is.
std::map<std::string, std::variant<std::string*, bool*>> FieldsOf(AppConfig& config) {
    return {
        {"giftPageUrl", &config.giftPageUrl},
        {"slimePageUrl", &config.slimePageUrl},
        {"profileUrl", &config.profileUrl},
        {"consentUrl", &config.consentUrl},
        {"sampleGiftLink", &config.sampleGiftLink},
        {"advertGameId", &config.advertGameId},
        {"advertTestMode", &config.advertTestMode},
        {"showInterstitials", &config.showInterstitials},
        {"GameLibraryName", &config.GameLibraryName},
        {"LightKindTypeName", &config.LightKindTypeName},
        {"LightKindLibraryName", &config.LightKindLibraryName},
    };
}

template <class T>
void Assign(T& field, const std::string& key, const Json& value) {
    // The field's present value, as JSON, shows the type to expect. For `advertTestMode` that is a
    // boolean, so the text "yes" fails with: "advertTestMode" must be a boolean, not "yes".
    const Json wanted = field;
    if (value.type() != wanted.type()) {
        throw std::runtime_error(fmt::format("\"{}\" must be a {}, not {}", key, wanted.type_name(), value.dump()));
    }
    value.get_to(field);
}

AppConfig ToConfig(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("it must hold one JSON object");

    AppConfig config;
    const auto fields = FieldsOf(config);
    for (const auto& entry : document.items()) {
        const auto field = fields.find(entry.key());
        if (field == fields.end()) throw std::runtime_error(fmt::format("there is no setting \"{}\"", entry.key()));
        std::visit([&](auto* target) { Assign(*target, entry.key(), entry.value()); }, field->second);
    }
    return config;
}

}  // namespace

AppConfig ReadConfigFile(const Files& files, const std::string& path) {
    if (!files.Exists(path)) return {};
    // Read before the `try`, so that a failure to read keeps its own exception type.
    const Bytes text = files.Read(path);
    try {
        return ToConfig(Json::parse(text));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace quelmora
