/*
 * Runs the frame over a flat list of components, while the object tree owns them. Components
 * arrive through Enrol, which holds them back during a build until the outermost Build releases
 * them. EndFrame belongs after Update: it resumes the end-of-frame routines, frees doomed objects
 * and then carries out a requested load. Freeing waits until then so that the raw pointers in the
 * list stay valid while hooks run.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <set>

namespace quelmora {

Scene::~Scene() {
    for (Object* child : root.Children()) child->Destroy();
    DestroyDoomed();
}

void Scene::Register(std::string name, Builder builder) { builders[std::move(name)] = std::move(builder); }

void Scene::Load(std::string name) {
    // An unknown name fails here, at the caller, and not later in EndFrame. Of several requests in
    // a frame, the last one wins.
    if (!builders.contains(name)) throw std::invalid_argument("Unknown scene: " + name);
    nextScene = std::move(name);
}

void Scene::KeepAcrossLoads(Object& object) { kept.emplace_back(object); }

void Scene::Build(const std::function<void()>& build) {
    std::exception_ptr failure;
    ++buildDepth;
    try {
        build();
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs after a failure too, so the depth is restored and what was already added gets created.
    // With one nested build the depth goes 1, 2, 1, 0, and only the last step releases.
    if (--buildDepth == 0) CreateHeldBack();
    if (failure) std::rethrow_exception(failure);
}

void Scene::Enrol(Component& component) {
    components.push_back(&component);
    component.isHeldBack = buildDepth > 0;
    if (component.isHeldBack) heldBack.push_back(&component);
    component.OnAttach();
    component.Refresh();
}

void Scene::CreateHeldBack() {
    std::vector<Component*> shown;
    // The list is emptied first, because the hooks below may run builds that fill it again.
    for (Component* component : std::exchange(heldBack, {})) {
        // A hidden one is released at once, so that whoever shows its object creates it.
        component->isHeldBack = component->GetObject().IsShown();
        if (component->isHeldBack) shown.push_back(component);
    }
    // Each stays held back until its turn, so an earlier OnCreate that shows or hides objects
    // can't create it out of order.
    for (Component* component : shown) component->Create();
    for (Component* component : shown) component->Refresh();
}

// By index, because a call may add components.
template <class Call>
void Scene::ForEachComponent(Call call) {
    for (std::size_t i = 0; i < components.size(); ++i) Guarded([&] { call(*components[i]); });
}

void Scene::StartNew() {
    ForEachComponent([](Component& component) {
        if (component.isRunning && !std::exchange(component.isStarted, true)) component.OnStart();
    });
}

void Scene::Update() {
    StartNew();
    ForEachComponent([](Component& component) {
        if (component.isRunning && component.isStarted) component.OnUpdate();
    });
    routines.ResumeDue();
    // Components that became running during the updates or routines are started now, so they take
    // part in this frame's late update.
    StartNew();
    ForEachComponent([](Component& component) {
        if (component.isRunning && component.isStarted) component.OnLateUpdate();
    });
}

void Scene::EndFrame() {
    routines.ResumeAtEndOfFrame();
    DestroyDoomed();
    if (const auto name = std::exchange(nextScene, std::nullopt)) LoadNow(*name);
}

void Scene::NotifyPause(bool isPaused) {
    ForEachComponent([isPaused](Component& component) {
        if (component.isCreated) component.OnPause(isPaused);
    });
}

void Scene::NotifyQuit() {
    ForEachComponent([](Component& component) {
        if (component.isCreated) component.OnQuit();
    });
}

// Every hook runs before anything is freed, so a hook may still use whatever goes with it.
void Scene::DestroyDoomed() {
    if (doomed.empty()) return;

    std::set<Object*> bereaved;
    // By index, because a hook may doom more objects, which are then handled in this same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Object* top = doomed[i].Get();
        if (!top || top->isDestroyed) continue;
        top->Visit([](Object& object) {
            if (std::exchange(object.isDestroyed, true)) return;
            for (std::size_t c = 0; c < object.components.size(); ++c) {
                Component& component = *object.components[c];
                component.isDestroyed = true;
                // With isDestroyed set, this calls OnDisable on a running component, so that comes
                // before OnDestroy.
                component.Refresh();
                if (component.isCreated) Guarded([&] { component.OnDestroy(); });
            }
        });
        bereaved.insert(top->parent);
    }
    doomed.clear();

    const auto isLeaving = [](const Component& component) {
        // Looks at the ancestors too, since a hook may have added an object below one that was
        // already visited and marked.
        const Object* object = &component.GetObject();
        while (object && !object->isDestroyed) object = object->parent;
        return object != nullptr;
    };
    // Routines and list entries must go before the objects are freed, because the test reads their
    // components.
    routines.EndWhere(isLeaving);
    std::erase_if(components, [&](const Component* component) { return isLeaving(*component); });
    // A parent that is itself leaving is freed with its own subtree, so touching its list later
    // could reach freed memory.
    std::erase_if(bereaved, [](const Object* parent) { return parent->isDestroyed; });
    for (Object* parent : bereaved) {
        std::erase_if(parent->children, [](const auto& child) { return child->isDestroyed; });
    }
}

void Scene::LoadNow(const std::string& name) {
    for (Object* child : root.Children()) {
        if (std::ranges::find(kept, child, &Handle<Object>::Get) == kept.end()) child->Destroy();
    }
    // Frees the old scene now, so the builder finds only kept objects under the root.
    DestroyDoomed();
    Build([&] { builders.at(name)(root); });
}

}  // namespace quelmora
