#pragma once

#include "engine/ui/ui_rect.h"

namespace quelmora {

/// Base of the fitters that move a panel's edges away from where they were authored. `Fix` always starts from the
/// authored offsets, so calling it again adds nothing up.
class EdgeFitter : public Component {
public:
    void Fix();

    /// Fixes every running fitter under the canvas.
    static void ResizePanels();

protected:
    struct Edges {
        bool top = false;
        bool bottom = false;
    };

    /// Called with the authored offsets in place.
    virtual void Fit() = 0;

    UiRect& Panel() const { return GetObject().Get<UiRect>(); }
    void Raise(Edges edges, float distance) const;

    /// Out from under a notch.
    void LowerBySafeArea(Edges edges) const;

    /// Off a system bar.
    void RaiseBySafeArea(Edges edges) const;

private:
    void OnStart() override;
    void OnEnable() override { Fix(); }

    Vec2 origOffsetMin{};
    Vec2 origOffsetMax{};
    bool ready = false;
};

class ResizeBySafeAreaTop : public EdgeFitter {
public:
    ResizeBySafeAreaTop(bool resizeTop, bool resizeBottom) : edges{resizeTop, resizeBottom} {}

private:
    void Fit() override { LowerBySafeArea(edges); }

    Edges edges;
};

class ResizeBySafeAreaBottom : public EdgeFitter {
public:
    ResizeBySafeAreaBottom(bool resizeTop, bool resizeBottom) : edges{resizeTop, resizeBottom} {}

private:
    void Fit() override { RaiseBySafeArea(edges); }

    Edges edges;
};

}  // namespace quelmora
