// An animator driven by a fuzzed clip and state: {"clip": {...}, "loop": ..., "speed": ...,
// "steps": [seconds, ...], "rawSpeed": n}. The state is read as a scene's is (so its checks
// refuse what they must), and the same clip is also played by a state given in code with any
// speed at all, infinity and NaN included; both are advanced by every step, of any size or sign.
// Whatever the numbers, sampling stays on the clip's keys and the animated objects stay finite.
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/AnimationClip.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "platform/SpriteRenderer.h"

namespace {

pw::Engine& engine() {
    // Never destroyed: objects it holds at exit would outlive the tables they are kept in.
    static pw::Engine* e = [] {
        pw::EngineConfig c;
        c.assetsDir = PW_SOURCE_ASSETS;
        c.logSink = [](const std::string&) {};
        return new pw::Engine(std::move(c));
    }();
    return *e;
}

// Loading it clears what the input before made.
const std::string& emptyScene() {
    static const std::string path = [] {
        std::string p = "/tmp/pw-fuzz-animator-" + std::to_string(::getpid()) + ".json";
        std::ofstream(p, std::ios::trunc) << R"({"objects": []})";
        return p;
    }();
    return path;
}

// The clip of the input is the one data file there is.
class OneClip : public pw::LoadContext {
public:
    explicit OneClip(const pw::Value* clip) : clip_(clip) {}
    pw::GameObject* object(const std::string&) override { return nullptr; }
    pw::Sprite sprite(const std::string&) override { return {}; }
    pw::AudioClip clip(const std::string&) override { return {}; }
    const pw::Value* dataFile(const std::string&, std::string& err) override {
        if (!clip_) err = "no clip";
        return clip_;
    }

private:
    const pw::Value* clip_;
};

// A double as the float code would be handed: past the float range is infinity.
float asFloat(double d) {
    if (std::isnan(d)) return NAN;
    if (d > FLT_MAX) return INFINITY;
    if (d < -FLT_MAX) return -INFINITY;
    return static_cast<float>(d);
}

pw::GameObject* makeTargets() {
    pw::Engine& e = engine();
    pw::GameObject* root = e.createObject("root");
    root->addComponent<pw::SpriteRenderer>();
    for (const char* name : {"Blade", "Stream", "Leaf", "Leftover"})
        e.createObject(name, root)->addComponent<pw::SpriteRenderer>();
    return root;
}

void check(const pw::GameObject& o) {
    const pw::Vec3 p = o.transform().localPosition(), s = o.transform().localScale();
    // A key's values are finite (the clip's own checks); what the animator makes of them is too.
    if (!std::isfinite(p.x + p.y + p.z + s.x + s.y + s.z)) __builtin_trap();
}

void play(pw::Animator& a, const std::string& state, const pw::Value* steps) {
    a.play(state);
    if (!steps || !steps->isArray()) return;
    int n = 0;
    for (const pw::Value& step : steps->items()) {
        if (++n > 64) break;
        a.advance(step.isNumber() ? asFloat(step.asNumber()) : 1.0f / 60);
        if (!std::isfinite(a.stateTime())) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pw::Value v;
    std::string err;
    if (!pw::SceneLoader::parseJson(std::string(reinterpret_cast<const char*>(data), size), v,
                                    err) ||
        !v.isObject())
        return 0;
    pw::Engine& e = engine();
    e.loadSceneFile(emptyScene(), -1);
    pw::GameObject* root = makeTargets();
    auto* anim = root->addComponent<pw::Animator>();

    // The state as a scene file gives it.
    pw::Value states = pw::Value::array(), state = pw::Value::object();
    state.set("name", pw::Value::string("scene"));
    state.set("clip", pw::Value::string("fuzz.json"));
    for (const char* key : {"loop", "speed"})
        if (const pw::Value* x = v.find(key)) state.set(key, *x);
    states.push(std::move(state));
    OneClip ctx(v.find("clip"));
    const pw::FieldInfo* field = pw::typeInfo<pw::Animator>().field("states");
    const bool read = field->assign(*anim, states, ctx, err);

    // The same clip in a state given in code, at any speed.
    auto clip = std::make_shared<pw::AnimationClip>();
    if (const pw::Value* c = v.find("clip"); c && pw::AnimationClip::parse(*c, ctx, *clip, err)) {
        pw::AnimatorState raw;
        raw.name = "code";
        raw.clip = clip;
        const pw::Value* loop = v.find("loop");
        raw.loop = loop && loop->isBool() && loop->asBool();
        const pw::Value* speed = v.find("rawSpeed");
        raw.speed = speed && speed->isNumber() ? asFloat(speed->asNumber()) : 1;
        anim->addState(std::move(raw));
    }
    const pw::Value* steps = v.find("steps");
    if (read) play(*anim, "scene", steps);
    play(*anim, "code", steps);
    check(*root);
    for (const char* name : {"Blade", "Stream", "Leaf", "Leftover"}) check(*root->findChild(name));
    return 0;
}
