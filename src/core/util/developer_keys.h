#pragma once

#include "engine/scene/component.h"
#include "platform/support/singleton.h"
#include "platform/window.h"

namespace quelmora {

/// Switches that a developer turns on in the scene. Each announces itself in the developer overlay.
class DeveloperSwitches : public Component, public Singleton<DeveloperSwitches> {
public:
    static bool IsOn(bool DeveloperSwitches::*which) { return Exists() && Instance().*which; }

    bool debugReward = false;          ///< some base slime always counts as recently unlocked
    bool debugNotification = false;    ///< test notifications, and time locks of minutes
    bool debugCanisterSelect = false;  ///< a creation ends with a choice of jar
    bool debugResetCoins = false;      ///< the capsule offer shows its reset control

    bool skipPressed = false;  ///< the overlay's skip button is held, which stands in for Left Shift
};

/// Shortcuts that work only when the game was started with --developer.
namespace GameUtils {

bool IsEditorKey(Key key);
bool IsEditorKeyDown(Key key);

/// Skips waits and stirs.
bool IsEditorLeftShift();
bool IsEditorLeftShiftDown();
bool IsEditorLeftControl();

}  // namespace GameUtils

}  // namespace quelmora
