/*
 * Picks a slime's caption from the first source that has one: its localized label, a set phrase
 * for a player's slime, the table loaded at construction, or its name.
 */
#include "collection/gallery/slime_captions.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"

namespace quelmora {

SlimeCaptions::SlimeCaptions() {
    nlohmann::json::parse(Assets::Instance().LoadText("Data/slime_captions.json").value()).get_to(captions);
}

// A built-in slime has no label, so "snow-day" shows as "Snow Day".
std::string SlimeCaptions::Of(const SlimeUIElement& elem) const {
    if (!elem.localizedLabel.empty()) return elem.localizedLabel;
    if (elem.isUser) return elem.isLocal ? "Homemade" : "A gift";
    if (const auto authored = captions.find(elem.name); authored != captions.end()) return authored->second;

    std::string caption;
    // `unsigned char` matters, as the `cctype` functions are undefined for negative values.
    for (const unsigned char letter : elem.name) {
        // In "snow-day" the dash has become a space, so "d" is raised.
        const bool startsWord = caption.empty() || caption.back() == ' ';
        caption += static_cast<char>(!std::isalnum(letter) ? ' ' : startsWord ? std::toupper(letter) : letter);
    }
    return caption;
}

}  // namespace quelmora
