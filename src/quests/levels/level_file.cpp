/*
 * Turns the text of a level file into level records, and throws when the text cannot be used. The
 * root has to be an object, then the version has to parse, then the challenges have to be an array
 * with at least one entry. The levels are read after those checks, and a throw at any point means
 * that the caller gets no container.
 */
#include "quests/levels/level_file.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/util/version.h"
#include "quests/levels/quest_data.h"

namespace quelmora {

namespace {

using Json = nlohmann::json;

ChallengeData ReadLevel(const Json& json) {
    ChallengeData level;
    // The field's present value serves as the fallback, so a missing key leaves the default from
    // `ChallengeData`. A value that doesn't convert to the field's type throws.
    const auto read = [&json]<class Value>(const char* key, Value& field) { field = json.value(key, field); };
    read("levelName", level.levelName);
    read("uuid", level.uuid);
    read("protoOptions", level.protoOptions);
    read("protoAnswer", level.protoAnswer);
    read("protoColorOptions", level.protoColorOptions);
    read("protoColorAnswer", level.protoColorAnswer);
    read("decoOptions", level.decoOptions);
    read("decoAnswer", level.decoAnswer);
    read("decoColorOptions", level.decoColorOptions);
    read("decoColorAnswer", level.decoColorAnswer);
    read("decoOptions2", level.decoOptions2);
    read("decoAnswer2", level.decoAnswer2);
    read("decoColorOptions2", level.decoColorOptions2);
    read("decoColorAnswer2", level.decoColorAnswer2);
    read("canisterID", level.canisterID);
    // Read from the enumerator's number: 2 gives `Deco`.
    read("rewardType", level.rewardType);
    read("isTutorial", level.isTutorial);
    return level;
}

}  // namespace

QuestDataContainer ReadLevelFile(std::string_view json) {
    const Json file = Json::parse(json);
    if (!file.is_object()) throw std::invalid_argument("The file holds no object");

    QuestDataContainer container{file.value("version", ""), {}};
    if (!Version::Parse(container.version)) {
        throw std::invalid_argument(
            fmt::format("'{}' is no version such as {}", container.version, QuestData::FORMAT_VERSION));
    }

    // A missing key becomes an empty array, and so is refused with the same message as an empty
    // list.
    const Json challenges = file.value("challenges", Json::array());
    if (!challenges.is_array() || challenges.empty()) throw std::invalid_argument("The file lists no challenges");
    for (const Json& level : challenges) container.challenges.push_back(ReadLevel(level));
    return container;
}

}  // namespace quelmora
