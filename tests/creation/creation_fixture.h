/*
 * Drives the slime creation by player scripts for the tests that share it. Open starts the flow,
 * Tap and StirUntil each carry out one action, and PlayUntil chains them up to a wanted state, so
 * Open has to come first.
 */
#pragma once

#include <fmt/format.h>

#include "core/catalogue/create_data.h"
#include "creation/slime_creator.h"
#include "engine/scene/scene.h"
#include "slime/slimer.h"
#include "support/game_fixture.h"

namespace quelmora {

/// A player past the onboarding, on the slime selection.
class CreationFixture : public GameFixture {
protected:
    CreationFixture() { player.Run("set-int OnBoardComplete 1\nwait 2"); }

    static SlimeCreator& Creator() { return SlimeCreator::Instance(); }
    static CreateData& Catalogue() { return CreateData::Instance(); }

    void Open() {
        // Shortens the stirs to a fifth.
        Creator().stirDurationFactor = 0.2f;
        Creator().OnCreateStart();
        player.Run("wait 0.5");
    }

    void Tap(std::string_view path) { player.Run(fmt::format("scroll-to {0}\ntap {0}\nwait 0.5", path)); }
    void StirUntil(std::string_view panel) { player.Run(fmt::format("stir-until shown {}\nwait 0.5", panel)); }

    /// From the choice of a base, and stopping as soon as the state is reached.
    void PlayUntil(CreateState state) {
        // The order is that of the flow: each step ends in the state where the next can begin. Six
        // steps lead from ProtoSelect to LabelSelect, and none runs once the wanted state is
        // reached.
        const std::function<void()> steps[] = {
            [this] { Tap("CreateProtoButton-Fluffy"); },
            [this] { StirUntil("CreateColorPanel"); },
            [this] { Tap("CreateProtoColorButton-Red"); },
            [this] { StirUntil("CreateChildrenPanel"); },
            [this] { Tap("CreateDecoButton-Hearts"), Tap("ChildColorDoneButton"); },
            [this] { StirUntil("CreateChildrenPanel"), Tap("CreateDecoButton-None"); },
        };
        for (const auto& step : steps) {
            if (Creator().GetState() != state) step();
        }
        // A failure here ends PlayUntil but not the calling test.
        ASSERT_EQ(ToString(Creator().GetState()), ToString(state));
    }
};

}  // namespace quelmora
