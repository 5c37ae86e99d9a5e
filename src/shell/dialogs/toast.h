#pragma once

#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// A short message with an optional picture. Its own animation takes it away again.
///
/// It stands where it was put unless that would hide words that show under it, a heading, a hint or a button, or a
/// picture marked with `KeepsClearOfToasts`; then it moves up or down to the nearest place that hides none, and
/// glides on when the screen under it changes. Where every place hides some, it goes where it hides least.
class Toast : public Component, public Singleton<Toast> {
public:
    void ShowNotification(std::string content, bool supportRichText = false, TexturePtr image = nullptr,
                          float animSpeed = 1);

    /// "<br>" breaks the line.
    void ShowNotificationRichText(std::string content);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void KeepClear(bool glides);

    /// With its picture, where it was put, in its parent's space.
    Rect Footprint() const;

    /// What shows under it within `room` and must stay in sight, in its parent's space.
    std::vector<Rect> WhatStaysInSight(const Rect& room) const;

    Vec2 placedAt{0};
    float shift = 0;
    bool isGliding = false;  ///< on its way to a place, where it goes even if it hides some there
};

/// A picture that messages leave in sight.
class KeepsClearOfToasts : public Component {};

}  // namespace quelmora
