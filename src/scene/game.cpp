#include "scene/game.h"

#include "engine/engine.h"

namespace quelmora {

void StartGame(Engine&) {
    Scene::Instance().Register("Main", [](Object&) {});
    Scene::Instance().Load("Main");
}

}  // namespace quelmora
