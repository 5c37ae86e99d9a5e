#pragma once

#include <span>
#include <string_view>

#include "core/catalogue/element_kinds.h"

namespace quelmora {

/// Shows one catalogue element on a button, and tells a click's handler which it is.
class CreateElementButton : public Component {
public:
    /// Null until an element is bound.
    CreateElement* Element() const { return createElement; }

    // These throw `std::bad_cast` for an element of another kind.
    CreateElementProto* Proto() const { return As<CreateElementProto>(); }
    CreateElementDeco* Deco() const { return As<CreateElementDeco>(); }
    CreateElementColor* ProtoColor() const { return As<CreateElementColor>(); }
    CreateElementDecoColor* DecoColor() const { return As<CreateElementDecoColor>(); }

    /// With a prefix, the object is renamed after the element, so that hints can find it.
    void SetElementData(CreateElement& element, std::string_view namePrefix = {});

    /// Only tints the three swatches.
    void SetDecoColorData(std::span<const Color> colors);

    void ShowTutorialBG(bool isShown);

private:
    template <class Kind>
    Kind* As() const {
        return createElement ? &dynamic_cast<Kind&>(*createElement) : nullptr;
    }

    void SetProtoColorData(const CreateElementColor& color);
    void SetObjectName(std::string_view prefix, std::string_view suffix);

    CreateElement* createElement = nullptr;
};

}  // namespace quelmora
