// Animator: named states over clips, advanced once a frame in the animation step.
#include "platform/Animator.h"

#include <cmath>

#include "engine/AnimationClip.h"
#include "engine/Engine.h"
#include "platform/SpriteRenderer.h"

namespace pw {

namespace {

// Logs only while an engine exists, so the callers need no check of their own.
void note(const std::string& line) {
    if (Engine::exists()) Engine::current().log(line);
}

// Parses the file into a clip of the state's own, even when another state names the same file.
// `out` gets the clip and its path only once parsing has succeeded.
bool readClip(const Value& v, AnimatorState& out, LoadContext& ctx, std::string& err) {
    if (!v.isString()) return err = "/clip: expected the path of a clip file", false;
    const std::string& path = v.asString();
    std::string why;
    const Value* data = ctx.dataFile(path, why);
    if (!data) {
        // Adds the file's path only when the message does not name it already, so it is not
        // printed twice.
        err = "/clip: " + (why.find(path) == std::string::npos ? path + ": " + why : why);
        return false;
    }
    auto clip = std::make_shared<AnimationClip>();
    if (!AnimationClip::parse(*data, ctx, *clip, why))
        return err = "/clip: " + path + ": " + why, false;
    out.clip = std::move(clip);
    out.clipFile = path;
    return true;
}

// Both keys are optional: an absent one leaves the state's default in place.
bool readStateFlags(const Value& v, AnimatorState& out, std::string& err) {
    const Value* loop = v.find("loop");
    if (loop && !loop->isBool()) return err = "/loop: expected a boolean", false;
    if (loop) out.loop = loop->asBool();
    const Value* speed = v.find("speed");
    if (speed && !speed->isNumber()) return err = "/speed: expected a number", false;
    if (speed && !inRange(speed->asNumber(), ranges::kPlaybackRate, err))
        return err = "/speed: " + err, false;
    if (speed) out.speed = static_cast<float>(speed->asNumber());
    return true;
}

// Walks "child/grandchild" down from the animator's object; "" is the object itself.
GameObject* resolvePath(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    size_t from = 0;
    while (at && from < path.size()) {
        size_t slash = path.find('/', from);
        if (slash == std::string::npos) slash = path.size();
        at = at->findChild(path.substr(from, slash - from));
        from = slash + 1;
    }
    return at;
}

AnimatedProperty poseChannel(AnimatedProperty p) {
    // "position" is the local position under another name, so both share one saved value.
    return p == AnimatedProperty::Position ? AnimatedProperty::LocalPosition : p;
}

// Keys with two values leave z as it is, so a flat move or scale does not disturb the object's
// depth.
Vec3 withKey(Vec3 base, const AnimationKey& k, int width) {
    base.x = k.v[0];
    base.y = k.v[1];
    if (width >= 3) base.z = k.v[2];
    return base;
}

void applyKey(GameObject& target, const AnimationTrack& track, const AnimationKey& k) {
    Transform& tr = target.transform();
    // May be null: colour and sprite tracks then do nothing, and the others do not need it.
    SpriteRenderer* sr = target.getComponent<SpriteRenderer>();
    switch (track.property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::LocalPosition:
            tr.setLocalPosition(withKey(tr.localPosition(), k, track.width));
            break;
        case AnimatedProperty::Rotation: {
            Vec3 e = tr.localEulerAngles();
            // A single number turns the object about z and keeps its x and y angles.
            tr.setLocalEulerAngles(track.width == 1 ? Vec3{e.x, e.y, k.v[0]}
                                                    : Vec3{k.v[0], k.v[1], k.v[2]});
            break;
        }
        case AnimatedProperty::Scale:
            tr.setLocalScale(withKey(tr.localScale(), k, track.width));
            break;
        case AnimatedProperty::Color:
            if (sr)
                sr->setColor({k.v[0], k.v[1], k.v[2], track.width == 4 ? k.v[3] : sr->color().a});
            break;
        case AnimatedProperty::Active:
            // Active tracks hold 0 or 1 when written as booleans; the threshold settles plain
            // numbers.
            target.setActive(k.v[0] >= 0.5f);
            break;
        case AnimatedProperty::Sprite:
            if (sr) sr->setSprite(k.sprite);
            break;
    }
}

// Calls the named operation on the animator's own object, whichever child the tracks move, with
// the overload that fits the argument's type.
void sendEvent(GameObject& o, const AnimationEvent& e) {
    switch (e.arg) {
        case AnimationEvent::Arg::None:
            o.sendMessage(e.function);
            break;
        case AnimationEvent::Arg::Int:
            o.sendMessage(e.function, e.intArg);
            break;
        case AnimationEvent::Arg::String:
            o.sendMessage(e.function, e.stringArg);
            break;
    }
}

}  // namespace

// A state in a scene file: {"name": "cut", "clip": "animations/knife_cut.json", "loop": false,
// "speed": 1}.
template <>
struct Codec<AnimatorState> {
    static bool read(const Value& v, AnimatorState& out, LoadContext& ctx, std::string& err) {
        if (!v.isObject()) return err = "expected an object", false;
        for (auto& [key, unused] : v.members())
            if (key != "name" && key != "clip" && key != "loop" && key != "speed")
                return err = "/" + key + ": unknown key", false;
        // Filled locally and moved out last, so a state that fails to load leaves `out` unchanged.
        AnimatorState s;
        const Value* name = v.find("name");
        if (!name || !name->isString() || name->asString().empty())
            return err = "/name: expected the state's name", false;
        s.name = name->asString();
        const Value* clip = v.find("clip");
        if (!clip) return err = "/clip: missing", false;
        if (!readClip(*clip, s, ctx, err) || !readStateFlags(v, s, err)) return false;
        out = std::move(s);
        return true;
    }
    static std::string show(const AnimatorState& s) { return s.name; }
    // A clip's events reach the operations of the animator's own object, and its tracks the
    // objects below it: both must be there when the scene loads.
    static void wire(const AnimatorState& s, const Component& owner, WireReport& r) {
        if (!s.clip) return;
        GameObject& self = owner.gameObject();
        for (const AnimationEvent& e : s.clip->events) {
            // Checks the name together with the kind of argument, as sendEvent will pass it.
            std::string what = checkMessage(self, e.function, eventArg(e));
            if (!what.empty())
                r.fault("/clip", s.clipFile + ": event \"" + e.function + "\" at " +
                                     showFloat(e.time) + " s: " + what);
        }
        for (const AnimationTrack& t : s.clip->tracks)
            if (!resolvePath(self, t.path))
                r.fault("/clip", s.clipFile + ": track of \"" + t.path + "\": no object \"" +
                                     t.path + "\" under \"" + self.name() + "\"");
    }
    static OpInfo::Arg eventArg(const AnimationEvent& e) {
        switch (e.arg) {
            case AnimationEvent::Arg::Int:
                return OpInfo::Arg::Int;
            case AnimationEvent::Arg::String:
                return OpInfo::Arg::String;
            default:
                return OpInfo::Arg::None;
        }
    }
};

PW_TYPE(Animator)

void Animator::describe(TypeBuilder<Animator>& t) {
    t.setting("states", &Animator::states_)
        .setting("defaultState", &Animator::defaultState_)
        .wire([](const Animator& a, WireReport& r) {
            // An empty defaultState is no fault: begin() then takes the first state in the list.
            if (!a.defaultState_.empty() && a.findState(a.defaultState_) < 0)
                r.fault("/defaultState", "no state \"" + a.defaultState_ + "\" among the states");
        })
        .op("play", &Animator::play)
        .op("rebind", &Animator::rebind);
}

void Animator::onStart() { begin(); }

// Runs once, from whichever comes first of onStart, play, rebind and advance. The targets are
// bound, and their poses saved, before any state starts, so the saved poses are those from before
// this animator moved anything.
void Animator::begin() {
    if (begun_) return;
    begun_ = true;
    bindTargets(true);
    // The named default, else the first state, else -1, which leaves the animator idle until
    // play() is called.
    int first = defaultState_.empty() ? (states_.empty() ? -1 : 0) : findState(defaultState_);
    if (first < 0 && !defaultState_.empty())
        note("Animator on \"" + gameObject().name() + "\": no state \"" + defaultState_ + "\"");
    if (first >= 0) startState(first);
}

// Resolves each track's path once, so that playing needs no lookup by name. targets_[s][i] belongs
// to track i of state s.
void Animator::bindTargets(bool reportMissing) {
    targets_.assign(states_.size(), {});
    for (size_t s = 0; s < states_.size(); ++s) {
        if (!states_[s].clip) continue;
        for (const AnimationTrack& track : states_[s].clip->tracks) {
            GameObject* target = resolvePath(gameObject(), track.path);
            if (!target && reportMissing)
                note("Animator on \"" + gameObject().name() + "\": state \"" + states_[s].name +
                     "\" animates \"" + track.path + "\", which is not there");
            if (target) capturePose(*target, track.property);
            // A missing target is stored as null to keep the indices in step with the tracks;
            // applyPose skips it.
            targets_[s].push_back(target);
        }
    }
}

// Saves the value a track is about to change, for rebind to put back. Several states may drive the
// same property of one object; only the first call saves it, so binding again in mid-animation
// cannot replace the original with an animated value.
void Animator::capturePose(GameObject& target, AnimatedProperty p) {
    p = poseChannel(p);
    for (const PoseEntry& e : pose_)
        if (e.property == p && e.target.get() == &target) return;
    PoseEntry e;
    e.target = &target;
    e.property = p;
    const Transform& tr = target.transform();
    const SpriteRenderer* sr = target.getComponent<SpriteRenderer>();
    switch (p) {
        case AnimatedProperty::Position:
        case AnimatedProperty::LocalPosition:
            e.vec = tr.localPosition();
            break;
        case AnimatedProperty::Rotation:
            e.vec = tr.localEulerAngles();
            break;
        case AnimatedProperty::Scale:
            e.vec = tr.localScale();
            break;
        case AnimatedProperty::Color:
            e.color = sr ? sr->color() : Color{};
            break;
        case AnimatedProperty::Sprite:
            e.sprite = sr ? sr->sprite() : Sprite();
            break;
        case AnimatedProperty::Active:
            e.active = target.activeSelf();
            break;
    }
    pose_.push_back(e);
}

void Animator::restorePose() {
    for (const PoseEntry& e : pose_) {
        GameObject* target = e.target.get();
        // The object may be gone since its pose was saved; its entry is then passed over.
        if (!target) continue;
        Transform& tr = target->transform();
        SpriteRenderer* sr = target->getComponent<SpriteRenderer>();
        switch (e.property) {
            case AnimatedProperty::Position:
            case AnimatedProperty::LocalPosition:
                tr.setLocalPosition(e.vec);
                break;
            case AnimatedProperty::Rotation:
                tr.setLocalEulerAngles(e.vec);
                break;
            case AnimatedProperty::Scale:
                tr.setLocalScale(e.vec);
                break;
            case AnimatedProperty::Color:
                if (sr) sr->setColor(e.color);
                break;
            case AnimatedProperty::Sprite:
                if (sr) sr->setSprite(e.sprite);
                break;
            case AnimatedProperty::Active:
                target->setActive(e.active);
                break;
        }
    }
}

// Returns -1 for an unknown name. If two states share a name, the first one is found.
int Animator::findState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Sets the clock back to the start but applies no pose: that comes with the next advance. The new
// generation_ tells a fireEvents still running that its state has been replaced.
void Animator::startState(int index) {
    current_ = index;
    time_ = 0;
    finished_ = false;
    passStart_ = true;
    ++generation_;
}

void Animator::play(const std::string& state) {
    // Before the first frame this starts the default state, which the requested one then replaces.
    // Without it, a later onStart would begin the default and override the request.
    begin();
    int index = findState(state);
    if (index < 0) {
        note("Animator on \"" + gameObject().name() + "\": no state \"" + state + "\"");
        return;
    }
    // Asking again for the state that is running does not rewind it, so play() may be called every
    // frame. A finished state starts over.
    if (index == current_ && !finished_) return;
    startState(index);
}

// Puts the saved values back, looks the targets up again and starts the default state afresh.
// Restoring comes first, so that a value bindTargets saves for the first time is not one left by
// the animation.
void Animator::rebind() {
    if (!begun_) return begin();
    restorePose();
    bindTargets(false);
    int first = defaultState_.empty() ? (states_.empty() ? -1 : 0) : findState(defaultState_);
    if (first >= 0) {
        startState(first);
    } else {
        current_ = -1;
        // No state starts here to raise the generation, so it is raised by hand; an event that
        // called rebind still ends the old state's events.
        ++generation_;
    }
}

std::string Animator::currentState() const {
    return current_ >= 0 ? states_[current_].name : std::string();
}

void Animator::addState(AnimatorState state) {
    states_.push_back(std::move(state));
    // Once begun, the target lists must cover the new state too, since applyPose indexes them by
    // state. Before that, begin() binds them all.
    if (begun_) bindTargets(true);
}

// One frame's step: moves the clock, applies the pose, then fires the events passed on the way. A
// finished state returns early, so its last pose stays but is no longer written each frame.
void Animator::advance(float dt) {
    if (!isActiveAndEnabled()) return;
    begin();
    if (current_ < 0 || finished_) return;
    const AnimatorState& s = states_[current_];
    std::shared_ptr<const AnimationClip> clip = s.clip;  // events may replace the states
    if (!clip) return;
    // Taken before any event runs, to notice an event that switches state.
    unsigned generation = generation_;
    float t1 = time_ + dt * s.speed;
    // A time no arithmetic can follow (an infinite speed or step given in code) holds where
    // the state is rather than reaching the sampling as a NaN.
    if (!std::isfinite(t1)) t1 = time_;
    // A looping clip of length 0 has no pass to wrap, and dividing by its length would fail; it
    // goes on below, is posed once and finishes.
    if (s.loop && clip->length > 0) return advanceLooping(s, t1, generation);
    float t0 = time_;
    bool fromStart = passStart_;
    // The clock and the finished flag are settled before the events fire. An event may call
    // play(), and writing them afterwards would undo its reset; an event at the very end can also
    // restart its own state, because finished_ is already true.
    time_ = std::min(t1, clip->length);
    passStart_ = false;
    finished_ = time_ >= clip->length;
    applyPose(s, time_);
    fireEvents(*clip, t0, time_, fromStart, generation);
}

// Plays the rest of the current pass, any whole passes, then the start of the new one. With length
// 2, time_ at 1.5 and t1 at 2.3, there is one wrap: events after 1.5 up to 2 fire, then those from
// 0 to 0.3. `s` is not used once events start, as they may change the states.
void Animator::advanceLooping(const AnimatorState& s, float t1, unsigned generation) {
    std::shared_ptr<const AnimationClip> clip = s.clip;
    const float length = clip->length;
    float t0 = time_;
    bool fromStart = passStart_;
    passStart_ = false;
    // A stalled frame spanning many passes plays the events of a few, not of all of them.
    constexpr int kMaxWraps = 4;
    int wraps = clampToInt(std::floor(t1 / length), 0, kMaxWraps);
    // Taken from the full t1, not the capped wraps, so the pose stays in phase after a long stall.
    time_ = std::fmod(t1, length);
    applyPose(s, time_);
    for (int i = 0; i < wraps; ++i) {
        if (!fireEvents(*clip, t0, length, fromStart, generation)) return;
        t0 = 0;
        // A new pass includes its events at exactly 0.
        fromStart = true;
    }
    fireEvents(*clip, t0, time_, fromStart, generation);
}

void Animator::applyPose(const AnimatorState& s, float t) {
    const std::vector<Ref<GameObject>>& targets = targets_[current_];
    const std::vector<AnimationTrack>& tracks = s.clip->tracks;
    for (size_t i = 0; i < tracks.size() && i < targets.size(); ++i)
        if (GameObject* target = targets[i].get())
            applyKey(*target, tracks[i], tracks[i].sample(t));
}

// Fires the events after t0 up to and including t1; with fromStart, those at t0 as well. An event
// at 0.5 thus fires in the frame that ends at 0.5 and not again in the next. Returns false when
// the caller must stop.
bool Animator::fireEvents(const AnimationClip& clip, float t0, float t1, bool fromStart,
                          unsigned generation) {
    for (const AnimationEvent& e : clip.events) {
        if (e.time > t1) break;
        if (fromStart ? e.time < t0 : e.time <= t0) continue;
        sendEvent(gameObject(), e);
        // The event changed the state or removed this animator, so the remaining events no longer
        // apply.
        if (generation_ != generation || removed()) return false;
    }
    return true;
}

}  // namespace pw
