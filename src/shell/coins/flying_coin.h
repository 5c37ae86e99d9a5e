#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace quelmora {

/// A spinning coin that appears, hovers and darts to the counter. Its object is shown only during that trip.
class FlyingCoin : public Component {
public:
    enum class State { OFF, WAIT_APPEAR, APPEAR, WAIT_FLY, FLY };

    explicit FlyingCoin(std::vector<TexturePtr> animationSprites) : animationSprites(std::move(animationSprites)) {}

    /// Between two world positions.
    void Fly(Vec3 from, Vec3 to, float delay);
    void Hide() { SetState(State::OFF); }

    std::function<void()> onLanded = [] {};

private:
    void OnUpdate() override;

    void SetState(State newState);
    void Spin();
    void ShowFrame(int frame);
    void Appear(float progress);
    void Travel(float progress);

    std::vector<TexturePtr> animationSprites;
    int currentFrame = 0;
    float animationTimer = 0;

    State state = State::OFF;
    float timer = 0;
    float waitAppearDuration = 0;
    Vec3 posFrom{0};
    Vec3 posTo{0};
};

}  // namespace quelmora
