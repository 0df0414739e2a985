// 2D transforms: rotation about z, scale in x and y (z scales depth), translation.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/UiSystem.h"

namespace pw {

PW_TYPE(Transform)

void Transform::describe(TypeBuilder<Transform>&) {
    // Position, rotation and scale are the object's own keys in a scene file.
}

namespace {
// Positive angles turn x towards y: (1, 0) by 90 degrees becomes (0, 1).
Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

// An index outside the list, negative ones included, gives null.
GameObject* Transform::child(int i) const {
    auto& ch = gameObject().children();
    return i >= 0 && i < static_cast<int>(ch.size()) ? ch[i] : nullptr;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

// Scale comes first, then rotation, then translation, and the result passes through each ancestor
// up to the root. With scale 2, rotation 90 and position (5, 0), the local point (1, 0) becomes
// (5, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec2 xy = rotate({local.x * localScale_.x, local.y * localScale_.y}, localRot_.z);
    Vec3 p{localPos_.x + xy.x, localPos_.y + xy.y, localPos_.z + local.z * localScale_.z};
    Transform* up = parent();
    return up ? up->transformPoint(p) : p;
}

// Undoes transformPoint in reverse order: the ancestors first, then translation, rotation and
// scale.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Transform* up = parent();
    Vec3 p = up ? up->inverseTransformPoint(world) : world;
    Vec2 xy = rotate({p.x - localPos_.x, p.y - localPos_.y}, -localRot_.z);
    // An axis scaled to 0 has no inverse; it gives 0 so that no infinity or NaN spreads into
    // positions.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(xy.x, localScale_.x), div(xy.y, localScale_.y),
            div(p.z - localPos_.z, localScale_.z)};
}

// All four corners are transformed because rotation can make any of them the outermost. A unit
// square turned by 45 degrees gets bounds about 1.41 wide.
Rect Transform::worldBounds(Rect local) const {
    Vec3 corners[4] = {{local.x, local.y, 0},
                       {local.x + local.w, local.y, 0},
                       {local.x, local.y + local.h, 0},
                       {local.x + local.w, local.y + local.h, 0}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec3 c : corners) {
        Vec3 w = transformPoint(c);
        minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// localPos_ is already in the parent's space, so this object's own scale and rotation play no
// part.
Vec3 Transform::position() const {
    Transform* up = parent();
    return up ? up->transformPoint(localPos_) : localPos_;
}

void Transform::setPosition(Vec3 world) {
    Transform* up = parent();
    set(localPos_, up ? up->inverseTransformPoint(world) : world, LayoutReads::Position);
}

// A transform may be changed while no engine exists; there is then no layout to mark.
void Transform::layoutMoved() {
    if (Engine::exists()) Engine::current().ui().markChanged();
}

float Transform::worldRotation() const {
    float r = localRot_.z;
    for (Transform* up = parent(); up; up = up->parent()) r += up->localRot_.z;
    return wrap360(r);
}

// Only z is made relative to the parent: a world angle of 90 under a parent at 30 is stored as 60.
void Transform::setEulerAngles(Vec3 e) {
    Transform* up = parent();
    float base = up ? up->worldRotation() : 0;
    setLocalEulerAngles({e.x, e.y, e.z - base});
}

// The scales are multiplied axis by axis up the chain, without regard to rotations in between.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* up = parent(); up; up = up->parent())
        s = {s.x * up->localScale_.x, s.y * up->localScale_.y, s.z * up->localScale_.z};
    return s;
}

// right() and up() are unit vectors that ignore scale. At a world rotation of 90 they are (0, 1)
// and (-1, 0).
Vec3 Transform::right() const {
    float r = worldRotation() * kDeg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

Vec3 Transform::up() const {
    float r = worldRotation() * kDeg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

}  // namespace pw
