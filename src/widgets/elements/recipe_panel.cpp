/*
 * Looks up a recipe's parts in the catalogue and binds them to the panel's buttons. `Show` checks
 * the recipe, fills the base and color buttons, then calls `ShowDecoration` for both decoration
 * slots, which hide themselves when the recipe has no entry for them.
 */
#include "widgets/elements/recipe_panel.h"

#include "core/catalogue/create_data.h"
#include "core/util/text.h"
#include "widgets/elements/create_element_button.h"

namespace quelmora {

void RecipePanel::Show(const SlimeRecipeData& recipe) {
    const CreateData& catalogue = CreateData::Instance();
    // Comes before the activation and the lookups, so an invalid recipe leaves the panel as it
    // was.
    if (!catalogue.IsValid(recipe)) return;

    Object& panel = GetObject();
    panel.SetActive(true);
    panel.DeepChild<CreateElementButton>("ProtoButton").SetElementData(catalogue.allProtos.At(recipe.proto));
    panel.DeepChild<CreateElementButton>("ColorButton").SetElementData(catalogue.allProtoColors.At(recipe.color));
    panel.DeepChild("Decos").SetActive(!recipe.decos->empty());
    ShowDecoration(recipe, 0);
    ShowDecoration(recipe, 1);
}

void RecipePanel::ShowDecoration(const SlimeRecipeData& recipe, int index) {
    // Object names count from one: index 0 uses `DecoButton1` and `DecoColorButton1`.
    Object& decoButton = GetObject().DeepChild(fmt::format("DecoButton{}", index + 1));
    Object& colorButton = GetObject().DeepChild(fmt::format("DecoColorButton{}", index + 1));
    decoButton.SetActive(index < std::ssize(*recipe.decos));
    // Hidden up front, so that each early exit below, and the caught exception, leaves it hidden.
    colorButton.SetActive(false);
    if (!decoButton.IsActive()) return;

    CreateElementDeco& deco = CreateData::Instance().allDecos.At(recipe.decos->at(index));
    decoButton.Get<CreateElementButton>().SetElementData(deco);
    if (deco.childSingleColor) return;
    try {
        colorButton.Get<CreateElementButton>().SetDecoColorData(recipe.DecoColorsList(index));
        // Reached only once the colors were read and painted.
        colorButton.SetActive(true);
    } catch (const FormatException&) {
        // A decoration without materials has no colours, and a gift may hold anything here.
    }
}

}  // namespace quelmora
