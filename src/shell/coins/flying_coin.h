#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace quelmora {

/// A spinning coin that appears, hovers and darts to the counter. Its object is shown only during that trip.
class FlyingCoin : public Component {
public:
    /// A coin vanishes as it lands, so it never spends time in DISAPPEAR.
    enum class State { OFF, WAIT_APPEAR, APPEAR, WAIT_FLY, FLY, DISAPPEAR };

    explicit FlyingCoin(std::vector<TexturePtr> animationSprites) : animationSprites(std::move(animationSprites)) {}

    /// Between two world positions.
    void Fly(Vec3 from, Vec3 to, float delay);
    /// Whether it was on its way.
    bool Hide() {
        const bool wasOnItsWay = state != State::OFF;
        SetState(State::OFF);
        return wasOnItsWay;
    }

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
