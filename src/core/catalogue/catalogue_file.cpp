/*
 * Turns the catalogue's JSON text into typed lists of elements and ingredients. ReadCatalogue
 * parses the text and hands each named array to ReadList, which appends an empty entry and lets
 * the Read overload for its type fill it in. Keys read with at() are required and throw when
 * absent, while those read with value() have defaults. Entries aren't checked against one another
 * here; CreateData does that when it indexes the lists.
 */
#include "core/catalogue/catalogue_file.h"

#include <nlohmann/json.hpp>

namespace quelmora {

namespace {

using Json = nlohmann::json;

void ReadElement(const Json& json, CreateElement& element) {
    element.name = json.at("name");
    // Needs the name read above as its default. A default stands in only for a missing key; a null
    // there throws.
    element.buttonLabel = json.value("buttonLabel", element.name);
    element.buttonImage = json.value("buttonImage", "");
    element.cost = json.value("cost", 0);
    element.lockMinutes = json.value("lockMinutes", 0);
    element.showNewBannerUntilUsed = json.value("showNewBannerUntilUsed", false);
}

void Read(const Json& json, CreateElementProto& proto) {
    ReadElement(json, proto);
    proto.color = ReadHtmlColor(json.at("color").get<std::string>());
    // A proto without steps is read with an empty recipe. A step that names only its ingredient
    // gets time 1 and no trigger.
    for (const Json& step : json.value("ingredientActions", Json::array())) {
        proto.ingredientActions.push_back(
            {step.at("ingredient"), step.value("time", 1.0f), step.value("trigger", false)});
    }
}

void Read(const Json& json, CreateElementColor& color) {
    ReadElement(json, color);
    color.color = ReadHtmlColor(json.at("color").get<std::string>());
    color.buttonColor = ReadHtmlColor(json.at("buttonColor").get<std::string>());
}

void Read(const Json& json, CreateElementDeco& deco) {
    ReadElement(json, deco);
    deco.childAutoColor = json.value("childAutoColor", false);
    deco.childOverrideSound = json.value("childOverrideSound", false);
    deco.childSingleColor = json.value("childSingleColor", false);
}

void Read(const Json& json, CreateElementDecoColor& set) {
    ReadElement(json, set);
    // The array must be present, though it may be empty.
    for (const Json& color : json.at("colors")) set.colors.push_back(ReadHtmlColor(color.get<std::string>()));
    set.defaultColor = json.value("defaultColor", false);
}

void Read(const Json& json, CreateElementCanister& jar) {
    ReadElement(json, jar);
    jar.id = json.at("id");
}

void Read(const Json& json, CreateIngredient& ingredient) {
    ingredient.name = json.at("name");
    ingredient.actionText = json.value("actionText", "");
    ingredient.icon = json.value("icon", "");
    ingredient.particles = json.value("particles", "");
    // The default goes through the same parser as a written colour, so it is text too.
    ingredient.particleColor = ReadHtmlColor(json.value("particleColor", "#fff"));
    ingredient.overlayMaterial = json.value("overlayMaterial", "");
    ingredient.overlaySmearEffect = json.value("overlaySmearEffect", false);
    ingredient.audio = json.value("audio", "");
    ingredient.startSlimeName = json.value("startSlimeName", "");
}

template <class Entry>
void ReadList(const Json& file, const char* key, std::vector<Entry>& list) {
    // A missing list reads as empty. The entry is added before it is filled, so Read works
    // directly on the stored element.
    for (const Json& entry : file.value(key, Json::array())) Read(entry, list.emplace_back());
}

}  // namespace

CatalogueLists ReadCatalogue(std::string_view json) {
    const Json file = Json::parse(json);
    CatalogueLists lists;
    ReadList(file, "protos", lists.protos);
    ReadList(file, "protoColors", lists.protoColors);
    ReadList(file, "decos", lists.decos);
    ReadList(file, "decoColors", lists.decoColors);
    ReadList(file, "canisters", lists.canisters);
    ReadList(file, "ingredients", lists.ingredients);
    return lists;
}

}  // namespace quelmora
