/*
 * Builds rows, columns and scrolling lists from nodes and layout components. A list is a scroll
 * area whose content node gets a layout that also sizes it, while the `ScrollView` sits on the
 * outer object. Children therefore go into what `ContentOf` returns and not into the list itself.
 */
#include "scene/kit/lists.h"

namespace quelmora {

namespace {

void FitContent(LayoutGroup& layout, Padding padding) {
    layout.fitsContent = true;
    layout.padding = padding;
}

}  // namespace

Object& Row(Object& parent, std::string name, const Placement& placement, float spacing) {
    return Node(parent, std::move(name), placement).Add<HorizontalLayout>(spacing).GetObject();
}

Object& Column(Object& parent, std::string name, const Placement& placement, float spacing) {
    return Node(parent, std::move(name), placement).Add<VerticalLayout>(spacing).GetObject();
}

Object& ScrollArea(Object& parent, std::string name, const Placement& placement, ScrollAxes axes) {
    Object& area = StopsFingers(Node(parent, std::move(name), placement));
    area.Add<ClipRect>();
    // Either content is stretched across the scrolling direction by its anchors, and has its pivot
    // on the edge where it begins. A change of size thus leaves that edge in place and grows the
    // content to the right or downwards.
    const Placement leftEdge{.anchors = {{0, 0}, {0, 1}}, .pivot = {0, 0.5f}};
    Object& content = Node(area, "Content", axes == ScrollAxes::Horizontal ? leftEdge : TopBar(0, 0).Pivoted(0.5f, 1));
    area.Add<ScrollView>(axes, &content.Get<UiRect>());
    return area;
}

Object& VerticalList(Object& parent, std::string name, const Placement& placement, float spacing) {
    Object& list = ScrollArea(parent, std::move(name), placement, ScrollAxes::Vertical);
    FitContent(ContentOf(list).Add<VerticalLayout>(spacing), {.top = Theme::GAP, .bottom = Theme::MARGIN});
    return list;
}

Object& HorizontalList(Object& parent, std::string name, const Placement& placement, float spacing) {
    Object& list = ScrollArea(parent, std::move(name), placement, ScrollAxes::Horizontal);
    FitContent(ContentOf(list).Add<HorizontalLayout>(spacing), {.left = Theme::MARGIN, .right = Theme::MARGIN});
    return list;
}

// Asks the `ScrollView` and not a child by name, so it works for lists and bare scroll areas, but
// not for a `Row` or a `Column`.
Object& ContentOf(Object& scrollArea) { return scrollArea.Get<ScrollView>().Content().GetObject(); }

}  // namespace quelmora
