/*
 * Plays one quest level through its panels with scripts for the player. The steps come in a fixed
 * order: base, its colour, decoration, its colour, summary. A step is left out when the level
 * doesn't offer that choice.
 */
#pragma once

#include <fmt/format.h>

#include "core/catalogue/create_data.h"
#include "core/util/text.h"
#include "play/player.h"
#include "quests/levels/challenge_data.h"

namespace quelmora {

/// From a level's preview to its result screen, by taps and stirs, with those answers.
inline void PlayLevel(Player& player, const ChallengeData& level, const ChallengeData& answers) {
    const CreateData& catalogue = CreateData::Instance();
    // Stirs until the panel appears, then taps the button named by prefix, hyphen and label. Line
    // breaks are taken out of the label because a script holds one command a line.
    const auto pick = [&player](std::string_view panel, std::string_view button, const std::string& name) {
        player.Run(
            fmt::format("stir-until shown {}\nwait 0.5\ntap \"{}-{}\"", panel, button, GameUtils::ClearNewlines(name)));
    };

    player.Run("wait 0.6\ntap QuestPlayButton\nuntil hidden QuestTipSnapshot");
    if (level.HasProtoOptions())
        pick("QuestProtoPanel", "QuestProtoButton", catalogue.allProtos.At(answers.protoAnswer).buttonLabel);
    if (level.HasProtoColorOptions()) pick("QuestColorPanel", "QuestProtoColorButton", answers.protoColorAnswer);
    if (level.HasDecoOptions()) {
        const CreateElementDeco& deco = catalogue.allDecos.At(answers.decoAnswer);
        pick("QuestChildrenPanel", "QuestDecoButton", deco.buttonLabel);
        // The colour step needs a level that offers it and a decoration that is neither none nor
        // of a single colour. The done button below is tapped for every decoration but none, with
        // or without this step.
        if (level.HasDecoColorOptions() && !deco.IsNone() && !deco.childSingleColor)
            pick("QuestChildrenColorPanel", "QuestDecoColorButton", answers.decoColorAnswer);
        if (!deco.IsNone()) player.Run("wait 0.5\ntap ChildColorDoneButton");
    }
    player.Run("stir-until shown QuestSummaryPanel");
}

}  // namespace quelmora
