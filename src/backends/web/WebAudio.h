// Sound output through the page's WebAudio (web/js/sound.js): each voice (one per audio
// source) has a player of its own, so a source that starts a new clip cuts off its previous
// one, and two sources never cut each other off. The browser fetches and decodes each clip by
// its address next to the page the first time it is wanted, and the page fetches the rest
// once the game is on screen.
#pragma once

#include <string>

#include "engine/Backend.h"

namespace pw::web {

class WebAudio : public AudioOut {
public:
    void play(int voice, const ClipAsset& clip, bool loop, float volume) override;
    void stop(int voice) override;
    // Follows the clip's length from its start (a looping clip plays until stopped), also
    // while the browser is still fetching it or waits for the first touch to allow sound.
    bool playing(int voice) const override;
    void pauseAll(bool paused) override;
    void releaseVoice(int voice) override;

    // Tells the page every clip under `assetsDir`/sounds, so it can fetch them all once the
    // game is on screen rather than each at its first use.
    static void announceClips(const std::string& assetsDir);
};

}  // namespace pw::web
