// Every number a scene, prefab or clip gives is checked at load against what its use can take:
// finite, and inside a range that makes sense on a child's screen. A number outside is one load
// fault naming the file and the JSON pointer of the number, and nothing of the file is built;
// the ends of each range still load.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempAssets.h"
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace {

// Streamed into failed assertions, so every fault of a load shows and not just a wrong count. Each
// line starts with a newline and two spaces; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "\n  " + l;
    return out;
}

// One object with one component whose settings are `settings` (JSON members).
std::string oneComponent(const std::string& type, const std::string& settings) {
    // `settings` is pasted right after the comma that follows the type, so it must hold at least
    // one JSON member and no comma at its end. The component is then the first of the first
    // object, which is why the cases' pointers start with /objects/0/components/0.
    return R"({"objects": [{"name": "thing", "components": [{"type": ")" + type + R"(", )" +
           settings + "}]}]}";
}

// The Animator gets a single state, and `state` supplies its members after the name and the clip,
// so a `speed` given here is found at /states/0/speed. The default clip is the one the Ranges
// fixture writes.
std::string withAnimator(const std::string& state, const std::string& clip = "clip.json") {
    return oneComponent("Animator",
                        R"("states": [{"name": "s", "clip": ")" + clip + R"(", )" + state + "}]");
}

struct OutOfRange {
    // Also becomes the test's name through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::string scene;
    // For a component's list setting the pointer goes down to the element, as in /size/1. For an
    // object's position, scale or rotation it stops at the member, and the element's index comes
    // in the message, as in "/0: expected a number".
    const char* pointer;  // below the scene file's name
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a case
// would be shown as the raw bytes of the struct.
void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.name; }

class Ranges : public ::testing::Test {
protected:
    // Runs before each test body, so an animator scene refers to a clip that is there and valid,
    // and the number under test is the one thing wrong. Keys are a time followed by a value: at 1
    // the rotation is 8.
    Ranges() {
        files.write("clip.json", R"({"length": 2, "tracks": [
            {"path": "", "property": "rotation", "keys": [[0, 0], [1, 8], [2, 0]]}]})");
    }
    pw::EngineConfig config() {
        pw::EngineConfig c;
        c.assetsDir = files.dir();
        c.logSink = [](const std::string&) {};
        return c;
    }
    // Must stay declared before `engine`: members are initialised in order of declaration, and
    // config() asks `files` for its folder while the engine is being made.
    pw::testing::TempAssets files;
    pw::Engine engine{config()};
};

// Adds GetParam() to the shared fixture. The tests that go through their own lists of cases use
// Ranges directly and take no parameter.
class SceneLoaderRange : public Ranges, public ::testing::WithParamInterface<OutOfRange> {};

