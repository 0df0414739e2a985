// The scene loader: a good file builds every object with its settings, references and
// prefabs; a faulty file builds nothing and names the file and the JSON pointer of each
// fault; no input, however broken, crashes it.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "TempAssets.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace {

// Serves as the assets folder of the engine and as the start of the paths passed to the loader.
// The messages expected below are built from it too, so both must spell the path the same way.
const std::string kLoaderDir = std::string(PW_TEST_FIXTURES) + "/loader";

// Globals, because the engine creates the probes and a test has no other hold on them. They
// outlive a test, so the fixture's constructor resets them.
int g_probesCreated = 0;
bool g_createdWhileLoading = false;

// A component with one setting of each kind the loader must handle, and one runtime field
// that a scene file may not set.
class LoaderProbe : public pw::Component {
    PW_COMPONENT(LoaderProbe)
public:
    void onCreate() override {
        ++g_probesCreated;
        // Sticky: once one probe is created while the engine is still loading, the flag stays true
        // whatever later probes see.
        g_createdWhileLoading = g_createdWhileLoading || pw::Engine::current().loading();
    }

    pw::Ref<pw::GameObject> target;
    pw::Ref<pw::SpriteRenderer> renderer;
    std::vector<pw::Ref<pw::GameObject>> list;
    int count = 0;
    float speed = 0;
    std::string label;
    bool flag = false;
    pw::Sprite picture;
    pw::AudioClip sound;
    // Registered below with field() and not setting(), so a scene file that names it gets the same
    // "unknown setting" fault as a misspelt key.
    pw::Ref<pw::GameObject> state;
};

PW_TYPE(LoaderProbe)

void LoaderProbe::describe(pw::TypeBuilder<LoaderProbe>& t) {
    // The strings are the keys a scene file uses, and the fixtures and expected fault messages
    // repeat them. Renaming one here turns good_scene.json into a faulty file.
    t.setting("target", &LoaderProbe::target)
        .setting("renderer", &LoaderProbe::renderer)
        .setting("list", &LoaderProbe::list)
        .setting("count", &LoaderProbe::count)
        .setting("speed", &LoaderProbe::speed)
        .setting("label", &LoaderProbe::label)
        .setting("flag", &LoaderProbe::flag)
        .setting("picture", &LoaderProbe::picture)
        .setting("sound", &LoaderProbe::sound)
        .field("state", &LoaderProbe::state);
}

pw::EngineConfig loaderConfig(std::vector<std::string>& logs) {
    pw::EngineConfig c;
    c.assetsDir = kLoaderDir;
    // Keeps a reference to logs, so the list must outlive the engine that is built from this
    // config.
    c.logSink = [&logs](const std::string& line) { logs.push_back(line); };
    return c;
}

// Each line starts on a new row, so the result can follow directly after a gtest message. An empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "\n  " + l;
    return out;
}

class SceneLoaderTest : public ::testing::Test {
protected:
    // The members, the engine among them, are already built when this body runs. What matters is
    // that the type is known before a test loads a file that names LoaderProbe.
    SceneLoaderTest() {
        pw::registerType<LoaderProbe>();
        g_probesCreated = 0;
        g_createdWhileLoading = false;
    }

    std::string fixture(const std::string& name) const { return kLoaderDir + "/" + name; }

    // Top-level objects in the engine's own order, which the tests on the good scene rely on when
    // they pick roots by index. Destroyed objects that are still listed are left out.
    std::vector<pw::GameObject*> roots() const {
        std::vector<pw::GameObject*> out;
        for (auto& o : engine.objects())
            if (!o->parent() && !o->destroyed()) out.push_back(o.get());
        return out;
    }

    int logsMentioning(const std::string& text) const {
        int n = 0;
        // Counts lines, not matches: a line with the text in it twice counts once.
        for (auto& l : logs) n += l.find(text) != std::string::npos;
        return n;
    }

    // Must stay above engine. Members are built in this order and destroyed in reverse, so the
    // list exists before the engine can log to it and is still there while the engine shuts down.
    std::vector<std::string> logs;
    pw::Engine engine{loaderConfig(logs)};
};

// ---- a good file ------------------------------------------------------------------------

