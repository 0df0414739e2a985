// An animation clip file of any bytes: parsed as JSON, then read as a clip; a clip that reads
// is sampled across its length and past both ends.
#include <cstdint>
#include <string>

#include "engine/AnimationClip.h"
#include "engine/SceneLoader.h"

namespace {

// A scene with nothing in it: no objects, pictures, sounds or other files to point at.
class Nothing : public pw::LoadContext {
public:
    pw::GameObject* object(const std::string&) override { return nullptr; }
    pw::Sprite sprite(const std::string&) override { return {}; }
    pw::AudioClip clip(const std::string&) override { return {}; }
    const pw::Value* dataFile(const std::string&, std::string& err) override {
        err = "no files here";
        return nullptr;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pw::Value v;
    std::string err;
    if (!pw::SceneLoader::parseJson(std::string(reinterpret_cast<const char*>(data), size), v, err))
        return 0;
    Nothing ctx;
    pw::AnimationClip clip;
    if (!pw::AnimationClip::parse(v, ctx, clip, err)) return 0;
    for (const pw::AnimationTrack& track : clip.tracks)
        for (float t : {-1.0f, 0.0f, clip.length / 2, clip.length, clip.length + 1})
            track.sample(t);
    return 0;
}
