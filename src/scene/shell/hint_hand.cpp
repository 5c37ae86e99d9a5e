#include "scene/shell/shell_scene.h"

#include "engine/animation/animator.h"
#include "scene/kit/kit.h"
#include "shell/hints/finger_panel.h"

namespace quelmora {

void BuildHintHand(const Stage& stage) {
    Object& panel = Node(stage.topmost, "FingerPanel");
    Object& hand = Node(Node(panel, "FingerTarget", Sized(0, 0)), "FingerAnimator");
    Node(hand, "FingerPointer");
    hand.Add<Animator>().State("Idle");
    panel.Add<FingerPanel>();
}

}  // namespace quelmora
