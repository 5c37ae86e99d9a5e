#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The tree of objects, and the calls into their components.
class Scene : public Singleton<Scene> {
public:
    using Builder = std::function<void(Object& root)>;

    ~Scene();

    Object& Root() { return root; }

    void Register(std::string name, Builder builder);

    /// Replaces the scene at the end of the frame.
    void Load(std::string name);

    /// For a child of the root.
    void KeepAcrossLoads(Object& object);

    /// Runs `build`, and then creates the components that it added to objects that it left shown, in the order in
    /// which they were added. All of those are created, also one that an earlier one hides.
    void Build(const std::function<void()>& build);

    /// Starts what is new; then updates, due routines and late updates.
    void Update();

    /// End-of-frame routines, destruction, and a load that was asked for.
    void EndFrame();

    void NotifyPause(bool isPaused);
    void NotifyQuit();

private:
    friend class Component;
    friend class Object;

    void Enrol(Component& component);
    void CreateHeldBack();
    void StartNew();
    void DestroyDoomed();
    void LoadNow(const std::string& name);

    template <class Call>
    void ForEachComponent(Call call);

    Object root{""};
    RoutineRunner routines;
    std::vector<Component*> components;  ///< in the order in which they were added
    std::vector<Component*> heldBack;
    std::vector<Handle<Object>> doomed;
    std::vector<Handle<Object>> kept;
    std::map<std::string, Builder> builders;
    std::optional<std::string> nextScene;
    int buildDepth = 0;
};

/// The first object of that name in the whole scene; a missing one is an error.
inline Object& SceneObject(std::string_view name) { return Scene::Instance().Root().DeepChild(name); }

}  // namespace quelmora
