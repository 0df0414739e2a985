// A scene file is input anyone can write: whatever it holds, loading it ends, in bounded
// memory, with a load fault at worst. Prefabs used many times over cannot multiply without end,
// running out of memory is a fault like any other, only regular files of a bounded size are
// read, and a prefab path cannot leave the assets folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <new>

#include "TempAssets.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

// A component that cannot be made: the memory for it is not there.
class HungryProbe : public pw::Component {
    PW_COMPONENT(HungryProbe)
public:
    HungryProbe() { throw std::bad_alloc(); }
};

PW_TYPE(HungryProbe)

void HungryProbe::describe(pw::TypeBuilder<HungryProbe>&) {}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "\n  " + l;
    return out;
}

class SceneLoaderBoundsTest : public ::testing::Test {
protected:
    SceneLoaderBoundsTest() { pw::registerType<HungryProbe>(); }

    pw::EngineConfig config() {
        pw::EngineConfig c;
        c.assetsDir = files.dir();
        c.logSink = [](const std::string&) {};
        return c;
    }

    // Loads the file and expects it refused with exactly one fault, `where` and `what` in it,
    // and nothing of it left in the engine.
    void expectOneFault(const std::string& file, const std::string& where,
                        const std::string& what) {
        std::vector<std::string> errors;
        EXPECT_FALSE(pw::SceneLoader::load(engine, file, errors));
        ASSERT_EQ(errors.size(), 1u) << joined(errors);
        EXPECT_EQ(errors[0].rfind(where + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(what), std::string::npos) << errors[0];
        EXPECT_TRUE(engine.objects().empty()) << "a faulty file builds nothing";
        EXPECT_FALSE(engine.loading());
    }

    pw::testing::TempAssets files;
    pw::Engine engine{config()};
};

// Ten instances of the level below at each of seven levels: 10^7 objects from a few hundred
// bytes of files.
TEST_F(SceneLoaderBoundsTest, PrefabsExpandingPastTheCapAreOneFault) {
    files.write("prefabs/p0.json", R"({"objects": [{"name": "leaf"}]})");
    for (int level = 1; level <= 7; ++level) {
        std::string list;
        for (int i = 0; i < 10; ++i)
            list += std::string(i ? ", " : "") + R"({"prefab": "prefabs/p)" +
                    std::to_string(level - 1) + R"(.json"})";
        files.write("prefabs/p" + std::to_string(level) + ".json",
                    R"({"objects": [{"name": "node", "children": [)" + list + "]}]}");
    }
    std::string scene = files.write("bomb.json", R"({"objects": [{"prefab": "prefabs/p7.json"}]})");
    std::vector<std::string> errors;
    EXPECT_FALSE(pw::SceneLoader::load(engine, scene, errors));
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_NE(errors[0].find(": the scene expands to more than 100000 objects, components and "
                             "settings (in the prefab instance at " +
                             scene + ": /objects/0)"),
              std::string::npos)
        << errors[0];
    EXPECT_TRUE(engine.objects().empty());
    EXPECT_FALSE(engine.loading());
}

TEST_F(SceneLoaderBoundsTest, AFileJustUnderTheCapStillLoads) {
    // 100 instances of an object with 999 components that have no settings: 100,000.
    std::string comps, objects;
    for (int i = 0; i < 999; ++i) comps += std::string(i ? ", " : "") + R"({"type": "Camera"})";
    files.write("prefabs/wide.json", R"({"objects": [{"components": [)" + comps + "]}]}");
    for (int i = 0; i < 100; ++i)
        objects += std::string(i ? ", " : "") + R"({"prefab": "prefabs/wide.json"})";
    std::string scene = files.write("full.json", R"({"objects": [)" + objects + "]}");
    std::vector<std::string> errors;
    EXPECT_TRUE(pw::SceneLoader::validate(engine, scene, errors)) << joined(errors);
}

TEST_F(SceneLoaderBoundsTest, RunningOutOfMemoryWhileBuildingIsALoadFault) {
    std::string scene = files.write("hungry.json", R"({"objects": [
        {"name": "before", "children": [{"name": "kid"}]},
        {"name": "hungry", "components": [{"type": "HungryProbe"}]},
        {"name": "after"}]})");
    expectOneFault(scene, scene + ": /", "out of memory while building the objects");
}

