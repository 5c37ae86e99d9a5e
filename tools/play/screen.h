#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace quelmora {

/// Active in the tree, and not in a group that has been switched off.
bool IsOnShow(const Object& object);

/// The first object on show that the path names, or null.
Object* FindShown(std::string_view path);

/// The same, but a missing one throws a `ScriptError` that says whether it exists at all.
Object& Shown(std::string_view path);

/// The first object that the path names, on show or not; or null.
Object* FindAny(std::string_view path);

std::string PathOf(const Object& object);

/// The first text on show in the object's subtree, without mark-up.
std::optional<std::string> ShownText(Object& object);

Vec2 ScreenSize();

/// From fractions of the screen, measured from its top left corner, to the engine's pixels; and back.
Vec2 ToPixels(Vec2 fractions);
Vec2 ToFractions(Vec2 pixels);

/// In pixels; an object of the world is a point.
Rect ScreenRect(const Object& object);

/// Why a finger on the object's centre wouldn't reach it; empty when it would.
std::optional<std::string> Obstacle(Object& object);

/// The objects that would answer a tap now.
std::vector<Object*> ReachableControls();

}  // namespace quelmora
