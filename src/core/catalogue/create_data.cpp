/*
 * Indexes the catalogue by name, checks it, and tracks what is still to be paid for, locked in the
 * album or locked by time. The lists come in through the constructor; OnCreate indexes them and
 * then zeroes the cost of bought elements. Later work on costs and locks goes through `elements`,
 * whose pointers lead into those lists, so the lists must not grow or shrink afterwards. Names of
 * time-locked elements are stored on pause and quit, and GetRecentUnlocked later compares them
 * with the clock to find one that has opened.
 */
#include "core/catalogue/create_data.h"

#include "core/economy/economics.h"
#include "core/record/slime_data.h"
#include "core/usage/installation.h"
#include "core/util/developer_keys.h"
#include "core/util/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

using ElemType = CreateElement::ElemType;

constexpr std::string_view LOCKED_ELEMENTS_KEY = "LOCKED_ELEMENTS_KEY";
constexpr std::size_t LONGEST_CANISTER_ID = 4;

// At least a whole second must be left: with lockMinutes at 10, an element is locked 9 min 59 s
// after the first run and open half a second later.
bool IsStillTimeLocked(const CreateElement& element) {
    const Ticks left = std::chrono::minutes(element.lockMinutes) - Installation::Instance().TimeSinceFirstRun();
    return left >= std::chrono::seconds(1);
}

bool HasLongLocks() { return Economics::EconomicsMode() != Economics::Mode::Gacha; }

}  // namespace

void CreateData::OnCreate() {
    InitAllDics();
    UnlockElement();
}

void CreateData::OnPause(bool isPaused) {
    if (isPaused) StoreUnlockData();
}

// Find comes before Set, or each element would count as its own duplicate. A repeated name is
// logged and the element still joins `elements`. maxCost takes the catalogue's price, since bought
// elements are zeroed only later.
template <class Element>
void CreateData::AddElement(Element& element, NameIndex<Element>& index, std::string_view className) {
    if (index.Find(element.name)) Log::Error("Duplicate {} : {}", className, element.name);
    index.Set(element);
    elements.push_back(&element);
    maxCost = std::max(maxCost, element.cost);
}

void CreateData::InitAllDics() {
    // Ingredients go first, because CompleteRecipe looks them up for the protos.
    for (auto& ingredient : ingredients) AddIngredient(ingredient);
    for (auto& proto : protos) {
        AddElement(proto, allProtos, "CreateElementProto");
        CompleteRecipe(proto);
    }
    for (auto& color : protoColors) AddElement(color, allProtoColors, "CreateElementColor");
    for (auto& deco : decos) AddElement(deco, allDecos, "CreateElementDeco");
    for (auto& set : decoColors) AddElement(set, allDecoColors, "CreateElementDecoColor");
    for (auto& jar : canisters) AddCanister(jar);

    if (!GetCanisterById(DEFAULT_CANISTER)) {
        Log::Info("Missing default canister: {}", DEFAULT_CANISTER);
    }
    if (Device().isDeveloper) CheckPrices();
}

void CreateData::AddIngredient(CreateIngredient& ingredient) {
    if (allIngredients.Find(ingredient.name)) throw std::invalid_argument("Duplicate Ingredient : " + ingredient.name);
    allIngredients.Set(ingredient);
}

void CreateData::CompleteRecipe(CreateElementProto& proto) const {
    std::vector<IngredientAction>& actions = proto.ingredientActions;
    if (actions.empty()) {
        Log::Error("Missing ingredient actions in proto {}", proto.name);
        return;
    }
    for (const IngredientAction& action : actions) {
        if (!allIngredients.Find(action.ingredient)) {
            Log::Error("Unknown Ingredient {} in proto {}", action.ingredient, proto.name);
        }
    }
    if (std::ranges::none_of(actions, &IngredientAction::trigger))
        Log::Error("No Trigger Action in proto {}", proto.name);
    // Added after the checks, so this step is neither looked up nor counted in the search for a
    // trigger. A recipe of three steps ends up with four.
    actions.push_back({.ingredient = "Stir", .time = 2});
}

// An ill-formed id is only logged: the jar stays in `canisters` but out of the index, `elements`
// and the id map. A second jar with the same id throws.
void CreateData::AddCanister(CreateElementCanister& jar) {
    if (!GameUtils::IsAlphaNum(jar.id)) {
        Log::Error("Canister ID must be alphanumeric: {}", jar.id);
    } else if (jar.id.size() > LONGEST_CANISTER_ID) {
        Log::Error("Canister ID is longer than 4 caharacters: {}", jar.id);
    } else {
        AddElement(jar, allCanisters, "CreateElementCanister");
        if (!canisterIdToName.emplace(jar.id, jar.name).second)
            throw std::invalid_argument("Duplicate canister ID: " + jar.id);
    }
}

// A price that doesn't divide the highest one has its weight in a draw rounded up.
void CreateData::CheckPrices() const {
    for (const CreateElement* element : elements) {
        // The zero test also keeps the remainder from dividing by zero. With a maximum of 100, a
        // price of 25 passes and 30 is logged, as 100 % 30 is 10.
        if (element->cost == 0 || maxCost % element->cost == 0) continue;
        Log::Info("Element {} has price ({}) that isn't a divider of maximal cost ({})", element->name, element->cost,
                  maxCost);
    }
}

