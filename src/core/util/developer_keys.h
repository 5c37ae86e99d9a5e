#pragma once

#include "engine/scene/component.h"
#include "platform/support/singleton.h"
#include "platform/window.h"

namespace quelmora {

/// The developer overlay's skip button, which stands in for Left Shift.
class SkipButton : public Component, public Singleton<SkipButton> {
public:
    bool skipPressed = false;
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
