'use strict';
// WebAudio for the program's voices (one per audio source): a clip started on a voice cuts off
// what that voice played. Clips are fetched by their address next to the page and decoded by
// the browser, none before the game's first frame is on screen (they would only slow it), and
// all of them soon after. Browsers allow sound only after a touch: the context is resumed on
// the first press, and a looping clip asked for before then (the music) starts at that moment.
window.PizzaWeb = window.PizzaWeb || {};

PizzaWeb.sound = (function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    let ctx = null;
    try {
        ctx = Context ? new Context() : null;
    } catch (e) {
        console.warn(`no sound: ${e.message}`);
    }
    const clips = new Map();   // path -> {buffer, failed}
    const voices = new Map();  // voice -> {path, loop, volume, length, since, node, done}
    const known = [];          // every clip of the game, fetched once the game shows
    let started = false, unlocked = false, paused = false, hidden = document.hidden;

    // The game's sound time: seconds that pass only while the game may sound, so a clip's
    // length is measured as the player hears it.
    let stoppedAt = performance.now() / 1000, stoppedFor = 0, stopped = hidden;
    const now = () => (stopped ? stoppedAt : performance.now() / 1000) - stoppedFor;

    function fetchClip(path) {
        let clip = clips.get(path);
        if (clip) return clip;
        clip = {buffer: null, failed: false};
        clips.set(path, clip);
        fetch('assets/' + path)
            .then((r) => {
                if (!r.ok) throw new Error(`HTTP ${r.status}`);
                return r.arrayBuffer();
            })
            .then((bytes) => new Promise((ok, fail) => ctx.decodeAudioData(bytes, ok, fail)))
            .then((buffer) => {
                clip.buffer = buffer;
                voices.forEach(begin);
            })
            .catch((e) => {
                clip.failed = true;
                console.warn(`cannot play sound ${path}: ${e && e.message ? e.message : e}`);
            });
        return clip;
    }

    // Starts a voice's clip once everything it needs is there. A short clip that comes late
    // starts where it would be by now, so it still ends when the game expects it to.
    function begin(v) {
        if (!ctx || ctx.state !== 'running' || v.node || v.done || !started) return;
        const clip = fetchClip(v.path);
        if (!clip.buffer) return;
        let offset = 0;
        if (!v.loop) {
            offset = now() - v.since;
            if (offset >= clip.buffer.duration) {
                v.done = true;
                return;
            }
            if (offset < 0.05) offset = 0;
        }
        const node = ctx.createBufferSource();
        node.buffer = clip.buffer;
        node.loop = v.loop;
        const gain = ctx.createGain();
        gain.gain.value = v.volume;
        node.connect(gain).connect(ctx.destination);
        node.onended = () => { v.done = !v.loop; };
        node.start(0, offset);
        v.node = node;
    }

    function silence(v) {
        if (!v.node) return;
        try {
            v.node.stop();
        } catch (_) { /* never started */ }
        v.node.disconnect();
        v.node = null;
    }

    function update() {
        const quiet = paused || hidden;
        if (quiet !== stopped) {
            const t = performance.now() / 1000;
            if (quiet) stoppedAt = t;
            else stoppedFor += t - stoppedAt;
            stopped = quiet;
        }
        if (!ctx) return;
        if (quiet) {
            ctx.suspend();
        } else if (unlocked) {
            ctx.resume().then(() => voices.forEach(begin));
        }
    }

    return {
        // 'running', 'suspended' (waiting for a touch, or muted), or 'none' without WebAudio.
        state: () => (ctx ? ctx.state : 'none'),
        play(voice, path, loop, volume, length) {
            this.stop(voice);
            const v = {path, loop, volume, length, since: now(), node: null, done: false};
            voices.set(voice, v);
            if (started) fetchClip(path);
            begin(v);
        },
        stop(voice) {
            const v = voices.get(voice);
            if (v) silence(v);
            voices.delete(voice);
        },
        release(voice) {
            this.stop(voice);
        },
        // By the clip's length, not by what the browser has managed so far: the game's
        // timing is the same whether or not the sound could start yet.
        playing(voice) {
            const v = voices.get(voice);
            if (!v) return false;
            return v.loop || now() - v.since < v.length;
        },
        pauseAll(on) {
            paused = on;
            update();
        },
        setHidden(on) {
            hidden = on;
            update();
        },
        // Called from a press or release: the moment browsers allow sound to start.
        unlock() {
            unlocked = true;
            update();
        },
        // The clips the game has; they are fetched once it is on screen.
        announce(path) {
            known.push(path);
        },
        start() {
            if (started) return;
            started = true;
            if (!ctx) return;
            voices.forEach((v) => fetchClip(v.path));
            known.forEach(fetchClip);
            voices.forEach(begin);
        },
    };
})();
