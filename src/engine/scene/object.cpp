/*
 * Keeps the scene tree: who owns whom, who is shown, and how local and world space convert. The
 * shown state is cached, so a change of parent or active flag goes through RefreshShown, which
 * updates the subtree before the affected components react. Placement isn't cached: each world
 * conversion walks up the parents. New components are handed to the scene, which decides when they
 * are created, and Destroy only queues an object there.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace quelmora {

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // Copying the flag is enough: the child is active and has no components yet, so no hook is
    // due.
    child.isShown = isShown;
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

void Object::SetParent(Object& newParent) {
    // Detach searches the old parent's list, so it must run before parent changes.
    newParent.children.push_back(Detach());
    parent = &newParent;
    for (const auto& component : components) component->OnParentChanged();
    RefreshShown();
}

void Object::MakeFirstChild() {
    std::unique_ptr<Object> self = Detach();
    parent->children.insert(parent->children.begin(), std::move(self));
}

void Object::MakeLastChild() { parent->children.push_back(Detach()); }

// Hands over the owning pointer, so the object dies unless the caller stores the result. It needs
// a parent and leaves that pointer unchanged, which lets the two reordering methods insert into
// the same list.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::Destroy() { Scene::Instance().doomed.emplace_back(this); }

void Object::SetActive(bool isOn) {
    isActive = isOn;
    RefreshShown();
}

// The whole subtree knows whether it is shown before the first hook runs.
void Object::RefreshShown() {
    std::vector<Component*> affected;
    PropagateShown(affected);
    for (Component* component : affected) component->Refresh();
}

void Object::PropagateShown(std::vector<Component*>& affected) {
    const bool shouldShow = isActive && (!parent || parent->isShown);
    // Descendants depend on this node only through isShown, so if that stays the same, the walk
    // can stop here.
    if (shouldShow == isShown) return;
    isShown = shouldShow;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateShown(affected);
}

Mat4 Object::LocalMatrix() const {
    const Quat rotation = pose.degrees == 0 ? localRotation : localRotation * EulerRotation({0, 0, pose.degrees});
    const Vec3 scale = localScale * Vec3(pose.scale, 1);
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns puts the scale before the rotation. A local scale of 2 with a pose scale
    // of 1.5 gives 3.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = glm::vec4(localPosition + Vec3(pose.offset, 0), 1);
    return matrix;
}

Mat4 Object::WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Object::WorldPosition() const {
    const Vec3 posed = localPosition + Vec3(pose.offset, 0);
    return parent ? parent->LocalToWorld(posed) : posed;
}

void Object::SetWorldPosition(Vec3 position) { localPosition = parent ? parent->WorldToLocal(position) : position; }

Quat Object::WorldRotation() const { return parent ? parent->WorldRotation() * localRotation : localRotation; }

// Leaves poses out, unlike WorldMatrix, so an animation doesn't shift the space that colliders
// test against.
Vec3 Object::LocalToWorld(Vec3 point) const {
    const Vec3 inParent = localPosition + localRotation * (point * localScale);
    return parent ? parent->LocalToWorld(inParent) : inParent;
}

Vec3 Object::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = parent ? parent->WorldToLocal(point) : point;
    Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
    // An axis scaled to zero has no inverse and yields 0 instead of an infinity or NaN. Otherwise,
    // unrotated at x = 10 with scale 2, a parent-space x of 16 becomes (16 - 10) / 2 = 3.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    return local;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Must be set before Enrol, which runs hooks that may ask for the object.
    attached.object = this;
    Scene::Instance().Enrol(attached);
    return attached;
}

Object* Object::FindDeepChild(std::string_view wanted) {
    if (wanted.empty()) return nullptr;
    if (name == wanted) return this;
    for (const auto& child : children) {
        if (Object* found = child->FindDeepChild(wanted)) return found;
    }
    return nullptr;
}

std::vector<Object*> Object::FindDeepChildren(std::string_view wanted) {
    std::vector<Object*> found;
    Visit([&](Object& object) {
        if (!wanted.empty() && object.name == wanted) found.push_back(&object);
    });
    return found;
}

Object& Object::DeepChild(std::string_view wanted) {
    if (Object* found = FindDeepChild(wanted)) return *found;
    ThrowMissing(wanted);
}

void Object::Visit(const std::function<void(Object&)>& visit) {
    visit(*this);
    // By index, because the callback may add children; those are visited too.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Visit(visit);
}

void Object::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("Object '{}' has no '{}'", name, what));
}

Object& Instantiate(const Template& build, Object& parent) {
    Object* built = nullptr;
    // Inside another build, the components are still waiting when this returns, as only the
    // outermost build releases them.
    Scene::Instance().Build([&] { built = &build(parent); });
    return *built;
}

}  // namespace quelmora
