/*
 * Passes the engine's sound calls to the page's player, addressed by voice number. No playback
 * state is kept here: playing() asks the page each time. announceClips() stands apart from the
 * voices and only reports which clip files exist.
 */
#include "backends/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <set>

// clang-format off
EM_JS(void, pw_js_sound_play, (int voice, const char* path, int loop, float volume, float length), {
    PizzaWeb.sound.play(voice, UTF8ToString(path), !!loop, volume, length);
});
EM_JS(void, pw_js_sound_stop, (int voice), { PizzaWeb.sound.stop(voice); });
EM_JS(int, pw_js_sound_playing, (int voice), { return PizzaWeb.sound.playing(voice) ? 1 : 0; });
EM_JS(void, pw_js_sound_pause, (int paused), { PizzaWeb.sound.pauseAll(!!paused); });
EM_JS(void, pw_js_sound_release, (int voice), { PizzaWeb.sound.release(voice); });
EM_JS(void, pw_js_sound_announce, (const char* path), {
    PizzaWeb.sound.announce(UTF8ToString(path));
});
// clang-format on

namespace pw::web {

void WebAudio::play(int voice, const ClipAsset& clip, bool loop, float volume) {
    // A clip that did not load still silences the voice; otherwise the clip it played before would
    // run on.
    if (!clip.loaded) {  // the engine has logged the missing file
        pw_js_sound_stop(voice);
        return;
    }
    pw_js_sound_play(voice, clip.path.c_str(), loop ? 1 : 0, std::clamp(volume, 0.0f, 1.0f),
                     clip.length);
}

void WebAudio::stop(int voice) { pw_js_sound_stop(voice); }

bool WebAudio::playing(int voice) const { return pw_js_sound_playing(voice) != 0; }

void WebAudio::pauseAll(bool paused) { pw_js_sound_pause(paused ? 1 : 0); }

void WebAudio::releaseVoice(int voice) { pw_js_sound_release(voice); }

void WebAudio::announceClips(const std::string& assetsDir) {
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and nothing is announced.
    std::error_code ec;
    std::set<std::string> names;  // in a steady order, whatever the folder's
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir + "/sounds", ec))
        if (entry.path().extension() == ".wav") names.insert(entry.path().filename().string());
    for (const std::string& name : names) pw_js_sound_announce(("sounds/" + name).c_str());
}

}  // namespace pw::web
