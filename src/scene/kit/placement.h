#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

/// Where a rectangle lies in its parent's: anchors as fractions of the parent, and its corners' offsets from them.
struct Placement {
    /// It grows, scales and turns about this fraction of itself, where it otherwise does so about its middle.
    Placement Pivoted(float x, float y) const { return {anchors, offsets, {x, y}}; }

    Rect anchors;
    Rect offsets;
    Vec2 pivot{0.5f};
};

/// The point `anchor` of the rectangle lies at `offset` from the same point of its parent.
inline Placement Anchored(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {{anchor, anchor}, {offset - size * anchor, offset + size * (1.0f - anchor)}};
}

// A fixed size. Towards an edge that the name mentions, x or y is the gap between that edge and the rectangle;
// otherwise it is the distance from the middle, to the right or up.

inline Placement Center(float x, float y, float w, float h) { return Anchored({0.5f, 0.5f}, {x, y}, {w, h}); }
inline Placement Top(float x, float y, float w, float h) { return Anchored({0.5f, 1}, {x, -y}, {w, h}); }
inline Placement Bottom(float x, float y, float w, float h) { return Anchored({0.5f, 0}, {x, y}, {w, h}); }
inline Placement Left(float x, float y, float w, float h) { return Anchored({0, 0.5f}, {x, y}, {w, h}); }
inline Placement Right(float x, float y, float w, float h) { return Anchored({1, 0.5f}, {-x, y}, {w, h}); }
inline Placement TopLeft(float x, float y, float w, float h) { return Anchored({0, 1}, {x, -y}, {w, h}); }
inline Placement TopRight(float x, float y, float w, float h) { return Anchored({1, 1}, {-x, -y}, {w, h}); }
inline Placement BottomLeft(float x, float y, float w, float h) { return Anchored({0, 0}, {x, y}, {w, h}); }
inline Placement BottomRight(float x, float y, float w, float h) { return Anchored({1, 0}, {-x, y}, {w, h}); }

/// In the middle, or wherever a row or a column puts it.
inline Placement Sized(float w, float h) { return Center(0, 0, w, h); }

// As wide as the parent, less a margin at each side.

inline Placement TopBar(float y, float h, float margin = 0) {
    return {{{0, 1}, {1, 1}}, {{margin, -y - h}, {-margin, -y}}};
}
inline Placement MiddleBar(float y, float h, float margin = 0) {
    return {{{0, 0.5f}, {1, 0.5f}}, {{margin, y - h / 2}, {-margin, y + h / 2}}};
}
inline Placement BottomBar(float y, float h, float margin = 0) {
    return {{{0, 0}, {1, 0}}, {{margin, y}, {-margin, y + h}}};
}

// The whole parent, less margins.

inline Placement Fill(float left, float top, float right, float bottom) {
    return {{{0, 0}, {1, 1}}, {{left, bottom}, {-right, -top}}};
}
inline Placement Fill(float sides, float ends) { return Fill(sides, ends, sides, ends); }
inline Placement Fill(float margin = 0) { return Fill(margin, margin); }

/// One of `count` equal cells side by side that fill the parent, with `gap` between them.
inline Placement Cell(int index, int count, float gap = 0) {
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    return {{{from, 0}, {to, 1}}, {{gap * from, 0}, {gap * (to - 1), 0}}};
}

}  // namespace quelmora
