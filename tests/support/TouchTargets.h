// What a child's finger can press or drag on the screen right now, and the faults of those
// targets against the sizes small fingers need (170 x 170 reference pixels of the 1920 x 1080
// canvas at least, 50 apart, hit boxes never overlapping).
//
// A target, at the moment it is collected:
// - while a grown-up prompt (the parental gate, the rating prompt) or a full-screen ad is up,
//   only its buttons: it takes every press (an ad's close button once it shows);
// - while a screen cover is up, nothing;
// - else every UI button on an active object that a press on its middle reaches (a button
//   under a panel that takes the press is not one), and every enabled collider of an active
//   object that a component of it answers presses on (Drag, a good, a sprite button...) and
//   that no UI element lies over.
// Left out: trigger-only colliders (targets that accept a dragged thing, not things pressed),
// the pan surfaces that are the whole screen (the camera's drag and a scroll view's area, as
// opposed to the buttons on them), and the banners, which never take the pointer.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace pw::test {

struct TouchTarget {
    std::string name;  // the object's path from the root; each target's own
    Rect box;          // reference pixels, y up
};

std::vector<TouchTarget> touchTargets(Engine& engine);

// The scene object a target of touchTargets() names; nullptr for a prompt's or an ad's button.
GameObject* touchTargetObject(Engine& engine, const std::string& name);

// One line per fault, naming the target (and its neighbour) with its size or gap.
std::vector<std::string> touchTargetFaults(const std::vector<TouchTarget>& targets);

}  // namespace pw::test