// What sits under a scene's or prefab's name may be no file at all: it is refused at once,
// never blocked on (a FIFO) or read without end (a device).
TEST_F(SceneLoaderBoundsTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    fs::path dir = files.dir();
    ASSERT_EQ(::mkfifo((dir / "prefabs-fifo.json").c_str(), 0600), 0);
    fs::create_directories(dir / "prefabs");
    fs::create_symlink("/dev/zero", dir / "prefabs/zero.json");
    fs::create_symlink(dir / "prefabs-fifo.json", dir / "prefabs/fifo.json");
    { std::ofstream huge(dir / "prefabs/huge.json"); }
    fs::resize_file(dir / "prefabs/huge.json", 16 * 1024 * 1024 + 1);
    struct Case {
        const char* prefab;
        const char* fault;
    };
    const Case cases[] = {
        {"prefabs/zero.json", "not a regular file"},
        {"prefabs/fifo.json", "not a regular file"},
        {"prefabs/huge.json", "larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        std::string scene = files.write(
            "uses.json", std::string(R"({"objects": [{"prefab": ")") + c.prefab + R"("}]})");
        expectOneFault(scene, scene + ": /objects/0/prefab",
                       "cannot read prefab file \"" + std::string(c.prefab) + "\" (" +
                           (dir / c.prefab).string() + ": " + c.fault + ")");
    }
    expectOneFault((dir / "prefabs/zero.json").string(),
                   (dir / "prefabs/zero.json").string() + ": /", "cannot read the file (");
    expectOneFault((dir / "prefabs-fifo.json").string(),
                   (dir / "prefabs-fifo.json").string() + ": /", "not a regular file");
}

TEST_F(SceneLoaderBoundsTest, APrefabPathStaysInsideTheAssetsFolder) {
    files.write("prefabs/inside.json", R"({"objects": [{"name": "in"}]})");
    for (const char* path : {"/etc/passwd", "../outside.json", "prefabs/../../outside.json",
                             "prefabs/../prefabs/inside.json", ".."}) {
        SCOPED_TRACE(path);
        std::string scene = files.write(
            "uses.json", std::string(R"({"objects": [{"prefab": ")") + path + R"("}]})");
        expectOneFault(scene, scene + ": /objects/0/prefab",
                       "prefab path \"" + std::string(path) + "\" leaves the assets folder");
    }
    std::string scene =
        files.write("good.json", R"({"objects": [{"prefab": "./prefabs/inside.json"}]})");
    std::vector<std::string> errors;
    EXPECT_TRUE(pw::SceneLoader::validate(engine, scene, errors)) << joined(errors);
}

// The checks behind these faults look at each key once: a file of many keys is as quick to
// refuse as to read (bench/scene_loader.cpp measures it).
TEST_F(SceneLoaderBoundsTest, EveryRepeatedKeyAndEveryUnknownKeyIsNamedOnce) {
    std::string keys;
    for (int i = 0; i < 1000; ++i) keys += R"("name": "x", "k)" + std::to_string(i) + R"(": 1, )";
    const std::string scene = "keys.json";
    std::vector<std::string> errors;
    EXPECT_FALSE(pw::SceneLoader::validateText(
        engine, scene, R"({"objects": [{)" + keys + R"("tag": "t"}]})", errors));
    // One duplicate-key line for "name" (the same pointer every time), one unknown-key line
    // each for k0 ... k999.
    ASSERT_EQ(errors.size(), 1001u);
    EXPECT_EQ(errors[0], scene + ": /objects/0/name: duplicate key \"name\"");
    EXPECT_EQ(errors[1], scene + ": /objects/0/k0: unknown key \"k0\"");
    EXPECT_EQ(errors[1000], scene + ": /objects/0/k999: unknown key \"k999\"");
}

// Small objects are checked key against key, big ones through a set: a repeat is found either
// way, inside lists and nested settings too, and named by its pointer.
TEST_F(SceneLoaderBoundsTest, ARepeatedKeyIsFoundAtAnyDepth) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "a", "tag": "t", "name": "b"}]})", "/objects/0/name"},
        {R"({"objects": [{"name": "a"}, {"name": "b", "children": [{"name": "c", "tag": "t", "tag": "u"}]}]})",
         "/objects/1/children/0/tag"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(pw::SceneLoader::validateText(engine, "dup.json", c.text, errors)) << c.text;
        bool named = false;
        for (const std::string& e : errors)
            named = named || e.find(std::string("dup.json: ") + c.error + ": duplicate key") == 0;
        EXPECT_TRUE(named) << c.text << "\n" << joined(errors);
    }
}

}  // namespace
