/*
 * Builds a jar from the design that its id names, and sets its picture, label and animation.
 * `CreateCanister` resolves the design, instantiates its template and makes sure that a `Canister`
 * sits on the result. `OnAttach` then caches the child parts that the setters write to, so those
 * need an attached jar.
 */
#include "widgets/jars/canister.h"

#include <array>

#include "core/catalogue/create_data.h"
#include "core/record/slime_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

// Tries the asked id, then the default one, and throws only when the catalogue has neither.
const CreateElementCanister& DesignOf(std::string_view canisterID) {
    const CreateData& catalogue = CreateData::Instance();
    if (const CreateElementCanister* design = catalogue.GetCanisterById(canisterID)) return *design;

    Log::Error("Unknown/Empty Slime Canister ID: {}", canisterID);
    if (const CreateElementCanister* design = catalogue.GetCanisterById(DEFAULT_CANISTER)) return *design;
    throw std::out_of_range("The catalogue has no default jar");
}

}  // namespace

Canister& Canister::CreateCanister(std::string_view canisterID, Object& parent) {
    Object& object = Instantiate(DesignOf(canisterID).jarTemplate, parent);
    object.localPosition = Vec3(0);
    auto& jar = object.GetOrAdd<Canister>();
    // Stores the id asked for, even after a fallback. `CanisterHolder` compares against it, so
    // asking again for the same unknown id keeps the jar.
    jar.canisterID = canisterID;
    return jar;
}

void Canister::OnAttach() {
    slimeLabel = GetObject().DeepChild<Text>("SlimeLabel");
    slimeImage = GetObject().DeepChild<Image>("SlimeImage");
    labelBackground = GetObject().DeepChild("LabelBackground");
}

void Canister::SetTexture(TexturePtr picture) { slimeImage->texture = std::move(picture); }

void Canister::SetLabel(std::string text) {
    // Tested before the move below, after which `text` can no longer be relied on.
    labelBackground->SetActive(!text.empty());
    slimeLabel->text = std::move(text);
}

void Canister::Play(std::string_view trigger) {
    // A jar without an animator ignores the trigger.
    if (auto* animator = GetObject().Find<Animator>()) animator->SetTrigger(trigger);
}

void Canister::Play(AnimType anim) { Play(ToString(anim)); }

std::string ToString(Canister::AnimType anim) {
    // The order must match `AnimType`, whose value is the index: `LidFall` is 2 and yields the
    // third name. A value past the end makes `at` throw.
    constexpr std::array NAMES{"Idle", "Fall", "LidFall", "ScaleSlow", "LidFlyOff", "PopAndBurst"};
    return NAMES.at(static_cast<std::size_t>(anim));
}

}  // namespace quelmora
