#pragma once

#include <memory>
#include <vector>

#include "core/record/asset_paths.h"
#include "engine/scene/routine.h"
#include "slime/decorations/child_slime.h"
#include "slime/decorations/deco_element.h"
#include "slime/slime_view.h"
#include "slime/touch/slime_fingers.h"

namespace quelmora {

/// The kinds of decoration that the slime carries, and their pieces on the sheet.
class SlimeDecorations {
public:
    SlimeDecorations(Object& slime, const SlimeView& view, const SlimeSheet& sheet, const SlimeFingers& fingers);

    void Capture(SlimeData& record) const;
    /// Adds the record's kinds, with `reset` in place of the present ones. It places no pieces.
    void ApplyChildren(const SlimeData& record, bool reset);
    /// Previews the record's first kind as kind `currentDecoIndex`.
    void ApplyChildrenTemp(const SlimeData& record);

    /// Places the pieces of every kind anew, at once.
    void CreateAllChildObjects();
    /// Places the pieces of the current kind over about `frameCount` frames, or at once for 0; with `byTouch` each as
    /// near to the finger as there is room. The first kind starts from a bare sheet.
    Routine CreateChildObjects(int frameCount, bool byTouch);
    /// Also ends a placement that is under way.
    void ClearChildren();
    void UpdateChildSlimes();

    /// Null when there is no kind at `currentDecoIndex`.
    DecoElement* CurDeco();
    /// The pieces of the current kind; null before its placement has begun.
    std::vector<ChildSlime>* CurChildren();
    void SetCurChildren(std::vector<ChildSlime> pieces);
    /// How many pieces the current kind gets.
    int ChildObjectCount(RenderQuality quality = RENDER_QUALITY);
    bool IsChildCreationRunning() const { return !runningPlacement.expired(); }
    /// The parent of all pieces.
    Object& SlimeChildren() const { return *slimeChildren; }

    std::vector<DecoElement> decoData;
    int currentDecoIndex = 0;

private:
    /// Opens the current kind's list of pieces; false when none can be placed.
    bool BeginPlacement();
    bool PrepareMaterials(DecoElement& kind) const;
    /// From (0, 0) to (1, 1) across the sheet.
    Rect AreaToFill() const;
    ChildSlime MakePiece(const DecoElement& kind, int vertex) const;

    Object& slime;
    const SlimeView& view;
    const SlimeSheet& sheet;
    const SlimeFingers& fingers;
    Handle<Object> slimeChildren;
    std::vector<std::vector<ChildSlime>> children;  ///< a list for each kind
    /// Held by the placement routine, so that it lapses however that ends.
    std::weak_ptr<const void> runningPlacement;
};

}  // namespace quelmora
