/*
 * Combines the device's developer flag with the state of the keyboard and, for Left Shift, with
 * the overlay's skip switch.
 */
#include "core/util/developer_keys.h"

#include "engine/input/input.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

// False while the scene has no DeveloperSwitches.
bool IsSkipPressed() { return DeveloperSwitches::IsOn(&DeveloperSwitches::skipPressed); }

}  // namespace

bool GameUtils::IsEditorKey(Key key) { return Device().isDeveloper && Input::Instance().IsKeyHeld(key); }

bool GameUtils::IsEditorKeyDown(Key key) { return Device().isDeveloper && Input::Instance().WasKeyPressed(key); }

bool GameUtils::IsEditorLeftShift() { return IsEditorKey(Key::LeftShift) || IsSkipPressed(); }

// The switch has no moment of going down, so it counts on each call while it is held.
bool GameUtils::IsEditorLeftShiftDown() { return IsEditorKeyDown(Key::LeftShift) || IsSkipPressed(); }

bool GameUtils::IsEditorLeftControl() { return IsEditorKey(Key::LeftControl); }

}  // namespace quelmora
