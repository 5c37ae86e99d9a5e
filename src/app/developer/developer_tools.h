#pragma once

#include <string>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// What a developer tunes built-in slimes with: the save panel and the keyboard shortcuts.
class DeveloperTools : public Component, public Singleton<DeveloperTools> {
public:
    /// Writes the live slime into the packaged folder under its present name, and lists it there.
    static void OnSave();
    static void OnLoad();
    static void OnFilenameInputEndEdit(const std::string& text);
    static void OnSquishChange(float physicsSpeed);
    static void OnHideGame(bool isGameShown);

    /// "(x, y)" with three decimals, for a log line.
    static std::string V2s(Vec2 v);

private:
    void OnUpdate() override;
};

}  // namespace quelmora