// Uses load and not validate, so the check for an empty engine also shows that a refused file left
// no objects behind.
TEST_P(SceneLoaderRange, IsOneFaultAtTheNumbersPointer) {
    const OutOfRange& c = GetParam();
    std::string scene = files.write("scene.json", c.scene);
    std::vector<std::string> errors;
    EXPECT_FALSE(pw::SceneLoader::load(engine, scene, errors));
    // An ASSERT, because the lines below read errors[0]. Exactly one fault is also part of the
    // rule: a bad number must not set off further complaints.
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    // rfind with position 0 can only match at the very start, so this asks whether the line begins
    // with the file and the pointer, not whether they occur somewhere in it.
    EXPECT_EQ(errors[0].rfind(scene + ": " + c.pointer + ": ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
    EXPECT_TRUE(engine.objects().empty()) << "a faulty file builds nothing";
}

// Where withAnimator puts its only state. Faults inside a clip file are reported at this state's
// `clip`.
const char* kState = "/objects/0/components/0/states/0";

// The values lie outside their range in two ways. 1e39 is a fine double but beyond the largest
// float, about 3.4e38, and 4294967297 is 2^32 + 1, which would be 1 if cut to 32 bits. Others,
// such as a speed of 101 or a volume of 2, fit their type and break only the range.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SceneLoaderRange,
    ::testing::Values(
        // Became infinity as a float: fmod(inf, length) is NaN, and sampling read past the keys.
        OutOfRange{"AnAnimationSpeedPastFloat", withAnimator(R"("loop": true, "speed": 1e39)"),
                   "/objects/0/components/0/states/0/speed",
                   "expected a number from 0 to 100, got 1e+39"},
        OutOfRange{"AnAnimationSpeedAHundredAndOne", withAnimator(R"("speed": 101)"),
                   "/objects/0/components/0/states/0/speed", "from 0 to 100"},
        OutOfRange{"ACameraSizeOfAHundredth", oneComponent("Camera", R"("orthographicSize": 0.01)"),
                   "/objects/0/components/0/orthographicSize", "from 0.5 to 100, got 0.01"},
        OutOfRange{"ANegativeCameraSize", oneComponent("Camera", R"("orthographicSize": -5)"),
                   "/objects/0/components/0/orthographicSize", "from 0.5 to 100"},
        OutOfRange{"ASpriteSizePastFloat",
                   oneComponent("SpriteRenderer", R"("drawMode": "sliced", "size": [1e39, 1])"),
                   "/objects/0/components/0/size/0", "from 0 to 1000, got 1e+39"},
        OutOfRange{"ANegativeSpriteSize",
                   oneComponent("SpriteRenderer", R"("drawMode": "sliced", "size": [2, -1])"),
                   "/objects/0/components/0/size/1", "from 0 to 1000, got -1"},
        OutOfRange{"ASortingOrderPastInt",
                   oneComponent("SpriteRenderer", R"("sortingOrder": 4294967297)"),
                   "/objects/0/components/0/sortingOrder",
                   "expected a whole number from -32768 to 32767, got 4294967297"},
        OutOfRange{"AParticleCountOfAMillion",
                   oneComponent("ParticleSystem", R"("count": 1000000)"),
                   "/objects/0/components/0/count", "from 0 to 1000"},
        OutOfRange{"ANegativeParticleLifetime", oneComponent("ParticleSystem", R"("lifetime": -1)"),
                   "/objects/0/components/0/lifetime", "from 0 to 3600"},
        OutOfRange{"AParticleSpeedPastFloat",
                   oneComponent("ParticleSystem", R"("speed": [1, 1e300])"),
                   "/objects/0/components/0/speed/1", "from -1000 to 1000"},
        OutOfRange{"AFontSizeOfNothing", oneComponent("Text", R"("fontSize": 0)"),
                   "/objects/0/components/0/fontSize", "from 1 to 1000"},
        OutOfRange{"AVolumeAboveOne", oneComponent("AudioSource", R"("volume": 2)"),
                   "/objects/0/components/0/volume", "from 0 to 1"},
        OutOfRange{"AColliderSizePastFloat", oneComponent("BoxCollider2D", R"("size": [1, 1e39])"),
                   "/objects/0/components/0/size/1", "got 1e+39"},
        OutOfRange{"AReferenceResolutionOfNothing",
                   oneComponent("Canvas", R"("referenceResolution": [0, 1080])"),
                   "/objects/0/components/0/referenceResolution/0", "from 1 to 100000"},
        OutOfRange{"AFillAmountPastFloat", oneComponent("Image", R"("fillAmount": -1e39)"),
                   "/objects/0/components/0/fillAmount", "got -1e+39"},
        OutOfRange{"APositionPastFloat", R"({"objects": [{"name": "a", "position": [1e39, 0]}]})",
                   "/objects/0/position", "/0: expected a number from -1000000 to 1000000"},
        OutOfRange{"AScaleOfAMillion", R"({"objects": [{"name": "a", "scale": [1, 1e6]}]})",
                   "/objects/0/scale", "/1: expected a number from -1000 to 1000"},
        OutOfRange{"ARotationPastFloat", R"({"objects": [{"name": "a", "rotation": 1e39}]})",
                   "/objects/0/rotation", "got 1e+39"},
        OutOfRange{"ARotationOfThreePastFloat",
                   R"({"objects": [{"name": "a", "rotation": [0, 0, -1e39]}]})",
                   "/objects/0/rotation", "/2: expected a number"}),
    [](const ::testing::TestParamInfo<OutOfRange>& p) { return std::string(p.param.name); });

// The same for the numbers of a clip file, named inside the clip.
struct ClipCase {
    const char* name;
    const char* clip;
    // Starts with a colon because it is matched straight after the clip's file name, as in
    // "clip1.json: /length: expected a number from 0 to 3600".
    const char* fault;
};

TEST_F(Ranges, ClipNumbersOutsideTheirRangesAreFaultsOfTheState) {
    // A fault here has two places: the scene's pointer to the state's clip, then the clip's name
    // and the pointer inside it. The event case differs from the rest, as its limit is the clip's
    // own length, here 1, and not a fixed range.
    const ClipCase cases[] = {
        {"length", R"({"length": 1e39})", ": /length: expected a number from 0 to 3600"},
        {"key time", R"({"length": 1, "tracks": [{"property": "rotation", "keys": [[1e39, 0]]}]})",
         ": /tracks/0/keys/0: expected a number from 0 to 3600, got 1e+39"},
        {"key value", R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1e39]]}]})",
         ": /tracks/0/keys/0: expected a number from -1000000 to 1000000, got 1e+39"},
        {"event time", R"({"length": 1, "events": [{"time": 1e39, "function": "F"}]})",
         ": /events/0/time: outside the clip (0 to 1)"},
    };
    int n = 0;
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A clip file is read once a run: each case has its own.
        const std::string clip = "clip" + std::to_string(++n) + ".json";
        files.write(clip, c.clip);
        std::string scene = files.write("scene.json", withAnimator(R"("loop": true)", clip));
        std::vector<std::string> errors;
        EXPECT_FALSE(pw::SceneLoader::validate(engine, scene, errors));
        ASSERT_EQ(errors.size(), 1u) << joined(errors);
        EXPECT_EQ(errors[0].rfind(scene + ": " + kState + "/clip: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(clip + c.fault), std::string::npos) << errors[0];
    }
}