class GoodSceneTest : public SceneLoaderTest {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use all[4] and
    // all[5] without checking the size again.
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(pw::SceneLoader::load(engine, fixture("good_scene.json"), errors))
            << joined(errors);
        EXPECT_TRUE(errors.empty()) << joined(errors);
        all = roots();
        ASSERT_EQ(all.size(), 7u);
    }

    // Null goes in and null comes out, here and in child(), so nested lookups such as
    // child(child(left, "Jar"), "Fruit") end in a null that a check can report when an outer step
    // finds nothing.
    static LoaderProbe* probe(pw::GameObject* o) {
        return o ? o->getComponent<LoaderProbe>() : nullptr;
    }
    static pw::GameObject* child(pw::GameObject* o, const std::string& name) {
        return o ? o->findChild(name) : nullptr;
    }

    // The seven root objects. Both shelf instances have the same name, so they are told apart by
    // position: all[4] is the left one, which has the overrides, and all[5] the right one without
    // them.
    std::vector<pw::GameObject*> all;
};

TEST_F(GoodSceneTest, ObjectsGetNamesTagsAndLocalTransforms) {
    pw::GameObject* cam = engine.find("Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->tag(), "MainCamera");
    EXPECT_EQ(cam->transform().localPosition(), (pw::Vec3{0, 0, -10}));
    ASSERT_NE(cam->getComponent<pw::Camera>(), nullptr);
    EXPECT_FLOAT_EQ(cam->getComponent<pw::Camera>()->orthographicSize(), 6);
    EXPECT_EQ(engine.mainCamera(), cam->getComponent<pw::Camera>());

    pw::GameObject* chef = engine.find("Chef");
    ASSERT_NE(chef, nullptr);
    EXPECT_EQ(chef->tag(), "Untagged");
    EXPECT_EQ(chef->transform().localPosition(), (pw::Vec3{1.5f, -2, 0}));
    EXPECT_FLOAT_EQ(chef->transform().localEulerAngles().z, 90);
    EXPECT_EQ(chef->transform().localScale(), (pw::Vec3{2, 3, 1}));

    pw::GameObject* hat = child(chef, "Hat");
    ASSERT_NE(hat, nullptr);
    // Hat's values are those relative to Chef, although Chef is moved, turned by 90 degrees and
    // scaled by (2, 3, 1). A loader that took the numbers as world values would give others here.
    EXPECT_EQ(hat->transform().localPosition(), (pw::Vec3{0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(hat->transform().localEulerAngles().z, 45);
}

TEST_F(GoodSceneTest, InactiveObjectsAndDisabledComponentsStaySo) {
    pw::GameObject* apron = child(engine.find("Chef"), "Apron");
    ASSERT_NE(apron, nullptr);
    EXPECT_FALSE(apron->activeSelf());
    ASSERT_NE(probe(apron), nullptr);
    EXPECT_FALSE(probe(apron)->enabled());
    // The probe on Chef is the control: being enabled is the default, and the apron's flag must
    // not spread to other components.
    EXPECT_TRUE(probe(engine.find("Chef"))->enabled());
}

TEST_F(GoodSceneTest, SettingsOfEveryKindAreRead) {
    LoaderProbe* p = probe(engine.find("Chef"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "hello");
    EXPECT_TRUE(p->flag);
    ASSERT_NE(p->picture.asset(), nullptr);
    EXPECT_EQ(p->picture.asset()->path, "sprites/basket.svg");
    EXPECT_TRUE(p->picture.drawable());
    EXPECT_FLOAT_EQ(p->picture.worldWidth(), 1.5f);
    EXPECT_FLOAT_EQ(p->picture.worldHeight(), 1.0f);
    // The name has neither folder nor extension, while the log line for the same clip names
    // sounds/missing_pop.wav.
    EXPECT_EQ(p->sound.name(), "missing_pop");

    pw::GameObject* basket = engine.find("Basket");
    ASSERT_NE(basket, nullptr);
    auto* r = basket->getComponent<pw::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sortingOrder(), 3);
    EXPECT_EQ(r->color(), (pw::Color{1, 0.5f, 0.25f, 1}));
    // The two sprites were read for different components on different objects, so they compare
    // equal only if the path leads both to the same asset.
    EXPECT_EQ(r->sprite(), p->picture) << "one asset per path";
    ASSERT_NE(basket->getComponent<pw::BoxCollider2D>(), nullptr);
    EXPECT_EQ(basket->getComponent<pw::BoxCollider2D>()->size(), (pw::Vec2{1, 2}));
}

TEST_F(GoodSceneTest, ComponentsComeInFileOrderAfterTheTransform) {
    std::vector<pw::Component*> comps = engine.find("Basket")->components().toVector();
    ASSERT_EQ(comps.size(), 3u);
    // The file never lists a Transform, and naming one is a fault, so the object brings its own as
    // the first component. The two from the file follow in the order written there.
    EXPECT_EQ(comps[0]->type().name, "Transform");
    EXPECT_EQ(comps[1]->type().name, "BoxCollider2D");
    EXPECT_EQ(comps[2]->type().name, "SpriteRenderer");
}

TEST_F(GoodSceneTest, ReferencesResolveForwardBackwardAndToComponents) {
    pw::GameObject* chef = engine.find("Chef");
    pw::GameObject* basket = engine.find("Basket");
    LoaderProbe* p = probe(chef);
    // Chef comes before Basket in the file, so this reference cannot be settled while Chef is
    // being read. It has to wait until the ids of the whole file are known.
    EXPECT_EQ(p->target.get(), basket) << "forward reference";
    // The setting is typed as a SpriteRenderer, so naming the object picks that component on it.
    // An object without one is a fault, which bad_component_ref.json covers.
    EXPECT_EQ(p->renderer.get(), basket->getComponent<pw::SpriteRenderer>());
    ASSERT_EQ(p->list.size(), 3u);
    EXPECT_EQ(p->list[0].get(), engine.find("Main Camera"));
    EXPECT_EQ(p->list[1].get(), basket);
    EXPECT_EQ(p->list[2].get(), child(chef, "Hat"));
    EXPECT_EQ(probe(child(chef, "Apron"))->target.get(), chef) << "backward reference";
}

TEST_F(GoodSceneTest, PrefabInstancesAreBuiltWithTheirOwnIds) {
    pw::GameObject* left = all[4];
    pw::GameObject* right = all[5];
    EXPECT_EQ(left->name(), "Shelf");
    EXPECT_EQ(right->name(), "Shelf");
    EXPECT_EQ(left->transform().localPosition(), (pw::Vec3{-3, 0, 0}));
    EXPECT_EQ(right->transform().localPosition(), (pw::Vec3{3, 0, 0}));

    // Inside a prefab, "shelf_top" is the prefab's own object, not the outer file's, and each
    // instance points at its own copy.
    for (pw::GameObject* shelf : {left, right}) {
        pw::GameObject* board = child(shelf, "Board");
        ASSERT_NE(board, nullptr);
        ASSERT_NE(probe(shelf), nullptr);
        EXPECT_EQ(probe(shelf)->label, "shelf");
        // Compared by pointer, since both shelves have children with the same names. A reference
        // bound to the other instance's copy would pass a comparison by name.
        EXPECT_EQ(probe(shelf)->target.get(), shelf->children()[0]);
        pw::GameObject* jar = child(shelf, "Jar");
        ASSERT_NE(jar, nullptr);
        EXPECT_EQ(jar->transform().localPosition(), (pw::Vec3{0, 2, 0}));
        ASSERT_NE(child(jar, "Fruit"), nullptr);
    }
    EXPECT_EQ(probe(child(right, "Board"))->target.get(), child(right, "Inner Shelf Top"));
    EXPECT_EQ(probe(child(right, "Board"))->count, 1);
}

TEST_F(GoodSceneTest, OverridesChangeOnlyTheirInstance) {
    pw::GameObject* left = all[4];
    pw::GameObject* right = all[5];
    EXPECT_NE(child(left, "Left Top"), nullptr);
    // The override renames the object, so the old name must be gone in the left shelf and still be
    // there in the right one. The right shelf serves as the control for the whole test.
    EXPECT_EQ(child(left, "Top"), nullptr);
    EXPECT_NE(child(right, "Top"), nullptr);

    pw::GameObject* leftFruit = child(child(left, "Jar"), "Fruit");
    pw::GameObject* rightFruit = child(child(right, "Jar"), "Fruit");
    EXPECT_FALSE(leftFruit->activeSelf());
    EXPECT_EQ(leftFruit->transform().localPosition(), (pw::Vec3{4, 5, 0}));
    EXPECT_TRUE(rightFruit->activeSelf());
    EXPECT_EQ(rightFruit->transform().localPosition(), (pw::Vec3{0, 0.5f, 0}));

    LoaderProbe* board = probe(child(left, "Board"));
    // An override is written in the outer file, so its references use that file's ids. The same id
    // written inside the prefab would be a fault, as prefabs/outer_ref.json shows.
    EXPECT_EQ(board->target.get(), engine.find("Basket")) << "set with an outer reference";
    EXPECT_EQ(board->count, 42);
    EXPECT_NE(child(left, "Board")->getComponent<pw::SpriteRenderer>(), nullptr);
    EXPECT_EQ(child(right, "Board")->getComponent<pw::SpriteRenderer>(), nullptr);

    pw::GameObject* extra = child(child(left, "Left Top"), "Extra");
    ASSERT_NE(extra, nullptr);
    // The object added by the override points at the Board of the very instance it was added to,
    // not at the one in the right shelf.
    EXPECT_EQ(probe(extra)->target.get(), child(left, "Board"));
    EXPECT_EQ(child(child(right, "Top"), "Extra"), nullptr);
}

TEST_F(GoodSceneTest, OuterFileReachesIntoInstancesByPath) {
    pw::GameObject* left = all[4];
    pw::GameObject* right = all[5];
    // Looks inward from the outer file, the opposite of the ban on prefabs looking out. Both
    // shelves hold a Fruit, so a reference must say which instance it means; this one has to reach
    // the right shelf's.
    LoaderProbe* p = probe(engine.find("Pointer To Prefab"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->target.get(), child(child(right, "Jar"), "Fruit"));
    ASSERT_EQ(p->list.size(), 3u);
    EXPECT_EQ(p->list[0].get(), child(left, "Left Top"));
    EXPECT_EQ(p->list[1].get(), right) << "an instance's id names its root object";
    EXPECT_EQ(p->list[2].get(), child(child(left, "Left Top"), "Extra"))
        << "children added by an override take ids of the outer file";
}

TEST_F(GoodSceneTest, HooksRunOnlyAfterTheCommit) {
    // Seven probes sit on active objects; the apron's object is inactive.
    EXPECT_EQ(g_probesCreated, 7);
    // While loading, references may not be set yet, so a hook that ran then could see half-built
    // objects.
    EXPECT_FALSE(g_createdWhileLoading);
}

TEST_F(GoodSceneTest, MissingPicturesAndSoundsAreLoggedOnceAndLoadAnyway) {
    // Exactly one line per missing asset: none would hide the problem, and one per use would flood
    // the log.
    EXPECT_EQ(logsMentioning("sprites/missing.svg"), 1) << joined(logs);
    EXPECT_EQ(logsMentioning("sounds/missing_pop.wav"), 1) << joined(logs);
    auto* r = engine.find("Pointer To Prefab")->getComponent<pw::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    // A missing picture is not the same as no picture: the sprite is not empty and keeps its path
    // as its name, but it cannot be drawn.
    EXPECT_FALSE(r->sprite().empty());
    EXPECT_FALSE(r->sprite().drawable());
    EXPECT_EQ(r->sprite().name(), "sprites/missing.svg");
}

// ---- faulty files: one fault each ---------------------------------------------------------

struct FaultCase {
    const char* file;    // the scene file loaded
    // Differs from file when the fault lies inside a prefab: loading bad_prefab_self.json blames
    // prefabs/self.json.
    const char* blamed;  // the file the message names
    // The JSON pointer of the value or key at fault, or "/" when the file as a whole is to blame,
    // as with unreadable or unparsable text.
    const char* pointer;
    const char* message;  // part of the text after the pointer
};

// gtest uses this to print the parameter of a failing case. Without it the struct would be shown
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const FaultCase& c) { return os << c.file; }

// The parameter interface is added on its own because SceneLoaderTest already derives from
// ::testing::Test. TestWithParam would bring in a second copy of that base.
class LoaderFaultTest : public SceneLoaderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoaderFaultTest, NamesFileAndPointerAndBuildsNothing) {
    const FaultCase& c = GetParam();
    // Put there before the load, so the checks at the end can tell "builds nothing" from "clears
    // the engine": a failed load must leave earlier objects alone.
    engine.createObject("Already Here");
    std::vector<std::string> errors;
    EXPECT_FALSE(pw::SceneLoader::load(engine, fixture(c.file), errors));

    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    std::string head = fixture(c.blamed) + ": " + c.pointer + ": ";
    // rfind with position 0 tries the start of the text alone, so this is a prefix check. The head
    // holds the whole pointer and the colon after it, so a pointer that goes on deeper does not
    // match.
    EXPECT_EQ(errors[0].rfind(head, 0), 0u) << errors[0] << "\nshould start with " << head;
    // The search starts after the head, because a word such as "cuont" is also part of the pointer
    // and would be found there whatever the message says.
    EXPECT_NE(errors[0].find(c.message, head.size()), std::string::npos)
        << errors[0] << "\nshould say " << c.message;

    ASSERT_EQ(engine.objects().size(), 1u);
    EXPECT_EQ(engine.objects()[0]->name(), "Already Here");
    // The hooks of the faulty file's probes must not have run either, not even for objects that
    // were fine in themselves.
    EXPECT_EQ(g_probesCreated, 0);
    EXPECT_FALSE(engine.loading());
}

// Each fixture holds a single fault, because the test wants exactly one error. For a cycle the
// blamed file is the one whose entry closes the circle: cycle_b.json includes cycle_a.json again,
// so the message points into cycle_b.json.
const FaultCase kFaults[] = {
    {"bad_malformed.json", "bad_malformed.json", "/", "parse error at line 3, column"},
    {"bad_empty.json", "bad_empty.json", "/", "parse error at line 1"},
    {"no_such_scene.json", "no_such_scene.json", "/", "cannot read the file"},
    {"bad_not_object.json", "bad_not_object.json", "/", "expected a JSON object"},
    {"bad_objects_not_array.json", "bad_objects_not_array.json", "/objects", "expected an array"},
    {"bad_entry_not_object.json", "bad_entry_not_object.json", "/objects/1", "expected an object"},
    {"bad_unknown_type.json", "bad_unknown_type.json", "/objects/0/components/1/type",
     "unknown component type \"PizzaOvenThatIsNot\""},
    {"bad_unknown_setting.json", "bad_unknown_setting.json", "/objects/0/components/0/cuont",
     "unknown setting \"cuont\" of LoaderProbe"},
    {"bad_runtime_field.json", "bad_runtime_field.json", "/objects/0/components/0/state",
     "unknown setting \"state\" of LoaderProbe"},
    {"bad_transform_component.json", "bad_transform_component.json", "/objects/0/components/0/type",
     "Transform is implicit"},
    {"bad_unknown_key.json", "bad_unknown_key.json", "/objects/0/posiiton",
     "unknown key \"posiiton\""},
    {"bad_duplicate_key.json", "bad_duplicate_key.json", "/objects/0/name",
     "duplicate key \"name\""},
    {"bad_wrong_type.json", "bad_wrong_type.json", "/objects/0/components/0/sortingOrder",
     "expected an integer"},
    {"bad_wrong_position.json", "bad_wrong_position.json", "/objects/0/position",
     "expected an array of 2 or 3 numbers"},
    {"bad_wrong_active.json", "bad_wrong_active.json", "/objects/0/active", "expected a boolean"},
    {"bad_unresolved_ref.json", "bad_unresolved_ref.json", "/objects/4/components/1/target",
     "no object with id \"basket2\""},
    {"bad_ref_in_list.json", "bad_ref_in_list.json", "/objects/1/components/0/list/1",
     "no object with id \"nope\""},
    {"bad_component_ref.json", "bad_component_ref.json", "/objects/1/components/0/renderer",
     "object \"Plain\" has no SpriteRenderer"},
    {"bad_ref_shape.json", "bad_ref_shape.json", "/objects/0/components/0/target",
     "expected a reference"},
    {"bad_duplicate_id.json", "bad_duplicate_id.json", "/objects/1/children/0/id",
     "duplicate id \"a\" (first at /objects/0/id)"},
    {"bad_missing_prefab.json", "bad_missing_prefab.json", "/objects/0/prefab",
     "missing prefab file \"prefabs/no_such_prefab.json\""},
    {"bad_prefab_malformed.json", "prefabs/malformed.json", "/", "parse error at line 3"},
    {"bad_override_target.json", "bad_override_target.json", "/objects/0/overrides/0/target",
     "no object with id \"nobody\" in prefab \"prefabs/shelf.json\""},
    {"bad_override_component.json", "bad_override_component.json",
     "/objects/0/overrides/0/component", "object \"Top\" has no Camera"},
    {"bad_override_ref.json", "bad_override_ref.json", "/objects/0/overrides/0/set/target",
     "no object with id \"basket2\""},
    {"bad_override_setting.json", "bad_override_setting.json", "/objects/0/overrides/0/set/cuont",
     "unknown setting \"cuont\" of LoaderProbe"},
    {"bad_prefab_cycle.json", "prefabs/cycle_b.json", "/objects/0/prefab",
     "prefab \"prefabs/cycle_a.json\" includes itself"},
    {"bad_prefab_self.json", "prefabs/self.json", "/objects/1/prefab",
     "prefab \"prefabs/self.json\" includes itself"},
    {"bad_prefab_inner_fault.json", "prefabs/inner_fault.json", "/objects/0/components/0/bogus",
     "unknown setting \"bogus\" of LoaderProbe"},
    {"bad_prefab_outer_ref.json", "prefabs/outer_ref.json", "/objects/0/components/0/target",
     "no object with id \"basket\""},
    {"bad_instance_key_multi_root.json", "bad_instance_key_multi_root.json", "/objects/0/position",
     "needs a prefab with one root object"},
};

INSTANTIATE_TEST_SUITE_P(OneFaultEach, LoaderFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             std::string n = info.param.file;
                             // gtest accepts just letters, digits and underscores in these names,
                             // and they must be unique. "bad_unknown_key.json" becomes
                             // "bad_unknown_key", so two scene files in the table may not differ
                             // in their extension alone.
                             n = n.substr(0, n.find('.'));
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(SceneLoaderTest, ReportsEveryFaultOfAFileInOneGo) {
    std::vector<std::string> errors;
    EXPECT_FALSE(pw::SceneLoader::load(engine, fixture("bad_many_faults.json"), errors));
    const std::string head = fixture("bad_many_faults.json") + ": ";
    // In no fixed order: the check looks for each line anywhere in the list. Object 2 has three
    // faults in one component, so a bad setting must not stop the loader from looking at the next
    // one.
    const char* expected[] = {
        "/objects/0/components/0/type: unknown component type \"NoSuchType\"",
        "/objects/1/id: duplicate id \"a\"",
        "/objects/2/components/0/cuont: unknown setting \"cuont\" of LoaderProbe",
        "/objects/2/components/0/target: no object with id \"ghost\"",
        "/objects/2/components/0/count: expected an integer",
        "/objects/3/prefab: missing prefab file",
        "/objects/4/overrides/0/target: no object with id \"nobody\"",
    };
    for (const char* e : expected) {
        bool found = false;
        // Compares the start of the line, which is why some entries can stop before the end of the
        // message.
        for (auto& line : errors) found = found || line.rfind(head + e, 0) == 0;
        EXPECT_TRUE(found) << "missing: " << e << joined(errors);
    }
    // Together with the loop this rules out extra lines, such as follow-up faults caused by the
    // first ones or the same fault reported twice.
    EXPECT_EQ(errors.size(), std::size(expected)) << joined(errors);
    EXPECT_TRUE(engine.objects().empty());
}

TEST_F(SceneLoaderTest, ErrorsAreAddedAfterThoseAlreadyInTheList) {
    // A caller can collect the faults of several files in one list, so the loader must neither
    // clear it nor take a list that is not empty for a failure of its own.
    std::vector<std::string> errors = {"an earlier line"};
    EXPECT_FALSE(pw::SceneLoader::load(engine, fixture("bad_unknown_key.json"), errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "an earlier line");
}

TEST_F(SceneLoaderTest, APrefabUsedTwiceReportsItsFaultOnce) {
    pw::testing::TempAssets tmp;
    // The scene lies in a temporary folder, but the prefab is found in the fixture folder, because
    // prefab paths start from the engine's assets folder and not from the scene file. The fault
    // belongs to the prefab, so two uses of it still give one line.
    std::string file = tmp.write("twice.json",
                                 R"({"objects": [{"prefab": "prefabs/inner_fault.json"},
                                                 {"prefab": "prefabs/inner_fault.json"}]})");
    std::vector<std::string> errors;
    EXPECT_FALSE(pw::SceneLoader::load(engine, file, errors));
    EXPECT_EQ(errors.size(), 1u) << joined(errors);
}

// ---- validation -----------------------------------------------------------------------------

TEST_F(SceneLoaderTest, ValidateChecksAFileAndKeepsNothing) {
    std::vector<std::string> errors;
    EXPECT_TRUE(pw::SceneLoader::validate(engine, fixture("good_scene.json"), errors))
        << joined(errors);
    EXPECT_TRUE(errors.empty());
    // The file is good, so objects could have been built. That there are none, and that no hook
    // ran, is what sets validate apart from load.
    EXPECT_TRUE(engine.objects().empty());
    EXPECT_EQ(g_probesCreated, 0);

    // The list is still empty at this point, so the one error counted next comes from this call.
    EXPECT_FALSE(pw::SceneLoader::validate(engine, fixture("bad_unresolved_ref.json"), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/objects/4/components/1/target: no object with id \"basket2\""),
              std::string::npos);
    EXPECT_TRUE(engine.objects().empty());
}

TEST_F(SceneLoaderTest, LoadingTheSameFileTwiceGivesTwoIndependentCopies) {
    std::vector<std::string> errors;
    ASSERT_TRUE(pw::SceneLoader::load(engine, fixture("good_scene.json"), errors));
    size_t once = engine.objects().size();
    ASSERT_TRUE(pw::SceneLoader::load(engine, fixture("good_scene.json"), errors))
        << joined(errors);
    // Ids count within one load. The second copy repeats all ids of the first, which inside a
    // single file would be a duplicate id fault, and adds just as many objects again.
    EXPECT_EQ(engine.objects().size(), 2 * once);
}

// ---- hostile input ----------------------------------------------------------------------------

std::string readFixture(const std::string& path) {
    // Binary mode, so that the positions at which the tests cut and change the text are bytes of
    // the file. A missing file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(SceneLoaderTest, RandomBytesAreRejectedWithoutACrash) {
    pw::testing::TempAssets tmp;
    // A fixed seed, and std::mt19937 gives the same numbers on all platforms, so the case number
    // in a failure message is enough to repeat it.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 300; ++i) {
        // 0 to 299 bytes, so an empty file can come up as well.
        std::string bytes(rng() % 300, '\0');
        for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
        std::string file = tmp.write("random.json", bytes);
        std::vector<std::string> errors;
        ASSERT_FALSE(pw::SceneLoader::load(engine, file, errors)) << "case " << i;
        ASSERT_FALSE(errors.empty());
        ASSERT_TRUE(engine.objects().empty());
    }
}

TEST_F(SceneLoaderTest, EveryTruncationOfAGoodFileIsRejected) {
    pw::testing::TempAssets tmp;
    std::string good = readFixture(fixture("good_scene.json"));
    while (!good.empty() && std::isspace(static_cast<unsigned char>(good.back()))) good.pop_back();
    // Guards against an empty or missing fixture, with which the loop below would run zero times
    // and the test would pass without checking anything.
    ASSERT_GT(good.size(), 100u);
    // Starts with the empty text and stops one byte short of the full one. Spaces at the end were
    // removed above because a cut that loses nothing else would still be a good file.
    for (size_t n = 0; n < good.size(); ++n) {
        std::string file = tmp.write("cut.json", good.substr(0, n));
        std::vector<std::string> errors;
        ASSERT_FALSE(pw::SceneLoader::load(engine, file, errors)) << "length " << n;
        ASSERT_EQ(errors.size(), 1u) << joined(errors);
        // The pointer is "/" for the whole file: cut text must fail in the parser, before the
        // objects in it are looked at.
        ASSERT_NE(errors[0].find(": /: "), std::string::npos) << errors[0];
        ASSERT_TRUE(engine.objects().empty());
    }
}

// Mutated good files and JSON token soup get past the parser into the builder; they may
// even be valid, so only "no crash, nothing kept" is asked of them.
TEST_F(SceneLoaderTest, MutatedFilesAndTokenSoupNeverCrashOrLeaveObjects) {
    pw::testing::TempAssets tmp;
    std::string good = readFixture(fixture("good_scene.json"));
    // Punctuation mixed with the loader's own keys, a real prefab path and one that leads into a
    // cycle, so that text that happens to parse goes on to the deeper checks.
    const char* tokens[] = {"{",
                            "}",
                            "[",
                            "]",
                            ":",
                            ",",
                            "\"objects\"",
                            "\"prefab\"",
                            "\"prefabs/shelf.json\"",
                            "\"prefabs/cycle_a.json\"",
                            "\"ref\"",
                            "\"id\"",
                            "\"a\"",
                            "\"components\"",
                            "\"children\"",
                            "\"type\"",
                            "\"LoaderProbe\"",
                            "\"list\"",
                            "\"target\"",
                            "\"overrides\"",
                            "null",
                            "true",
                            "1",
                            "-2.5",
                            "\"position\"",
                            "\"rotation\""};
    std::mt19937 rng(7);
    for (int i = 0; i < 600; ++i) {
        std::string text;
        if (i % 2 == 0) {
            text = good;
            // Even cases overwrite 1 to 4 characters of the good file and keep its length. The
            // string of replacements has 11 characters, so the modulus must change along with it.
            // Mostly these are characters that change the structure of JSON.
            for (unsigned k = 0, n = 1 + rng() % 4; k < n; ++k)
                text[rng() % text.size()] = "{}[]:,\"0a/ "[rng() % 11];
        } else {
            // Odd cases string together 0 to 59 tokens with nothing between them.
            for (unsigned k = 0, n = rng() % 60; k < n; ++k)
                text += tokens[rng() % std::size(tokens)];
        }
        std::string file = tmp.write("mutant.json", text);
        std::vector<std::string> errors;
        // validate rather than load, because a mutant that is still valid would leave its objects
        // in the engine and break the check for this case and those after it.
        bool ok = pw::SceneLoader::validate(engine, file, errors);
        ASSERT_EQ(ok, errors.empty()) << "case " << i;
        ASSERT_TRUE(engine.objects().empty()) << "case " << i;
        // The first ": " must be the one right before the pointer, so even for broken input a
        // message starts with the file and then a JSON pointer.
        for (auto& e : errors) ASSERT_EQ(e.find(": /"), e.find(": ")) << e;
    }
}

TEST_F(SceneLoaderTest, AbsurdNestingIsRejectedNotRecursedInto) {
    pw::testing::TempAssets tmp;
    // 100000 arrays inside one another, properly closed, so depth is the one thing wrong with the
    // syntax. A parser that called itself once per level could use up the stack, which no error
    // list can report.
    std::string file = tmp.write(
        "deep.json", "{\"objects\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    std::vector<std::string> errors;
    EXPECT_FALSE(pw::SceneLoader::load(engine, file, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
}

// ---- the JSON reader the assets share ----------------------------------------------------------

TEST(SceneLoaderJson, ReadsEveryKindOfValue) {
    pw::Value v;
    std::string err;
    ASSERT_TRUE(pw::SceneLoader::parseJson(
        R"({"b": true, "i": -3, "big": 18446744073709551615, "f": 0.25, "s": "pizza",
            "n": null, "a": [1, [2]], "o": {"k": "v"}})",
        v, err))
        << err;
    ASSERT_TRUE(v.isObject());
    EXPECT_TRUE(v.find("b")->asBool());
    EXPECT_EQ(v.find("i")->asInt(), -3);
    EXPECT_TRUE(v.find("big")->isNumber());
    // 18446744073709551615 is the largest unsigned 64-bit number, and a signed one ends at
    // 9223372036854775807. The value stays a number but must not claim to be an integer, or
    // asInt() would have nothing right to return.
    EXPECT_FALSE(v.find("big")->isInt()) << "too big for an int64";
    EXPECT_DOUBLE_EQ(v.find("f")->asNumber(), 0.25);
    EXPECT_EQ(v.find("s")->asString(), "pizza");
    EXPECT_TRUE(v.find("n")->isNull());
    ASSERT_EQ(v.find("a")->items().size(), 2u);
    EXPECT_EQ(v.find("a")->items()[1].items()[0].asInt(), 2);
    EXPECT_EQ(v.find("o")->find("k")->asString(), "v");
    // A container sorted by key would put "a" first. The order matters to the loader's messages
    // too, which name faults by where they stand.
    EXPECT_EQ(v.members()[0].first, "b") << "keys keep their file order";
}

TEST(SceneLoaderJson, MalformedTextGivesLineAndColumn) {
    pw::Value v;
    std::string err;
    // The colon after "b" is missing, so the parser trips on the third line. The text has line
    // ends in it so that a reader that counted plain offsets would fail.
    EXPECT_FALSE(pw::SceneLoader::parseJson("{\n  \"a\": 1,\n  \"b\" 2\n}", v, err));
    EXPECT_NE(err.find("line 3, column"), std::string::npos) << err;
    // The JSON library's own exception prefix must be stripped, since these messages are shown to
    // people who write scene files.
    EXPECT_EQ(err.find("[json.exception"), std::string::npos) << err;
}

}  // namespace
