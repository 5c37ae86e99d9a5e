/*
 * Keeps one jar under the holder and reuses it while the id stays the same. The overloads of `Set`
 * for an element and a slimer gather picture, label and id, then pass them to the first, which
 * swaps the jar if needed and updates its contents.
 */
#include "widgets/jars/canister_holder.h"

#include "engine/ui/ui_rect.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

// Hidden as well, since it would otherwise be drawn once more.
void Discard(Canister& jar) {
    jar.GetObject().SetActive(false);
    jar.GetObject().Destroy();
}

}  // namespace

void CanisterHolder::OnCreate() {
    // Clears out jars already present below the holder, but spares one that `Set` made before this
    // ran.
    for (Canister* jar : GetObject().FindDeepChildren<Canister>()) {
        if (jar != canister.Get()) Discard(*jar);
    }
}

Canister& CanisterHolder::Set(TexturePtr picture, std::string label, std::string_view canisterID) {
    // Replaced before the comparison, so an empty id matches a default jar instead of rebuilding
    // it.
    if (canisterID.empty()) canisterID = DEFAULT_CANISTER;
    if (!canister || canister->CanisterID() != canisterID) {
        if (canister) Discard(*canister);
        canister = Canister::CreateCanister(canisterID, GetObject());
        // A new jar needs its place and scale at once; a kept one has them already.
        Arrange();
    }
    canister->SetTexture(std::move(picture));
    canister->SetLabel(std::move(label));
    return *canister;
}

Canister& CanisterHolder::Set(const SlimeUIElement& element) {
    return Set(SlimeDirectory::Instance().GetSlimeImage(element.name), element.label, element.canisterID);
}

Canister& CanisterHolder::Set(const Slimer& slimer) {
    return Set(slimer.GetSlimeIconTexture(), slimer.displayLabel, slimer.canisterID);
}

std::string_view CanisterHolder::CanisterID() const { return canister ? canister->CanisterID() : DEFAULT_CANISTER; }

void CanisterHolder::SetLabel(std::string label) {
    if (canister) canister->SetLabel(std::move(label));
}

void CanisterHolder::SetTrigger(std::string_view trigger) {
    if (canister) canister->Play(trigger);
}

void CanisterHolder::Arrange() {
    if (!canister) return;
    auto& jar = canister->GetObject().Get<UiRect>();
    jar.SetAnchoredPosition(Vec2(0));
    // One factor on all axes keeps the proportions: a holder 300 high and a jar 200 high give 1.5.
    jar.GetObject().localScale = Vec3(GetObject().Get<UiRect>().Size().y / jar.Size().y);
}

}  // namespace quelmora
