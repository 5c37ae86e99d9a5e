#pragma once

#include <initializer_list>
#include <map>

#include "core/catalogue/element_kinds.h"
#include "core/catalogue/name_index.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

struct SlimeRecipeData;

/// The catalogue of everything a slime can be made of. Its elements stay where they are for the whole run.
class CreateData : public Component, public Singleton<CreateData>, public CatalogueLists {
public:
    explicit CreateData(CatalogueLists lists) : CatalogueLists(std::move(lists)) {}

    /// Null for an unknown id.
    const CreateElementCanister* GetCanisterById(std::string_view id) const;
    std::vector<std::string> GetCanisterIDs() const;

    /// Whether the recipe is whole and names only elements of this catalogue.
    bool IsValid(const SlimeRecipeData& recipe) const;

    int MaxCost() const { return maxCost; }
    int GetTotalCost() const;
    void ZeroAllCosts();

    /// Frees every element that was bought with coins, which is stored as a 0 under its own name.
    void UnlockElement();

    /// Unlocks a random element of those kinds in the album; null when none is locked.
    CreateElement* RandomAlbumUnlock(std::initializer_list<CreateElement::ElemType> types);
    bool AnythingLeftInAlbum() const;
    void UnlockAll();

    /// Remembers which elements are still under a long time lock.
    void StoreUnlockData();

    /// The first remembered element whose lock has run out since.
    CreateElement* GetRecentUnlocked();

    /// Logs how many elements of each kind have each price.
    void ShowStats() const;

    NameIndex<CreateElementProto> allProtos;
    NameIndex<CreateElementColor> allProtoColors;
    NameIndex<CreateElementDeco> allDecos;
    NameIndex<CreateElementDecoColor> allDecoColors;
    NameIndex<CreateElementCanister> allCanisters;
    NameIndex<CreateIngredient> allIngredients;

    /// Base slimes, colours, decorations, colour sets and jars, in that order.
    std::vector<CreateElement*> elements;

    Signal<> costsChanged;

private:
    void OnCreate() override;
    void OnStart() override { UnlockElement(); }
    void OnPause(bool isPaused) override;
    void OnQuit() override { StoreUnlockData(); }

    void InitAllDics();
    void AddIngredient(CreateIngredient& ingredient);
    void CompleteRecipe(CreateElementProto& proto) const;
    void AddCanister(CreateElementCanister& jar);
    void CheckPrices() const;

    template <class Element>
    void AddElement(Element& element, NameIndex<Element>& index, std::string_view className);

    std::map<std::string, std::string, std::less<>> canisterIdToName;
    int maxCost = 1;
};

}  // namespace quelmora
