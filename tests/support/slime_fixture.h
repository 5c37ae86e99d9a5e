#pragma once

#include <filesystem>
#include <string>

#include "slime/slimer.h"
#include "support/engine_fixture.h"

namespace quelmora {

/// Knows every name, and lists nothing.
class OpenSlimeDirectory : public SlimeDirectory {
public:
    SlimeUIElement SlimeNameToElement(const std::string& name) override { return SlimeUIElement(name); }
    void CreateSlimeList() override { ++timesListed; }
    TexturePtr GetSlimeImage(const std::string&) override { return nullptr; }
    int GetUserSlimeCount() override { return 0; }
    int GetAvailablePremadeSlimeCount() override { return 0; }

    int timesListed = 0;
};

/// An engine at 30 frames a second with the slime in its scene. Begin with `Show`, or `slimer.Init()` for a bare sheet.
class SlimeFixture : public EngineFixture {
protected:
    explicit SlimeFixture(DeviceOptions options = {});

    /// Loads a stored slime and waits for its preset tints.
    void Show(std::string_view name);
    /// The pixel at which that point of the sheet is seen.
    static Vec2 OnScreen(Vec2 sheetPoint);
    /// Circles a finger around the middle, once a second, and leaves it down. Returns where it is on the screen.
    Vec2 Stir(int frames);
    static void SaveScreenshot(const std::filesystem::path& png);

    OpenSlimeDirectory directory;
    Slimer& slimer;
};

}  // namespace quelmora
