#pragma once

#include <array>
#include <string>
#include <vector>

namespace quelmora {

/// A level: the recipe of its target, and for each part of it the catalogue names to choose from.
/// The player's answers are kept in a record of the same kind.
struct ChallengeData {
    using Names = std::vector<std::string>;
    /// Which of the target's elements a win unlocks.
    enum class RewardType { None = 0, Proto = 1, Deco = 2 };

    // A part without options is neither asked nor scored.
    bool HasProtoOptions() const { return !protoOptions.empty(); }
    bool HasProtoColorOptions() const { return !protoColorOptions.empty(); }
    bool HasDecoOptions() const { return !decoOptions.empty(); }
    bool HasDecoColorOptions() const { return !decoColorOptions.empty(); }
    bool HasDecoOptions2() const { return !decoOptions2.empty(); }
    bool HasDecoColorOptions2() const { return !decoColorOptions2.empty(); }

    std::string levelName;
    std::string uuid;  ///< becomes that of the slime that a win saves
    Names protoOptions;
    std::string protoAnswer;
    Names protoColorOptions;
    std::string protoColorAnswer;
    Names decoOptions;
    std::string decoAnswer;
    Names decoColorOptions;
    std::string decoColorAnswer;
    Names decoOptions2;
    std::string decoAnswer2;
    Names decoColorOptions2;
    std::string decoColorAnswer2;
    std::string canisterID;
    RewardType rewardType = RewardType::None;
    bool isTutorial = false;
};

/// One of the six things that a level can ask.
struct LevelPart {
    const char* name;
    ChallengeData::Names ChallengeData::*options;
    std::string ChallengeData::*answer;
    /// For a colour set, the decoration that it colours.
    std::string ChallengeData::*deco = nullptr;
};

inline constexpr std::array<LevelPart, 6> LEVEL_PARTS{{
    {"proto", &ChallengeData::protoOptions, &ChallengeData::protoAnswer},
    {"protoColor", &ChallengeData::protoColorOptions, &ChallengeData::protoColorAnswer},
    {"deco", &ChallengeData::decoOptions, &ChallengeData::decoAnswer},
    {"decoColor", &ChallengeData::decoColorOptions, &ChallengeData::decoColorAnswer, &ChallengeData::decoAnswer},
    {"deco2", &ChallengeData::decoOptions2, &ChallengeData::decoAnswer2},
    {"decoColor2", &ChallengeData::decoColorOptions2, &ChallengeData::decoColorAnswer2, &ChallengeData::decoAnswer2},
}};

}  // namespace quelmora