const CreateElementCanister* CreateData::GetCanisterById(std::string_view id) const {
    const auto entry = canisterIdToName.find(id);
    return entry == canisterIdToName.end() ? nullptr : allCanisters.Find(entry->second);
}

std::vector<std::string> CreateData::GetCanisterIDs() const {
    std::vector<std::string> ids;
    for (const CreateElementCanister& jar : canisters) {
        if (canisterIdToName.contains(jar.id)) ids.push_back(jar.id);
    }
    return ids;
}

bool CreateData::IsValid(const SlimeRecipeData& recipe) const {
    // Dereferences recipe.decos untested; the && below calls it only once that is known to be
    // there. Two decos need two entries in both colour lists.
    const auto isAsLongAsDecos = [&](const auto& list) { return list && list->size() == recipe.decos->size(); };
    const bool isWhole = recipe.decos && isAsLongAsDecos(recipe.decoColors) && isAsLongAsDecos(recipe.decoColorsReal);
    return isWhole && allProtos.Find(recipe.proto) && allProtoColors.Find(recipe.color) &&
           std::ranges::all_of(*recipe.decos, [this](const std::string& deco) { return allDecos.Find(deco); });
}

int CreateData::GetTotalCost() const {
    int total = 0;
    for (const CreateElement* element : elements) total += element->cost;
    return total;
}

void CreateData::ZeroAllCosts() {
    for (CreateElement* element : elements) element->cost = 0;
    costsChanged.Emit();
}

void CreateData::UnlockElement() {
    for (CreateElement* element : elements) {
        const bool isForSale = element->Type() != ElemType::decocolor && element->Type() != ElemType::canister;
        // The stored value defaults to the current cost: at a cost of 50, nothing stored gives 50
        // and changes nothing, while a stored 0 makes the element free.
        if (isForSale && Settings().GetInt(element->name, element->cost) == 0) element->cost = 0;
    }
    costsChanged.Emit();
}

CreateElement* CreateData::RandomAlbumUnlock(std::initializer_list<ElemType> types) {
    std::vector<CreateElement*> candidates;
    std::ranges::copy_if(elements, std::back_inserter(candidates), [types](const CreateElement* element) {
        return std::ranges::count(types, element->Type()) > 0 && element->IsLockedInAlbum();
    });

    CreateElement* chosen = WeightedRandomization::Choose(candidates);
    if (!chosen) {
        Log::Info("Nothing to take from.");
        return nullptr;
    }
    chosen->AlbumUnlock();
    if (Device().isDeveloper)
        Log::Info("Randomized: {} / Weight: {} / Cost: {}", chosen->name, chosen->Weight(), chosen->cost);
    return chosen;
}

bool CreateData::AnythingLeftInAlbum() const { return std::ranges::any_of(elements, &CreateElement::IsLockedInAlbum); }

void CreateData::UnlockAll() {
    for (CreateElement* element : elements) element->AlbumUnlock();
    Settings().Save();
}

void CreateData::StoreUnlockData() {
    if (!HasLongLocks()) return;

    std::vector<CreateElement*> longestFirst = elements;
    // Sorts a copy, as `elements` has to keep its order. With the longest lock first,
    // GetRecentUnlocked meets the one that ran out last: locks of 60, 30 and 10 minutes, stored at
    // minute 5, give the 30 at minute 40.
    std::ranges::stable_sort(longestFirst, std::greater{}, &CreateElement::lockMinutes);
    std::vector<std::string> names;
    for (const CreateElement* element : longestFirst) {
        if (element->isLongLock && IsStillTimeLocked(*element)) names.push_back(element->name);
    }
    Settings().SetString(LOCKED_ELEMENTS_KEY, GameUtils::Join("|", names));
    Settings().Save();
}

CreateElement* CreateData::GetRecentUnlocked() {
    if (!HasLongLocks()) return nullptr;
    if (DeveloperSwitches::IsOn(&DeveloperSwitches::debugReward))
        return &protos.at(Random::Range(0, static_cast<int>(protos.size())));

    const std::string names = Settings().GetString(LOCKED_ELEMENTS_KEY);
    // Names found in neither index are skipped. The stored list is left as it is, so the same
    // element can come back until StoreUnlockData next rewrites it.
    for (const auto& name : GameUtils::Split(names, '|')) {
        CreateElement* element = allProtos.Find(name);
        if (!element) element = allDecos.Find(name);
        if (element && !IsStillTimeLocked(*element)) return element;
    }
    return nullptr;
}

void CreateData::ShowStats() const {
    std::string text;
    for (auto first = elements.begin(); first != elements.end(); ++first) {
        const CreateElement& element = **first;
        const auto isAlike = [&](const CreateElement* other) {
            return other->Type() == element.Type() && other->cost == element.cost;
        };
        if (first == elements.begin() || first[-1]->Type() != element.Type()) text += ToString(element.Type()) + ":\n";
        // Prints a price where it first appears within a kind: costs of 0, 50 and 0 give "0: 2"
        // and "50: 1". The headings rely on `elements` being grouped by kind.
        if (std::none_of(elements.begin(), first, isAlike)) {
            text += fmt::format("  {}: {}\n", element.cost, std::ranges::count_if(elements, isAlike));
        }
    }
    Log::Info("{}", text);
}

}  // namespace quelmora
