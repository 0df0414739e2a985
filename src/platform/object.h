// Scene objects, components and transforms.
//
// Hooks a component may override, and when the engine calls them (see engine.h for the
// frame order): onCreate once when its object is first active in the hierarchy (an object
// loaded inactive is created on its first activation); onStart once, on the first frame in
// which the component is enabled and active, before its first onUpdate; onUpdate every frame;
// onPointerDown / onPointerDrag (every frame while held) / onPointerUp for presses on the
// object's collider; onTriggerEnter / Stay / Exit; onBeginDrag / onDrag / onEndDrag for UI
// drags. Every hook runs only while the component is enabled and its object active in the
// hierarchy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"

namespace pw {

class Component;
class GameObject;
class Transform;
class BoxCollider2D;
class UiSystem;
struct TypeInfo;
template <class T>
class TypeBuilder;

// Where the pointer is in a UI drag, in screen pixels (y up).
struct PointerData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // movement since the previous drag event
};

// Puts the declarations every component type needs into its class body:
//   class ForNextScene : public pw::Component { PW_COMPONENT(ForNextScene) ... };
// and PW_TYPE(ForNextScene) in its .cpp file.
#define PW_COMPONENT(T)                                    \
public:                                                    \
    static constexpr const char* kTypeName = #T;           \
    const ::pw::TypeInfo& type() const override;           \
    static void describe(::pw::TypeBuilder<T>& t);         \
                                                           \
private:

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const TypeInfo& type() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    SlotId slot() const { return slot_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool removed() const { return removed_; }

    template <class T>
    T* getComponent() const;

    // Timed routines belong to this component: they stop when it is removed or its object
    // is deactivated. Scaled time unless `realTime`.
    void startRoutine(float seconds, std::function<void()> then, bool realTime = false);
    void stopAllRoutines();
    // A delayed call of one of this component's operations by name (scaled time). It goes
    // on while the object is inactive, like a message already posted.
    void invoke(const std::string& op, float seconds);
    void cancelInvoke();

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onTriggerEnter(BoxCollider2D&) {}
    virtual void onTriggerStay(BoxCollider2D&) {}
    virtual void onTriggerExit(BoxCollider2D&) {}
    virtual void onBeginDrag(const PointerData&) {}
    virtual void onDrag(const PointerData&) {}
    virtual void onEndDrag(const PointerData&) {}
    // A UI element that takes pointer presses before world colliders.
    virtual bool raycastTarget() const { return false; }

private:
    friend class GameObject;
    friend class Engine;
    friend class LiveLists;
    GameObject* owner_ = nullptr;
    SlotId slot_;
    uint64_t order_ = 0;  // creation order: every-frame hooks run in it
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool listed_ = false;  // in the lists a frame walks: its object is active in the hierarchy
};

class Transform : public Component {
    PW_COMPONENT(Transform)
public:
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { set(localPos_, p, LayoutReads::Position); }
    Vec3 localEulerAngles() const { return localRot_; }
    void setLocalEulerAngles(Vec3 e) {
        set(localRot_, {wrap360(e.x), wrap360(e.y), wrap360(e.z)}, LayoutReads::Everything);
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { set(localScale_, s, LayoutReads::Everything); }

    Vec3 position() const;  // world
    void setPosition(Vec3 world);
    float worldRotation() const;  // world rotation about z, degrees in [0, 360)
    Vec3 eulerAngles() const { return {0, 0, worldRotation()}; }
    void setEulerAngles(Vec3 e);
    Vec3 lossyScale() const;
    Vec3 right() const;  // the local x axis in world space
    Vec3 up() const;

    // Local point to world, and back: the 2D maths of the whole engine.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The world-space box around a rectangle of this object's local space (rotated, scaled).
    Rect worldBounds(Rect local) const;

    Transform* parent() const;
    GameObject* child(int i) const;
    int childCount() const;

private:
    friend class UiSystem;
    // The UI lays itself out again only when something it depends on has changed, such as a
    // move of an object it has laid out: of a UI element it reads the local position, of a
    // canvas and the objects above one the whole transform.
    enum class LayoutReads : uint8_t { Nothing, Position, Everything };
    void set(Vec3& field, Vec3 v, LayoutReads what) {
        if (layoutReads_ >= what && !(field == v)) layoutMoved();
        field = v;
    }
    void layoutMoved();

    Vec3 localPos_;
    Vec3 localRot_;
    Vec3 localScale_{1, 1, 1};
    LayoutReads layoutReads_ = LayoutReads::Nothing;
};

// The live components of an object in the order they were added: a view, not a copy, so
// walking it costs no allocation. A component added during the walk is not visited (it joins
// the next one); one removed during the walk is skipped.
class ComponentList {
public:
    using Owned = std::vector<std::unique_ptr<Component>>;
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Component*;
        using difference_type = std::ptrdiff_t;
        using pointer = Component**;
        using reference = Component*;
        iterator(const Owned* list, size_t at, size_t end) : list_(list), at_(at), end_(end) {
            skipRemoved();
        }
        Component* operator*() const { return (*list_)[at_].get(); }
        iterator& operator++() {
            ++at_;
            skipRemoved();
            return *this;
        }
        bool operator==(const iterator& o) const { return at_ == o.at_; }

