'use strict';
// The page around the game: the program's settings (Module), the loading picture until the
// first whole frame, the hidden-tab and online state the program reads each frame, and the
// functions tests and tools call: window.pizzaTrace (with ?trace=1), window.pizzaLocate(name),
// window.pizzaAutoplay (the autoplay player's verdict), window.pizzaStartup (timings) and
// window.pizzaScreenOn (each time the program asked for the screen to be kept on or let go, with
// how many trace lines there were by then).
// Once the game shows, the page installs its service worker (sw.js: every file kept for playing
// offline) and asks for its storage to be kept (the consent and the grown-ups' settings must not
// go when the browser clears space). The screen is kept on while the program asks for it (while
// a level is played) and the page is in view.
window.PizzaWeb = window.PizzaWeb || {};

(function () {
    const params = new URLSearchParams(window.location.search);
    const on = (name) => params.has(name) && ['', '1', 'true', 'yes'].includes(params.get(name));
    if (on('trace')) window.pizzaTrace = [];
    window.pizzaStartup = {firstFrame: null};
    window.pizzaScreenOn = [];

    const canvas = document.getElementById('game');
    const loading = document.getElementById('loading');

    const page = {
        hides: 0,  // how many times the page has been hidden; the program restarts its clock

        trace(line) {
            (window.pizzaTrace = window.pizzaTrace || []).push(line);
        },

        // 0: offline, 1: the phone's mobile data, 2: a local network (or the browser won't say).
        reachability() {
            if (navigator.onLine === false) return 0;
            const c = navigator.connection;
            return c && c.type === 'cellular' ? 1 : 2;
        },

        firstFrameShown() {
            window.pizzaStartup.firstFrame = performance.now();
            document.body.classList.add('playing');
            // Once the frame is on the screen, so that none of this delays it: the sound's
            // context and its clips, and the service worker filling its cache.
            setTimeout(() => {
                PizzaWeb.sound.start();
                installWorker();
                keepStorage();
            }, 0);
        },

        keepScreenOn(on) {
            window.pizzaScreenOn.push({on, traceLines: (window.pizzaTrace || []).length});
            wake.want(on);
        },

        // Whether the screen is being kept on now, and whether the program asks for it.
        screenKeptOn: () => wake.held(),
        screenOnWanted: () => wake.wanted,

        autoplayFinished(exitCode, message) {
            window.pizzaAutoplay = {exitCode, message};
            console.log(`autoplay: finished with ${exitCode}${message ? ': ' + message : ''}`);
        },

        showFault(text) {
            loading.classList.add('fault');
            loading.querySelector('p').textContent = 'The game could not start. ' + text;
        },
    };
    PizzaWeb.page = page;

    // Without a secure page (https, or localhost) there is no service worker: the game plays
    // from the network as before.
    function installWorker() {
        if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
        // The browser looks for a new build (a changed sw.js) as it opens the page and now and
        // then; the new worker then replaces this build's cache (sw.js).
        navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`service worker: ${e.message}`));
    }

    function keepStorage() {
        window.pizzaStartup.storageKept = null;
        if (!navigator.storage || !navigator.storage.persist) return;
        navigator.storage.persist().then((kept) => { window.pizzaStartup.storageKept = kept; },
                                         () => { window.pizzaStartup.storageKept = false; });
    }

    // The screen stays on while the program wants it and the game is in view. The browser lets
    // a wake lock go when the page is hidden; it is let go here as well, at once, and taken again
    // when the page shows.
    const wake = {
        lock: null,
        wanted: false,
        asking: false,
        held() {
            return Boolean(this.lock && !this.lock.released);
        },
        want(on) {
            this.wanted = on;
            if (on) this.take();
            else this.letGo();
        },
        take() {
            if (!this.wanted || this.asking || this.held() || document.hidden) return;
            if (!navigator.wakeLock || !navigator.wakeLock.request) return;
            this.asking = true;
            navigator.wakeLock.request('screen').then((lock) => {
                this.asking = false;
                this.lock = lock;
                // Hidden, or no longer wanted, while the browser was deciding.
                if (document.hidden || !this.wanted) this.letGo();
            }, () => { this.asking = false; });
        },
        letGo() {
            if (this.held()) this.lock.release().catch(() => {});
            this.lock = null;
        },
    };

    // A long press anywhere (the covers too, not only the canvas) opens no menu.
    document.addEventListener('contextmenu', (e) => e.preventDefault());

    document.addEventListener('visibilitychange', () => {
        if (document.hidden) page.hides++;
        // The program stops stepping when it sees the page hidden, but a hidden tab gets no
        // animation frames to see it in: the sound is silenced here, at once.
        PizzaWeb.sound.setHidden(document.hidden);
        if (document.hidden) wake.letGo();
        else wake.take();
    });

    // The on-screen rectangle (CSS pixels) of the first active scene object of that name, or
    // null. The program answers in its own screen pixels (origin at the lower left of the
    // letterboxed view, y up); the painter knows where that view sits on the canvas.
    window.pizzaLocate = function (name) {
        if (!window.Module || !Module.calledRun) return null;
        const answer = Module.ccall('pw_web_locate', 'string', ['string'], [String(name)]);
        if (!answer) return null;
        const [x, y, w, h] = answer.split(' ').map(Number);
        const view = PizzaWeb.painter.view;
        const box = canvas.getBoundingClientRect();
        const scale = box.width / canvas.width;
        const left = box.left + (view.x + x) * scale;
        const top = box.top + (view.y + view.h - (y + h)) * scale;
        return {x: left, y: top, width: w * scale, height: h * scale};
    };

    window.Module = {
        canvas,
        // Where the start-up's time goes (the web benchmark shows it): the program compiled and
        // its data in place, main() about to run.
        onRuntimeInitialized: () => { window.pizzaStartup.main = performance.now(); },
        print: (text) => console.log(text),
        printErr: (text) => console.warn(text),
        onAbort: (what) => page.showFault(String(what)),
    };
    window.addEventListener('error', (e) => {
        if (!document.body.classList.contains('playing')) page.showFault(e.message || '');
    });
})();
