// An animation clip as read from its data file (docs/animation-clips.md): tracks of keyframes
// that drive one property of one object each, and events that call an operation by name.
#pragma once

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/assets.h"
#include "platform/describe.h"
#include "platform/math.h"
#include "platform/value.h"

namespace pw {

struct AnimationKey {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    Sprite sprite;  // sprite tracks only
};

struct AnimationTrack {
    std::string path;  // "" is the animator's own object; "a/b" its child a's child b
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int width = 0;      // numbers per key: 2 or 3 for vectors, 3 or 4 for colours, else 1
    bool step = false;  // hold each key's value until the next (always so for active, sprite)
    std::vector<AnimationKey> keys;  // by time, never empty

    // The value at time t: the first key's before it, the last key's after the end.
    AnimationKey sample(float t) const;
};

struct AnimationEvent {
    enum class Arg { None, Int, String };
    float time = 0;
    std::string function;
    Arg arg = Arg::None;
    int intArg = 0;
    std::string stringArg;
};

struct AnimationClip {
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time; events at one time keep file order

    // Reads a clip file's contents; false with `err` holding the JSON path of the fault.
    static bool parse(const Value& v, LoadContext& ctx, AnimationClip& out, std::string& err);
};

// The names the clip files use for properties: "position", "localPosition", ...
const char* propertyName(AnimatedProperty p);

}  // namespace pw
