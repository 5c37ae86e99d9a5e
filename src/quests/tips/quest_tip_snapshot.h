#pragma once

#include "engine/scene/object.h"
#include "platform/support/signal.h"

namespace quelmora {

/// A flash takes the target's picture, which then flies into the tip button.
class QuestTipSnapshot : public Component {
public:
    enum class State { Off, Delay, FlashIn, FlashOut, Still, ZoomFade };

    /// `button` is the tip button's jar.
    explicit QuestTipSnapshot(Object& button) : button(button) {}

    void Show(float delay);
    void Hide() { SetState(State::Off); }

    /// The screen is all white, so whatever lies behind can change unseen.
    Signal<> flashed;

private:
    void OnAttach() override;
    void OnUpdate() override;

    void SetState(State newState);
    void Fly(float progress) const;
    void SetWhite(std::string_view name, float alpha) const;

    Handle<Object> button;
    Handle<Object> snapshot;
    Vec2 fromPos{0};
    State state = State::Off;
    float timer = 0;
};

}  // namespace quelmora
