/*
 * Shifts a panel's edges by the safe area or by a distance that a derived fitter chooses. OnStart
 * records the authored offsets, and each Fix restores them before it calls Fit. ResizePanels
 * repeats this for the running fitters when the safe area changes.
 */
#include "shell/fitters/edge_fitter.h"

#include "core/util/interface.h"
#include "engine/ui/canvas.h"
#include "platform/platform.h"
#include "shell/fitters/notch_simulation.h"

namespace quelmora {

void EdgeFitter::OnStart() {
    origOffsetMin = Panel().OffsetMin();
    origOffsetMax = Panel().OffsetMax();
    ready = true;
    Fix();
}

void EdgeFitter::Fix() {
    // Enabling can call this before OnStart has recorded the offsets; going on would set them to
    // zero.
    if (!ready) return;
    Panel().SetOffsets(origOffsetMin, origOffsetMax);
    Fit();
}

void EdgeFitter::ResizePanels() {
    for (EdgeFitter* fitter : InterfaceRoot::Instance().GetObject().FindDeepChildren<EdgeFitter>()) {
        if (fitter->IsRunning()) fitter->Fix();
    }
}

void EdgeFitter::Raise(Edges edges, float distance) const {
    UiRect& panel = Panel();
    panel.SetOffsets(panel.OffsetMin() + Vec2(0, edges.bottom ? distance : 0),
                     panel.OffsetMax() + Vec2(0, edges.top ? distance : 0));
}

// With yMin at 102 pixels and half a unit per pixel, the chosen edges move down 51 units.
void EdgeFitter::LowerBySafeArea(Edges edges) const {
    const float yMin = NotchSimulation::CurrentSafeArea().yMin;
    if (yMin < 0)
        return Log::Error("Wrong resolution height ({}) or safe area yMin ({}).", Device().window->Size().y, yMin);
    Raise(edges, -yMin * GetObject().FindInParents<Canvas>()->UnitsPerPixel());
}

// A window 2436 high with yMax at 2304 leaves 132 pixels, which become 66 units at half a unit per
// pixel.
void EdgeFitter::RaiseBySafeArea(Edges edges) const {
    const auto height = static_cast<float>(Device().window->Size().y);
    const float yMax = NotchSimulation::CurrentSafeArea().yMax;
    if (yMax > height) return Log::Error("Wrong resolution height ({}) or safe area yMax ({}).", height, yMax);
    Raise(edges, (height - yMax) * GetObject().FindInParents<Canvas>()->UnitsPerPixel());
}

}  // namespace quelmora
