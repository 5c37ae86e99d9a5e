/*
 * Turns the steps of a creation into analytics events, each a name with a list of keyed values.
 * Completed and cancelled creations share one description of the recipe, so both can be compared
 * by the same keys. Credits are read at the moment of the call, so a caller decides by its order
 * whether a payment is already counted.
 */
#include "creation/create_events.h"

#include "core/economy/economics.h"

namespace quelmora {

namespace {

// A missing list and one that is too short both give an empty text. With a single decoration,
// "deco2" is still sent, but empty.
std::string Entry(const std::optional<SlimeRecipeData::Names>& names, std::size_t index) {
    return names && index < names->size() ? (*names)[index] : "";
}

EventData Describe(const SlimeRecipeData& recipe, const std::string& label) {
    return {{"proto", recipe.proto},           {"color", recipe.color},
            {"deco", Entry(recipe.decos, 0)},  {"decoColors", Entry(recipe.decoColors, 0)},
            {"deco2", Entry(recipe.decos, 1)}, {"decoColors2", Entry(recipe.decoColors, 1)},
            {"hasLabel", !label.empty()}};
}

}  // namespace

void CreateEvents::Started() { AnalyticsEvent("CreateStart", {{"credits", Economics::Instance().Credits()}}); }

void CreateEvents::StateChanged(CreateState left, CreateState entered, float seconds) {
    // The names are seen from the states themselves: going from ProtoSelect to ProtoStir sends
    // ProtoSelect as endState, because that one ends.
    AnalyticsEvent("CreateStateChange",
                   {{"endState", ToString(left)}, {"startState", ToString(entered)}, {"time", seconds}});
}

void CreateEvents::SelectionExpanded(CreateState state) {
    AnalyticsEvent("CreateExpandSelection", {{"state", ToString(state)}});
}

void CreateEvents::Done(const SlimeRecipeData& recipe, const std::string& label) {
    EventData data = Describe(recipe, label);
    data.emplace_back("label", label);
    AnalyticsEvent(CREATE_DONE_KEY, std::move(data));
}

void CreateEvents::Cancelled(CreateState state, const SlimeRecipeData& recipe, const std::string& label) {
    EventData data = Describe(recipe, label);
    data.emplace(data.begin(), "state", ToString(state));
    AnalyticsEvent("CreateCancel", std::move(data));
}

void CreateEvents::AnalyticsPurchase(std::string_view eventName, const CreateElement& element, EventData extra) {
    EventData data{{"type", ToString(element.Type())},
                   {"name", element.name},
                   {"cost", element.cost},
                   {"credits", Economics::Instance().Credits()}};
    // Appended, not merged: an extra value with a key used above doesn't replace it.
    data.insert(data.end(), extra.begin(), extra.end());
    AnalyticsEvent(eventName, std::move(data));
}

}  // namespace quelmora
