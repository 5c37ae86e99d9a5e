#pragma once

#include <string_view>

#include "collection/gallery/slime_listing.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "platform/support/signal.h"

namespace quelmora {

std::string ToString(GalleryGroup group);

/// The group of a toggle named like "Toggle-Album".
GalleryGroup GetGroupFromToggleName(std::string_view name);

/// The tab bar: a toggle for each group, over a highlight that slides with the pages.
class GalleryBar : public Component {
public:
    void ChangeGroup(GalleryGroup group);

    /// From 0 at the first tab to 1 at the last.
    void SetHighlightPos(float normalizedPos);

    /// Slides the highlight onto the target in a second.
    Routine SetHighlight(Handle<Object> target);

    Signal<GalleryGroup> tabTapped;

private:
    void OnAttach() override;

    bool isFollowing = false;  ///< the toggles are being set, not tapped
};

}  // namespace quelmora
