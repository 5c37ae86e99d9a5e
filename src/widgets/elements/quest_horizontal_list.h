#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// A sideways list of buttons that narrows to its shown items, and starts at its beginning whenever it is shown.
class QuestHorizontalList : public Component {
public:
    /// Call it after the set of shown buttons has changed.
    void FixList();
    void ShowWithoutScroll();

    float maxWidth = 610;
    float spaceForTwo = -1;  ///< when positive, the spacing of exactly two items

private:
    void OnAttach() override;
    void OnEnable() override;

    Object& Content() const;

    float origSpacing = 0;
};

}  // namespace quelmora