// The ends of the ranges are values a scene may use.
TEST_F(Ranges, TheEndsOfEachRangeLoad) {
    // One scene may hold several ends at once, such as a size of 1000 by 0 with the lowest sorting
    // order, since a single number refused would fail it. Both animator scenes can share the
    // fixture's clip because its contents stay the same.
    const std::string scenes[] = {
        withAnimator(R"("loop": true, "speed": 100)"),
        withAnimator(R"("speed": 0)"),
        oneComponent("Camera", R"("orthographicSize": 0.5)"),
        oneComponent("Camera", R"("orthographicSize": 100)"),
        oneComponent("SpriteRenderer",
                     R"("drawMode": "sliced", "size": [1000, 0], "sortingOrder": -32768)"),
        oneComponent("ParticleSystem",
                     R"("count": 1000, "lifetime": 3600, "speed": [-1000, 1000])"),
        oneComponent("Text", R"("fontSize": 1)"),
        R"({"objects": [{"name": "a", "position": [-1e6, 1e6], "scale": [-1000, 1000],
            "rotation": 1e6}]})",
    };
    for (const std::string& json : scenes) {
        SCOPED_TRACE(json);
        std::vector<std::string> errors;
        EXPECT_TRUE(pw::SceneLoader::validate(engine, files.write("scene.json", json), errors))
            << joined(errors);
    }
}

// The demo scene with its looping animator's speed set to 1e39: refused at load, where it
// once played and read past the clip's keys.
TEST(RangesOfTheDemo, TheDemoSceneWithAnInfiniteAnimationSpeedIsRefused) {
    std::ifstream in(std::string(PW_SOURCE_ASSETS) + "/demo/demo.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string demo = text.str();
    const std::string loop = R"("loop": true)";
    // Finds only the first looping state, and only with this exact spacing. The ASSERT stops the
    // test if the demo no longer has that text; replace() would throw on npos.
    size_t at = demo.find(loop);
    ASSERT_NE(at, std::string::npos);
    demo.replace(at, loop.size(), R"("loop": true, "speed": 1e39)");
    pw::registerGameTypes();
    pw::EngineConfig c;
    c.assetsDir = PW_SOURCE_ASSETS;
    c.logSink = [](const std::string&) {};
    pw::Engine demoEngine{std::move(c)};
    std::vector<std::string> errors;
    // The edited text is checked from memory under the name "demo.json", so the demo on disk stays
    // as it is, while the assets folder is still the real one for the files the scene refers to.
    EXPECT_FALSE(pw::SceneLoader::validateText(demoEngine, "demo.json", demo, errors));
    // The wiring check then finds no state for the default state: a second line at most.
    ASSERT_GE(errors.size(), 1u);
    // Only the tail of the pointer is compared, so the animator may move within the demo. The
    // looping state must stay the first of its animator, and the speed fault must be the first
    // line.
    EXPECT_NE(errors[0].find("/states/0/speed: expected a number from 0 to 100, got 1e+39"),
              std::string::npos)
        << errors[0];
}

}  // namespace
