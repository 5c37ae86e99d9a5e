#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/pose.h"

namespace quelmora {

/// A node of the scene tree. It owns its children and its components.
class Object : public Trackable {
public:
    explicit Object(std::string name) : name(std::move(name)) {}

    /// The child starts on this object's layer.
    Object& AddChild(std::string childName);
    Object* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& ChildAt(int index) const { return *children.at(static_cast<std::size_t>(index)); }

    /// A copy, so the tree may change while it is walked.
    std::vector<Object*> Children() const;

    /// Becomes the last child of `newParent`, keeping its local placement.
    void SetParent(Object& newParent);
    void MakeFirstChild();
    void MakeLastChild();

    /// The object and its subtree go at the end of the frame.
    void Destroy();

    void SetActive(bool isOn);
    bool IsActive() const { return isActive; }

    /// Active, and so is every ancestor.
    bool IsShown() const { return isShown; }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;

    template <class Kind, class... Args>
    Kind& Add(Args&&... args) {
        return static_cast<Kind&>(Attach(std::make_unique<Kind>(std::forward<Args>(args)...)));
    }

    /// The first component of that class or interface, or null.
    template <class Kind>
    Kind* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<Kind*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like `Find`, but a missing component is an error.
    template <class Kind>
    Kind& Get() const {
        if (Kind* component = Find<Kind>()) return *component;
        ThrowMissing(typeid(Kind).name());
    }

    template <class Kind>
    Kind& GetOrAdd() {
        Kind* component = Find<Kind>();
        return component ? *component : Add<Kind>();
    }

    /// On this object or its nearest ancestor that has one.
    template <class Kind>
    Kind* FindInParents() const {
        Kind* component = Find<Kind>();
        return component || !parent ? component : parent->FindInParents<Kind>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The searches below go depth first, begin with this object itself and include hidden objects.

    Object* FindDeepChild(std::string_view wanted);
    std::vector<Object*> FindDeepChildren(std::string_view wanted);

    /// Like `FindDeepChild`, but a missing object is an error.
    Object& DeepChild(std::string_view wanted);

    template <class Kind>
    Kind& DeepChild(std::string_view wanted) {
        return DeepChild(wanted).Get<Kind>();
    }

    /// The first component of that class of every object that has one.
    template <class Kind>
    std::vector<Kind*> FindDeepChildren() {
        std::vector<Kind*> found;
        Visit([&found](Object& object) {
            if (Kind* component = object.Find<Kind>()) found.push_back(component);
        });
        return found;
    }

    void Visit(const std::function<void(Object&)>& visit);

    std::string name;
    Layer layer = Layer::Default;
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    Pose pose;

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshShown();
    void PropagateShown(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActive = true;
    bool isShown = true;
    bool isDestroyed = false;
};

/// Builds an object with its children and components under a parent, as often as it is called.
using Template = std::function<Object&(Object& parent)>;

/// Builds the template whole, and only then creates its components.
Object& Instantiate(const Template& build, Object& parent);

}  // namespace quelmora