    private:
        void skipRemoved();
        const Owned* list_;
        size_t at_, end_;
    };

    explicit ComponentList(const Owned& list) : list_(&list), size_(list.size()) {}
    iterator begin() const { return {list_, 0, size_}; }
    iterator end() const { return {list_, size_, size_}; }
    // A copy, for code that keeps the list or indexes it.
    std::vector<Component*> toVector() const { return {begin(), end()}; }

private:
    const Owned* list_;
    size_t size_;
};

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const {
        return activeEdition_ == hierarchyEdition_ ? activeInHierarchy_ : findActiveInHierarchy();
    }
    void setActive(bool on);
    // Starts anew whenever an object anywhere is activated or deactivated, moved to another
    // parent, destroyed or freed, or gains or loses a component: what was found in the
    // hierarchy under one edition holds until the next.
    static uint64_t hierarchyEdition() { return hierarchyEdition_; }

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* p, bool keepWorldPosition = true);
    // First direct child with that name, or nullptr.
    GameObject* findChild(const std::string& name) const;

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const;  // this object first, then its children, depth first
    template <class T>
    T* addComponent() {
        return static_cast<T*>(addComponent(std::unique_ptr<Component>(new T())));
    }
    Component* addComponent(std::unique_ptr<Component> c);
    template <class T>
    void removeComponent() {
        if (auto* c = getComponent<T>()) removeComponent(c);
    }
    void removeComponent(Component* c);
    ComponentList components() const { return ComponentList(components_); }

    // Marks the object and its children at once (no more hooks); freed at the end of frame.
    void destroy();
    bool destroyed() const { return destroyed_; }
    void keepAcrossLoads();
    bool keptAcrossLoads() const { return kept_; }

    // By-name messages: every live component of this object with an operation of that name
    // runs it. Returns how many ran.
    int sendMessage(const std::string& op);
    int sendMessage(const std::string& op, int arg);
    int sendMessage(const std::string& op, const std::string& arg);
    // The call a UI button's scene binding makes: the same, but it reaches the components of
    // an inactive object too, as a button wired to a component in the editor calls it
    // directly (a shape button shows the cutter whose operation it calls).
    int sendBoundCall(const std::string& op);
    int sendBoundCall(const std::string& op, int arg);
    int sendBoundCall(const std::string& op, const std::string& arg);

    SlotId slot() const { return slot_; }

private:
    friend class Engine;
    friend class Component;
    void activationChanged(bool wasActive);
    void createComponents();
    // Whether an object is active in the hierarchy is asked many times a frame (by every
    // search for a component, every draw), and walking up to the root each time was most of
    // a headless frame: the answer is kept for the edition it was found in.
    bool findActiveInHierarchy() const;
    static void hierarchyEdited() { ++hierarchyEdition_; }
    static inline uint64_t hierarchyEdition_ = 1;
    mutable uint64_t activeEdition_ = 0;  // the edition activeInHierarchy_ was found in
    mutable bool activeInHierarchy_ = false;

    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool kept_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    SlotId slot_;
    uint64_t order_ = 0;  // when the engine made it: the order of the scene's objects
};

inline void ComponentList::iterator::skipRemoved() {
    while (at_ < end_ && (*list_)[at_]->removed()) ++at_;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

template <class T>
T* GameObject::getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
        if (auto* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace pw
