// Scene objects: hierarchy, activation and components. The engine owns every object; an
// object owns its components.
#include <algorithm>

#include "engine/Engine.h"

namespace pw {

namespace {
void hierarchyChanged() {
    if (Engine::exists()) Engine::current().hierarchyChanged();
}

void somethingRemoved() {
    if (Engine::exists()) Engine::current().somethingRemoved();
}
}  // namespace

// The slot is taken first, then the Transform goes in as the first component. transform_ only
// borrows it: components_ owns it, and removeComponent refuses to drop it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
    slot_ = slots::acquire(this);
    transform_ = static_cast<Transform*>(addComponent(std::make_unique<Transform>()));
}

GameObject::~GameObject() {
    hierarchyEdited();
    // Components marked removed gave their slot back in removeComponent or destroy.
    for (auto& c : components_)
        if (!c->removed_) slots::release(c->slot_);
    slots::release(slot_);
}

// Works out the state from this object up through its parents, and stores it with the hierarchy
// edition it was worked out under, which tells how old the stored answer is.
bool GameObject::findActiveInHierarchy() const {
    activeInHierarchy_ = active_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy());
    activeEdition_ = hierarchyEdition_;
    return activeInHierarchy_;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    // Read before the flag changes: activationChanged needs the old state to compare with.
    bool was = activeInHierarchy();
    active_ = on;
    hierarchyEdited();
    hierarchyChanged();
    activationChanged(was);
}

// Tells the engine only when the effective state flipped. Switching on a child under an inactive
// parent gives wasActive false and now false, so nothing is sent.
void GameObject::activationChanged(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive || !Engine::exists()) return;
    if (now)
        Engine::current().objectActivated(*this);
    else
        Engine::current().objectDeactivated(*this);
}

void GameObject::createComponents() {
    // Components added by a created hook are created by addComponent itself.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The index and this raw pointer stay good when a hook adds a component and the vector
        // grows; an iterator would not.
        Component* c = components_[i].get();
        if (c->created_ || c->removed_) continue;
        // Marked before the hook runs, so a nested call cannot run it a second time.
        c->created_ = true;
        Engine::current().guard(c, [c] { c->onCreate(); });
        if (!activeInHierarchy()) return;  // a created hook may deactivate its own object
    }
}

void GameObject::setParent(GameObject* p, bool keepWorldPosition) {
    if (p == parent_ || p == this) return;
    for (GameObject* a = p; a; a = a->parent_)
        if (a == this) return;  // would make a loop
    // The active state and the world position are read before the links change, since both depend
    // on the parent. A null `p` makes the object a root.
    bool was = activeInHierarchy();
    Vec3 world = transform_->position();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = p;
    hierarchyEdited();
    hierarchyChanged();
    if (p) p->children_.push_back(this);
    if (keepWorldPosition) transform_->setPosition(world);
    activationChanged(was);
}

// Looks at direct children only; the first one of that name not destroyed wins.
GameObject* GameObject::findChild(const std::string& name) const {
    for (GameObject* c : children_)
        if (!c->destroyed_ && c->name_ == name) return c;
    return nullptr;
}

// Takes ownership and returns a borrowed pointer. Owner and slot are set before the engine hears
// of the component. During a load, or on an inactive object, onCreate is not run here and is left
// to createComponents.
Component* GameObject::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->slot_ = slots::acquire(raw);
    components_.push_back(std::move(c));
    hierarchyEdited();
    if (Engine::exists()) {
        Engine& e = Engine::current();
        e.componentAdded(*raw);
        if (!e.loading() && activeInHierarchy() && !raw->created_) {
            raw->created_ = true;
            e.guard(raw, [raw] { raw->onCreate(); });
        }
    }
    return raw;
}

// Only marks the component, which stays in components_ here, so code that goes through the
// components must check the flag. The Transform, another object's component and one already
// removed are ignored.
void GameObject::removeComponent(Component* c) {
    if (!c || c->removed_ || c == transform_ || &c->gameObject() != this) return;
    c->removed_ = true;
    hierarchyEdited();
    hierarchyChanged();
    somethingRemoved();
    if (Engine::exists()) Engine::current().stopRoutines(*c);
    slots::release(c->slot_);
}

void GameObject::destroy() {
    if (destroyed_) return;
    hierarchyChanged();
    somethingRemoved();
    // The engine is told while the object still counts as active and its slots are held. Children
    // come last: with destroyed_ set here they already read as inactive, so only the top of a
    // branch reports the deactivation.
    bool was = activeInHierarchy();
    if (was && Engine::exists()) Engine::current().objectDeactivated(*this);
    destroyed_ = true;
    hierarchyEdited();
    for (auto& c : components_) {
        if (c->removed_) continue;
        c->removed_ = true;
        slots::release(c->slot_);
    }
    slots::release(slot_);
    for (GameObject* ch : children_) ch->destroy();
}

void GameObject::keepAcrossLoads() {
    // Only a root can survive a scene change on its own; a child goes with its parent.
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    root->kept_ = true;
}

namespace {
enum class Reach { Active, EvenInactive };

// Returns how many components have the operation with this kind of argument, counted before each
// call, whatever the call then does.
int send(GameObject& o, const std::string& op, OpInfo::Arg arg, int i, const std::string& s,
         Reach reach = Reach::Active) {
    if (reach == Reach::Active && !o.activeInHierarchy()) return 0;
    int ran = 0;
    for (Component* c : o.components()) {
        const OpInfo* info = c->type().op(op, arg);
        if (!info || c->removed()) continue;
        ++ran;
        Engine::current().guard(c, [&] { info->call(*c, i, s); });
    }
    if (ran == 0)
        Engine::current().log("no operation \"" + op + "\" on object \"" + o.name() + "\"");
    return ran;
}
}  // namespace

// Bound calls run on an inactive object too; sendMessage below returns 0 for one, without a log
// line.
int GameObject::sendBoundCall(const std::string& op) {
    return send(*this, op, OpInfo::Arg::None, 0, {}, Reach::EvenInactive);
}
int GameObject::sendBoundCall(const std::string& op, int arg) {
    return send(*this, op, OpInfo::Arg::Int, arg, {}, Reach::EvenInactive);
}
int GameObject::sendBoundCall(const std::string& op, const std::string& arg) {
    return send(*this, op, OpInfo::Arg::String, 0, arg, Reach::EvenInactive);
}

int GameObject::sendMessage(const std::string& op) {
    return send(*this, op, OpInfo::Arg::None, 0, {});
}
int GameObject::sendMessage(const std::string& op, int arg) {
    return send(*this, op, OpInfo::Arg::Int, arg, {});
}
int GameObject::sendMessage(const std::string& op, const std::string& arg) {
    return send(*this, op, OpInfo::Arg::String, 0, arg);
}

}  // namespace pw
