// Where a named scene object is on screen, for the page's pizzaLocate(name): browser tests
// touch the real button of the menu instead of a guessed coordinate. The same answer the
// autoplay player's eye gives, as a rectangle rather than a point.
#pragma once

#include <optional>
#include <string>

#include "platform/math.h"

namespace pw {
class Engine;
class GameObject;
}  // namespace pw

namespace pw::web {

class ObjectLocator {
public:
    explicit ObjectLocator(Engine& engine) : engine_(engine) {}

    // The screen pixels (origin lower left, y up) covered by the first active object of that
    // name: its UI rectangle, else its collider's or sprite's bounds through the main camera,
    // else the point where it stands (a rectangle of no size). nullopt when there is no such
    // object, or a world object and no camera.
    std::optional<Rect> screenRect(const std::string& name) const;

private:
    std::optional<Rect> worldRectOnScreen(const Rect& world) const;
    std::optional<Rect> pointOnScreen(const GameObject& o) const;

    Engine& engine_;
};

}  // namespace pw::web
