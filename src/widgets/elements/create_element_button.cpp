/*
 * Binds one catalogue element to a button and paints the parts that its kind needs.
 * `SetElementData` picks the branch: a color tints one swatch or shows the none mark, a decocolor
 * tints three swatches, and other kinds load a picture. The binding is what the typed getters in
 * the header cast, so it comes before the painting.
 */
#include "widgets/elements/create_element_button.h"

#include "core/util/text.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quelmora {

namespace {

constexpr std::size_t SWATCH_COUNT = 3;

}  // namespace

void CreateElementButton::SetElementData(CreateElement& element, std::string_view namePrefix) {
    using ElemType = CreateElement::ElemType;
    // A canister is refused before anything on the button has changed.
    if (element.Type() == ElemType::canister) throw std::invalid_argument("Invalid element type: " + element.name);

    // Bound first, because `ProtoColor()` and `DecoColor()` below read this pointer and return
    // null without it.
    createElement = &element;
    if (Object* caption = GetObject().FindDeepChild("Text")) caption->Get<Text>().text = element.buttonLabel;
    if (element.Type() == ElemType::color) {
        SetProtoColorData(*ProtoColor());
        SetObjectName(namePrefix, element.name);
    } else if (element.Type() == ElemType::decocolor) {
        if (DecoColor()->colors.size() != SWATCH_COUNT)
            throw std::invalid_argument("Unfamiliar number of colors in CreateColorData");
        SetDecoColorData(DecoColor()->colors);
        SetObjectName(namePrefix, element.name);
    } else {
        GetObject().DeepChild<Image>("Image").texture = Assets::Instance().LoadTexture(element.buttonImage);
        SetObjectName(namePrefix, GameUtils::ClearNewlines(element.buttonLabel));
    }
}

// The none color swaps the swatch and its bevel for `ColorNone`. The tint is written either way,
// though it is hidden then.
void CreateElementButton::SetProtoColorData(const CreateElementColor& color) {
    Object& button = GetObject();
    button.DeepChild("Color").SetActive(!color.IsNone());
    button.DeepChild("Bevel").SetActive(!color.IsNone());
    button.DeepChild("ColorNone").SetActive(color.IsNone());
    button.DeepChild<Image>("Color").color = color.buttonColor;
}

// Binds no element, so `RecipePanel` can pass bare colors. A list shorter than three leaves the
// remaining swatches as they were, and extra colors are ignored.
void CreateElementButton::SetDecoColorData(std::span<const Color> colors) {
    for (std::size_t i = 0; i < std::min(colors.size(), SWATCH_COUNT); ++i) {
        GetObject().DeepChild<Image>(fmt::format("Color{}", i)).color = colors[i];
    }
}

// Does nothing on a button that has no such highlight.
void CreateElementButton::ShowTutorialBG(bool isShown) {
    if (Object* highlight = GetObject().FindDeepChild("TutorialBG")) highlight->SetActive(isShown);
}

void CreateElementButton::SetObjectName(std::string_view prefix, std::string_view suffix) {
    if (!prefix.empty()) GetObject().name = fmt::format("{}-{}", prefix, suffix);
}

}  // namespace quelmora
