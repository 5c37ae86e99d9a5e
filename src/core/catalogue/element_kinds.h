#pragma once

#include <string>
#include <vector>

#include "core/catalogue/create_element.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace quelmora {

/// What is added in one step of a base slime's stir. Pictures, materials and clips are asset paths, empty for none.
struct CreateIngredient {
    std::string name;
    std::string actionText;
    std::string icon;
    std::string particles;
    Color particleColor = WHITE;
    std::string overlayMaterial;
    bool overlaySmearEffect = false;
    std::string audio;
    std::string startSlimeName;
};

struct IngredientAction {
    std::string ingredient;
    float time = 1;
    bool trigger = false;  ///< from this step on, the base shows through the start slime
};

/// A base slime.
struct CreateElementProto : CreateElement {
    CreateElementProto() : CreateElement(ElemType::proto) {}

    std::vector<IngredientAction> ingredientActions;
    Color color;
};

struct CreateElementColor : CreateElement {
    CreateElementColor() : CreateElement(ElemType::color) {}

    Color color;        ///< the tint, in which a saturation and a value of 0.5 change nothing
    Color buttonColor;  ///< how that looks
};

struct CreateElementDeco : CreateElement {
    CreateElementDeco() : CreateElement(ElemType::child) {}

    bool childAutoColor = false;
    bool childOverrideSound = false;
    bool childSingleColor = false;
};

/// The colours of a decoration's materials.
struct CreateElementDecoColor : CreateElement {
    CreateElementDecoColor() : CreateElement(ElemType::decocolor) {}

    /// As a recipe stores the set.
    std::string Hex() const;

    std::vector<Color> colors;
    bool defaultColor = false;  ///< keeps the decoration's own colours
};

/// A jar.
struct CreateElementCanister : CreateElement {
    CreateElementCanister() : CreateElement(ElemType::canister) {}

    std::string id;
    Template jarTemplate;  ///< supplied by the scene
};

/// The authored lists, in display order.
struct CatalogueLists {
    std::vector<CreateElementProto> protos;
    std::vector<CreateElementColor> protoColors;
    std::vector<CreateElementDeco> decos;
    std::vector<CreateElementDecoColor> decoColors;
    std::vector<CreateElementCanister> canisters;
    std::vector<CreateIngredient> ingredients;
};

}  // namespace quelmora
