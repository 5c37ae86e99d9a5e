#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace quelmora {

class Image;
class Text;

/// A jar that shows a slime's picture and label. It is added after its parts, and also works while hidden.
class Canister : public Component {
public:
    enum class AnimType { Idle, Fall, LidFall, ScaleSlow, LidFlyOff, PopAndBurst };

    /// An unknown id is logged and gets the default design.
    static Canister& CreateCanister(std::string_view canisterID, Object& parent);

    /// The id that was asked for, known or not.
    const std::string& CanisterID() const { return canisterID; }

    void SetTexture(TexturePtr picture);
    void SetLabel(std::string text);

    void Play(std::string_view trigger);
    void Play(AnimType anim);

private:
    void OnAttach() override;

    std::string canisterID;
    Handle<Text> slimeLabel;
    Handle<Image> slimeImage;
    Handle<Object> labelBackground;
};

/// The trigger of that animation.
std::string ToString(Canister::AnimType anim);

}  // namespace quelmora
