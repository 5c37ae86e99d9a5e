/*
 * Builds the clips that an `Animator` plays, and applies them to objects. The authoring calls turn
 * keys into tracks, each stored in a channel with the name of its target; `Bind` later finds the
 * object of that name. From then on `Apply` poses the targets for a time, and `Restore` takes the
 * clip's changes back. Each track remembers for itself what to go back to, so a state must be
 * restored before another one takes over.
 */
#include "engine/animation/animation_state.h"

#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace quelmora {

namespace {

// Tells its own writes from the game's by comparing the property with the value it wrote last.
template <class Value>
class PropertyTrack : public Track {
public:
    using Property = Value& (*)(Object&);

    PropertyTrack(Keys<Value> keys, Property property) : keys(std::move(keys)), property(property) {}

    // A value that this track didn't write was set by the game, and is the one to go back to.
    void Apply(Object& target, float time) override {
        Value& value = property(target);
        // Also true on the first call, when nothing is written yet. If the track wrote 5 and finds
        // 2, then 2 becomes the resting value; a game that sets exactly 5 goes unnoticed.
        if (written != value) resting = value;
        written = value = Sample(keys, time);
    }

    void Restore(Object& target) override {
        Value& value = property(target);
        // If the game has changed the property since the last `Apply`, its value stays. Clearing
        // `written` makes the next `Apply` take a new resting value, and a second `Restore` do
        // nothing.
        if (std::exchange(written, std::nullopt) == value) value = resting;
    }

private:
    Keys<Value> keys;
    Property property;
    Value resting{};
    std::optional<Value> written;
};

// Remembers whether the target was active only once, at the first `Apply`. Unlike a property track
// it doesn't notice later changes by the game, and overrides them until it is restored.
class ActivityTrack : public Track {
public:
    ActivityTrack(float from, float until) : from(from), until(until) {}

    void Apply(Object& target, float time) override {
        if (!wasActive) wasActive = target.IsActive();
        // The end is excluded: from 0.2 until 0.5 the target is on at 0.2 and off at 0.5.
        target.SetActive(time >= from && time < until);
    }

    void Restore(Object& target) override {
        if (const auto resting = std::exchange(wasActive, std::nullopt)) target.SetActive(*resting);
    }

private:
    float from;
    float until;
    std::optional<bool> wasActive;
};

}  // namespace

AnimationState& AnimationState::AddTrack(std::unique_ptr<Track> track, float end) {
    // Takes the target name as it is now, so `On` affects only the tracks added after it. The
    // handle stays empty until `Bind`.
    channels.push_back({authoredTarget, std::move(track), {}});
    return Lasting(end);
}

template <class Value, class Access>
AnimationState& AnimationState::Animate(Keys<Value> keys, Access property) {
    // `Sample` reads the first and last key unchecked and relies on this order. Two keys of equal
    // time pass, and make the value jump there: `Sample` goes by the later one from that time on,
    // and never divides by their zero distance.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<Value>::time)) {
        throw std::invalid_argument("Keys missing or out of order in the animation " + name);
    }
    // Read before the keys are moved into the track.
    const float end = keys.back().time;
    return AddTrack(std::make_unique<PropertyTrack<Value>>(std::move(keys), property), end);
}

AnimationState& AnimationState::On(std::string descendant) {
    authoredTarget = std::move(descendant);
    return *this;
}

AnimationState& AnimationState::Move(Keys<Vec2> offsets) {
    return Animate(std::move(offsets), [](Object& object) -> Vec2& { return object.pose.offset; });
}

AnimationState& AnimationState::Scale(const Keys<float>& factors) {
    Keys<Vec2> even;
    for (const Keyframe<float>& key : factors) even.push_back({key.time, Vec2(key.value), key.ease});
    return Stretch(std::move(even));
}

AnimationState& AnimationState::Stretch(Keys<Vec2> factors) {
    return Animate(std::move(factors), [](Object& object) -> Vec2& { return object.pose.scale; });
}

AnimationState& AnimationState::Turn(Keys<float> degrees) {
    return Animate(std::move(degrees), [](Object& object) -> float& { return object.pose.degrees; });
}

AnimationState& AnimationState::Fade(Keys<float> alphas) {
    return Animate(std::move(alphas), [](Object& object) -> float& { return object.GetOrAdd<CanvasGroup>().alpha; });
}

AnimationState& AnimationState::Tint(Keys<Color> colors) {
    return Animate(std::move(colors), [](Object& object) -> Color& { return object.Get<Graphic>().color; });
}

AnimationState& AnimationState::Opacity(Keys<float> alphas) {
    return Animate(std::move(alphas), [](Object& object) -> float& { return object.Get<Graphic>().color.a; });
}

AnimationState& AnimationState::ShowBetween(float from, float until) {
    return AddTrack(std::make_unique<ActivityTrack>(from, until), until);
}

AnimationState& AnimationState::At(float time, std::function<void()> handler) {
    // Goes in behind events of the same time, so those fire in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &Event::time), {time, std::move(handler)});
    return Lasting(time);
}

AnimationState& AnimationState::Lasting(float seconds) {
    // Can only lengthen: after a last key at 0.8, 0.5 changes nothing and 2 makes the clip last 2
    // seconds.
    length = std::max(length, seconds);
    return *this;
}

AnimationState& AnimationState::Loop() {
    isLooping = true;
    return *this;
}

AnimationState& AnimationState::Then(std::string state) {
    // Kept as a name and looked up when the clip ends, so the successor may be authored later.
    successor = std::move(state);
    return *this;
}

AnimationState& AnimationState::When(std::string flag, bool value, std::string state) {
    // Exits are tried in the order they were added, and the first that fits is taken.
    flagExits.push_back({std::move(flag), value, std::move(state)});
    return *this;
}

void AnimationState::Bind(Object& owner) {
    for (Channel& channel : channels) {
        // Runs on every entry into the state, but a target already found is not searched for
        // again.
        if (!channel.target) channel.target = channel.targetName.empty() ? owner : owner.DeepChild(channel.targetName);
    }
}

void AnimationState::Apply(float time) {
    for (Channel& channel : channels) {
        if (channel.target) channel.track->Apply(*channel.target, time);
    }
}

void AnimationState::Restore() {
    for (Channel& channel : channels) {
        if (channel.target) channel.track->Restore(*channel.target);
    }
}

}  // namespace quelmora
