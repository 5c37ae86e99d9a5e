/*
 * Parses a JSON file of sounds into recipes. ParseSoundRecipes goes through the clips, ReadRecipe
 * gathers the layers of one, and ReadLayer fills a SoundLayer, which keeps the struct's defaults
 * where optional keys are left out. Bad values throw from deep inside, and the clip's name is
 * added at the top.
 */
#include "bake/sounds/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include <fmt/core.h>

namespace quelmora {

namespace {

using Json = nlohmann::json;

// Each entry is a ratio, a gain and a damping. The ratios have to rise, because SumOfPartials
// stops at the first one that is too high to render.
const std::map<std::string, std::vector<Partial>> TIMBRES = {
    {"sine", {{1, 1, 0}}},
    {"reed", {{1, 1, 0}, {2, 0.3f, 0.5f}, {3, 0.14f, 1}, {4, 0.05f, 2}}},
    {"marimba", {{1, 1, 0}, {3.98f, 0.25f, 14}, {9.2f, 0.05f, 40}}},
    {"bell", {{1, 1, 0}, {2.005f, 0.3f, 3}, {3.01f, 0.1f, 7}, {4.18f, 0.06f, 14}, {5.43f, 0.03f, 24}}},
    {"glass", {{1, 1, 0}, {2.32f, 0.45f, 4}, {4.25f, 0.2f, 10}, {6.63f, 0.08f, 18}}},
    {"wood", {{1, 1, 0}, {1.58f, 0.5f, 4}, {2.71f, 0.35f, 9}, {4.1f, 0.15f, 16}}},
};

// A single number stands for both ends. Zero is refused because the mixer divides by the low end.
Between ReadBetween(const Json& value) {
    const Between range = value.is_array() ? Between{value.at(0), value.at(1)} : Between{value, value};
    if (range.low <= 0 || range.high < range.low) throw std::invalid_argument("bad range " + value.dump());
    return range;
}

// Such as "C4", "F#5" or, for a rest, ".".
float NotePitch(const std::string& note) {
    if (note == ".") return 0;
    // The place in the string is the number of semitones above C, with blanks where the sharps
    // are: D is at 2 and F at 5.
    const std::size_t semitone = std::string_view("C D EF G A B").find(note.front());
    if (semitone == std::string_view::npos) throw std::invalid_argument("bad note " + note);

    const bool isSharp = note.find('#') == 1;
    const int octave = std::stoi(note.substr(isSharp ? 2 : 1));
    // A4 is 0, at 440 Hz. F#5 gives 12 + 5 + 1 - 9 = 9, about 740 Hz, and C4 gives -9, about 262
    // Hz.
    const int fromA4 = (octave - 4) * 12 + static_cast<int>(semitone) + (isSharp ? 1 : 0) - 9;
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

std::vector<float> ReadNotes(const Json& lines) {
    std::vector<float> notes;
    for (const Json& line : lines) {
        std::istringstream words(line.get<std::string>());
        for (std::string word; words >> word;) {
            // Bar marks take no time, so "C4 . | E4" gives three entries, the middle one a rest.
            if (word != "|") notes.push_back(NotePitch(word));
        }
    }
    return notes;
}

void ReadVoice(const std::string& voice, SoundLayer& layer) {
    if (voice == "noise") {
        layer.source = SoundLayer::Source::Noise;
    } else if (voice == "throat") {
        layer.source = SoundLayer::Source::Throat;
    } else if (TIMBRES.contains(voice)) {
        layer.partials = TIMBRES.at(voice);
    } else {
        throw std::invalid_argument("unknown voice " + voice);
    }
}

SoundLayer ReadLayer(const Json& json) {
    SoundLayer layer;
    ReadVoice(json.at("voice"), layer);
    layer.length = ReadBetween(json.at("length"));
    if (json.contains("gain")) layer.gain = ReadBetween(json["gain"]);
    if (json.contains("swell")) layer.swell = json["swell"].get<float>();
    layer.glide = json.value("glide", layer.glide);
    layer.mouth = json.value("mouth", layer.mouth);
    layer.resonance = json.value("resonance", layer.resonance);
    layer.at = json.value("at", layer.at);
    layer.rate = json.value("rate", layer.rate);
    if (json.contains("wobble"))
        std::tie(layer.wobbleRate, layer.wobbleDepth) = json["wobble"].get<std::pair<float, float>>();
    if (json.contains("clump")) std::tie(layer.clump, layer.clumpSpan) = json["clump"].get<std::pair<int, float>>();
    // Notes take the place of the pitch, which is required only without them.
    if (json.contains("notes")) {
        layer.notes = ReadNotes(json["notes"]);
        layer.step = json.value("step", layer.step);
    } else {
        layer.pitch = ReadBetween(json.at("pitch"));
    }
    return layer;
}

SoundRecipe ReadRecipe(const std::string& name, const Json& file) {
    const Json& json = file.at(name);
    SoundRecipe recipe{
        name, json.at("seconds"), json.value("loop", false), json.at("loudness"), json.value("room", 0.0f), {}};
    const auto addLayersOf = [&recipe](const Json& clip) {
        for (const Json& layer : clip.at("layers")) recipe.layers.push_back(ReadLayer(layer));
    };
    // The other clip lends only its layers, not its length or loudness, and its own "like" isn't
    // followed. They come before the clip's own layers.
    if (json.contains("like")) addLayersOf(file.at(json["like"].get<std::string>()));
    addLayersOf(json);
    return recipe;
}

}  // namespace

std::vector<SoundRecipe> ParseSoundRecipes(const std::string& text) {
    // Text that isn't JSON throws here, before there is a clip to name.
    const Json file = Json::parse(text);
    std::vector<SoundRecipe> recipes;
    for (const auto& clip : file.items()) {
        try {
            recipes.push_back(ReadRecipe(clip.key(), file));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Sound {}: {}", clip.key(), error.what()));
        }
    }
    return recipes;
}

}  // namespace quelmora
