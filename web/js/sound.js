'use strict';
// WebAudio for the program's voices (one per audio source): a clip started on a voice cuts off
// what that voice played. Clips are fetched by their address next to the page, none before the
// game's first frame is on screen (they would only slow it), and all of them soon after; the
// browser decodes them once there is an audio context. The program names each clip's WAV file;
// the page has it as an MP3 beside it (a sixth of the size), whose encoder delay is skipped, so
// a loop goes round without a gap and a short clip starts at once. Browsers allow sound only
// after a touch: the context is made on the first press (as iOS wants it, and making one costs a
// phone tens of milliseconds the first frame need not wait for), and a looping clip asked for
// before then (the music) starts at that moment.
window.PizzaWeb = window.PizzaWeb || {};

PizzaWeb.sound = (function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    let ctx = null;            // made at the first touch
    const clips = new Map();   // path -> {bytes, buffer, lead, failed}
    const voices = new Map();  // voice -> {path, loop, volume, length, since, node, done}
    const known = [];          // every clip of the game, fetched once the game shows
    let started = false, unlocked = false, paused = false, hidden = document.hidden;

    // The game's sound time: seconds that pass only while the game may sound, so a clip's
    // length is measured as the player hears it.
    let stoppedAt = performance.now() / 1000, stoppedFor = 0, stopped = hidden;
    const now = () => (stopped ? stoppedAt : performance.now() / 1000) - stoppedFor;

    // The silence an MP3 decoder puts before the sound, in seconds: the encoder's delay that
    // LAME notes in its header frame, plus the decoder's own 529 samples.
    function leadIn(bytes) {
        const b = new Uint8Array(bytes);
        let at = 0;
        // An ID3v2 tag first.
        if (b[0] === 0x49 && b[1] === 0x44 && b[2] === 0x33)
            at = 10 + ((b[6] << 21) | (b[7] << 14) | (b[8] << 7) | b[9]);
        if (b.length < at + 4 || b[at] !== 0xff || (b[at + 1] & 0xe0) !== 0xe0) return 0;
        const version = (b[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const rates = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]};
        const rate = (rates[version] || [])[(b[at + 2] >> 2) & 3];
        const text = String.fromCharCode(...b.subarray(at, Math.min(b.length, at + 400)));
        const lame = text.indexOf('LAME');
        if (!rate || lame < 0 || b.length < at + lame + 24) return 0;
        const d = at + lame + 21;
        return (((b[d] << 4) | (b[d + 1] >> 4)) + 529) / rate;
    }

    function failed(clip, path, e) {
        clip.failed = true;
        console.warn(`cannot play sound ${path}: ${e && e.message ? e.message : e}`);
    }

    function fetchClip(path) {
        let clip = clips.get(path);
        if (clip) return clip;
        clip = {bytes: null, buffer: null, lead: 0, failed: false};
        clips.set(path, clip);
        fetch('assets/' + path.replace(/\.wav$/, '.mp3'))
            .then((r) => {
                if (!r.ok) throw new Error(`HTTP ${r.status}`);
                return r.arrayBuffer();
            })
            .then((bytes) => {
                clip.bytes = bytes;
                decode(clip, path);
            })
            .catch((e) => failed(clip, path, e));
        return clip;
    }

    // Once both the clip's bytes and the context are there (the decoder takes the bytes).
    function decode(clip, path) {
        if (!ctx || !clip.bytes) return;
        const bytes = clip.bytes;
        clip.bytes = null;
        clip.lead = leadIn(bytes);
        new Promise((ok, fail) => ctx.decodeAudioData(bytes, ok, fail))
            .then((buffer) => {
                clip.buffer = buffer;
                voices.forEach(begin);
            })
            .catch((e) => failed(clip, path, e));
    }

    function makeContext() {
        if (ctx || !Context) return;
        try {
            ctx = new Context();
        } catch (e) {
            console.warn(`no sound: ${e.message}`);
            return;
        }
        clips.forEach(decode);
    }

    // Starts a voice's clip once everything it needs is there. A short clip that comes late
    // starts where it would be by now, so it still ends when the game expects it to.
    function begin(v) {
        if (!ctx || ctx.state !== 'running' || v.node || v.done || !started) return;
        const clip = fetchClip(v.path);
        if (!clip.buffer) return;
        // Some decoders (Safari's) cut the lead-in themselves: then the sound is no longer
        // than the clip.
        const buffer = clip.buffer;
        const skip = v.length > 0 && buffer.duration - v.length < clip.lead * 0.9 ? 0 : clip.lead;
        const length = v.length > 0 ? Math.min(v.length, buffer.duration - skip) : buffer.duration - skip;
        let offset = 0;
        if (!v.loop) {
            offset = now() - v.since;
            if (offset >= length) {
                v.done = true;
                return;
            }
            if (offset < 0.05) offset = 0;
        }
        const node = ctx.createBufferSource();
        node.buffer = buffer;
        node.loop = v.loop;
        if (v.loop) {
            node.loopStart = skip;
            node.loopEnd = skip + length;
        }
        const gain = ctx.createGain();
        gain.gain.value = v.volume;
        node.connect(gain).connect(ctx.destination);
        node.onended = () => { v.done = !v.loop; };
        if (v.loop) node.start(0, skip);
        else node.start(0, skip + offset, length - offset);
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
        state: () => (ctx ? ctx.state : Context ? 'suspended' : 'none'),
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
            makeContext();
            update();
        },
        // The clips the game has; they are fetched once it is on screen.
        announce(path) {
            known.push(path);
            if (started && Context) fetchClip(path);
        },
        start() {
            if (started) return;
            started = true;
            if (!Context) return;
            voices.forEach((v) => fetchClip(v.path));
            known.forEach(fetchClip);
            voices.forEach(begin);
        },
    };
})();
