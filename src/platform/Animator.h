// Plays animation clips on its object and the objects below it: a set of named states, one
// playing at a time. Clips move, turn, scale, tint, show or hide objects and swap sprites, and
// their events call operations by name on the animator's own object (docs/animation-clips.md).
//
// Disabling the component pauses it where it is; enabling it again carries on. The default
// state starts from its beginning when the component starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/handle.h"
#include "platform/object.h"

namespace pw {

struct AnimationClip;  // the parsed clip data: engine/AnimationClip.h

// What a track of a clip drives on its target object. Positions, rotations and scales are
// the object's own, relative to its parent, as an editor's animation window shows them:
// "position" and "localPosition" are two names of one property.
enum class AnimatedProperty { Position, LocalPosition, Rotation, Scale, Color, Active, Sprite };

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    bool loop = false;
    float speed = 1;
    std::string clipFile{};  // as the scene names it, for reports
};

class Animator : public Component {
    PW_COMPONENT(Animator)
public:
    void onStart() override;

    // Switches to a state and plays it from its start. Asking for the state that is already
    // running keeps its time; a finished (non-looping) state starts over.
    void play(const std::string& state);
    // Puts every property the clips animate back to the pose the objects had when the
    // animator started, and plays the default state from its start.
    void rebind();
    std::string currentState() const;
    float stateTime() const { return time_; }
    bool finished() const { return finished_; }

    // One frame of animation: the engine calls it for every animator in the frame's
    // animation step. It does nothing while the animator is disabled or its object inactive.
    void advance(float dt);

    // States given in code rather than in the scene file.
    void addState(AnimatorState state);
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::string& defaultState() const { return defaultState_; }
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }

private:
    // One property of one object, as it was before any clip touched it.
    struct PoseEntry {
        Ref<GameObject> target;
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        Vec3 vec;
        Color color;
        Sprite sprite;
        bool active = true;
    };

    void begin();
    void bindTargets(bool reportMissing);
    void capturePose(GameObject& target, AnimatedProperty p);
    void restorePose();
    int findState(const std::string& name) const;
    void startState(int index);
    void advanceLooping(const AnimatorState& s, float t1, unsigned generation);
    void applyPose(const AnimatorState& s, float t);
    // Fires the events in the window (t0, t1], or [t0, t1] at the start of a pass; false when
    // an event switched state, rebound or removed the animator, so the frame's work stops.
    bool fireEvents(const AnimationClip& clip, float t0, float t1, bool fromStart,
                    unsigned generation);

    std::vector<AnimatorState> states_;
    std::string defaultState_;

    // Runtime
    std::vector<std::vector<Ref<GameObject>>> targets_;  // per state, per track
    std::vector<PoseEntry> pose_;
    bool begun_ = false;
    int current_ = -1;
    float time_ = 0;
    bool finished_ = false;
    bool passStart_ = true;    // the next window includes its start time
    unsigned generation_ = 0;  // bumped by every switch, restart and rebind
};

}  // namespace pw
