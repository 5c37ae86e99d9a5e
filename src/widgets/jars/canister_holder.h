#pragma once

#include "engine/ui/layout_element.h"
#include "widgets/jars/canister.h"

namespace quelmora {

class Slimer;
struct SlimeUIElement;

/// A place on a screen that keeps exactly one jar, scaled to its own height. It also works while hidden.
class CanisterHolder : public LayoutElement {
public:
    /// Keeps the jar if it has that id, and otherwise swaps it. An empty id means the default jar.
    Canister& Set(TexturePtr picture, std::string label, std::string_view canisterID);
    Canister& Set(const SlimeUIElement& element);
    Canister& Set(const Slimer& slimer);

    /// The default id while there is no jar.
    std::string_view CanisterID() const;

    // These do nothing while there is no jar.
    void SetLabel(std::string label);
    void SetTrigger(std::string_view trigger);
    void Play(Canister::AnimType anim) { SetTrigger(ToString(anim)); }

    void Arrange() override;

    Handle<Canister> canister;

private:
    void OnCreate() override;
};

}  // namespace quelmora
