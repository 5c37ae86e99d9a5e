#pragma once

#include <map>
#include <vector>

#include "engine/input/finger.h"
#include "engine/ui/pointer.h"

namespace quelmora {

/// The nearest object, from `hit` upwards, that has a running handler of that kind; or null.
template <class Handler>
Object* FindPointerTarget(Object* hit) {
    for (; hit; hit = hit->Parent()) {
        for (const auto& component : hit->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return hit;
        }
    }
    return nullptr;
}

/// Turns fingers into presses, clicks and drags on the interface.
class PointerEvents {
public:
    /// Also notes on each finger whether it is over the interface.
    void Dispatch(std::vector<Finger>& fingers);

    /// Ends every gesture without a click.
    void CancelAll();

private:
    struct Gesture {
        PointerEvent event;
        Vec2 start;
        Handle<Object> pressed;
        Handle<Object> dragged;
        bool hasExited = false;
        bool isDragging = false;
    };

    void Begin(const Finger& finger, Object* hit);
    static void Follow(Gesture& gesture, Vec2 position, Object* hit);
    static void BeginDrag(Gesture& gesture);
    static void End(const Gesture& gesture, Object* liftedOver);

    std::map<int, Gesture> gestures;  ///< by finger index
};

}  // namespace quelmora
