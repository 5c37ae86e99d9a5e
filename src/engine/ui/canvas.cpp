/*
 * Sizes the canvas to its camera and draws the interface beneath it. Draw goes through
 * UpdateLayout first, so painting sees rectangles that match the current screen; the painted list
 * then goes to the renderer that the canvases share.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/draw/canvas_system.h"
#include "engine/ui/draw/draw_list_renderer.h"
#include "engine/ui/draw/tree_painter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/typeset/glyph_atlas.h"

namespace quelmora {

namespace {

// By index, since arranging may add children and components.
void ArrangeSubtree(const Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.ChildAt(i).IsActive()) ArrangeSubtree(object.ChildAt(i));
    }
    // Children have been arranged by now, so an element can build on their results.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* element = dynamic_cast<LayoutElement*>(object.Components()[i].get());
        if (element && element->IsRunning()) Guarded([element] { element->Arrange(); });
    }
}

}  // namespace

Canvas::Canvas(Camera& camera, Vec2 referenceSize)
    : camera(camera), referenceSize(referenceSize), system(CanvasSystem::Share()) {}

void Canvas::UpdateLayout() {
    FitToCamera();
    ArrangeSubtree(GetObject());
}

float Canvas::UnitsPerPixel() const {
    // The larger ratio wins, so the reference fits on both axes. With a reference of 1000 x 2000
    // on 500 x 500 pixels the ratios are 2 and 4, and the canvas becomes 2000 x 2000 units.
    const Vec2 ratio = referenceSize / Vec2(glm::max(camera->PixelSize(), 1));
    return std::max(ratio.x, ratio.y);
}

void Canvas::Draw(const View& view) {
    UpdateLayout();
    DrawList list = PaintTree(GetObject(), view);
    GlyphAtlas& atlas = system->Atlas();
    if (atlas.HasOverflowed()) {
        atlas.Clear();  // of sizes that earlier screens needed
        // The first list was painted against the atlas as it was before the clear.
        list = PaintTree(GetObject(), view);
    }
    system->GetRenderer().Draw(list, atlas, view.pixelSize);
}

bool Canvas::CoversView(const View& view) const { return TreeCoversView(GetObject(), view); }

void Canvas::FitToCamera() {
    Object& object = GetObject();
    const Rect view = camera->WorldView();
    const Vec2 size = Vec2(glm::max(camera->PixelSize(), 1)) * UnitsPerPixel();
    object.GetOrAdd<UiRect>().SetSize(size);
    // Brings canvas units to world size: the canvas is as high as the camera's view.
    object.localScale = Vec3(view.Size().y / size.y);
    object.SetWorldPosition({view.Center(), object.WorldPosition().z});
}

}  // namespace quelmora
