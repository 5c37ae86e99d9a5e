#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/math/color.h"

namespace quelmora {

/// One state of an `Animator`: its clip and the ways out of it. Every authoring call returns the state, to be chained.
/// The clip lasts until its last key or event; then it holds its end, unless it loops or names a successor.
class AnimationState {
public:
    explicit AnimationState(std::string name) : name(std::move(name)) {}

    /// The tracks that follow act on this descendant. Before any such call they act on the animator's own object.
    AnimationState& On(std::string descendant);

    // These four are relative to the object's own placement.
    AnimationState& Move(Keys<Vec2> offsets);
    AnimationState& Scale(const Keys<float>& factors);
    AnimationState& Stretch(Keys<Vec2> factors);
    AnimationState& Turn(Keys<float> degrees);

    /// The alpha of the object's `CanvasGroup`, which is added if there is none.
    AnimationState& Fade(Keys<float> alphas);

    /// The colour, or only the alpha, of the object's `Graphic`.
    AnimationState& Tint(Keys<Color> colors);
    AnimationState& Opacity(Keys<float> alphas);

    /// The descendant is switched on from `from` until `until`, and off for the rest of the clip.
    AnimationState& ShowBetween(float from, float until);

    /// The handler may hide the object or set triggers.
    AnimationState& At(float time, std::function<void()> handler);

    /// Lengthens the clip beyond its last key.
    AnimationState& Lasting(float seconds);
    AnimationState& Loop();
    AnimationState& Then(std::string state);

    /// Leaves for `state` as soon as the flag has that value. Flags are false until they are set.
    AnimationState& When(std::string flag, bool value, std::string state);

private:
    friend class Animator;

    struct Channel {
        std::string targetName;
        std::unique_ptr<Track> track;
        Handle<Object> target;
    };
    struct Event {
        float time;
        std::function<void()> handler;
    };
    struct FlagExit {
        std::string flag;
        bool value;
        std::string state;
    };

    AnimationState& AddTrack(std::unique_ptr<Track> track, float end);

    template <class Value, class Access>
    AnimationState& Animate(Keys<Value> keys, Access property);

    void Bind(Object& owner);
    void Apply(float time);
    void Restore();

    std::string name;
    std::string trigger;
    std::string successor;
    std::string authoredTarget;
    std::vector<Channel> channels;
    std::vector<Event> events;  ///< in order of time
    std::vector<FlagExit> flagExits;
    float length = 0;
    bool isLooping = false;
};

}  // namespace quelmora
