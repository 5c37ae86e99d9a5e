#include "scene/collection/play_screen.h"

#include "scene/kit/kit.h"

namespace quelmora {

void BuildPlayScreen(const Stage& stage) {
    Node(stage.screens, "RecPanel");
    Node(stage.overlays, "SharePanel");
}

}  // namespace quelmora
