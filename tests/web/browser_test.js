#!/usr/bin/env node
// The web build in a real browser: a phone-sized landscape page in headless Chromium, touched
// through CDP touch events as a finger would. It accepts the consent panel (answering the
// parental gate as a grown-up), presses play and reaches the dish selection, turns a page with
// a swipe and opens a dish with a wobbling tap, looks at screenshots of the menu (at four screen
// shapes, from a tablet's 4:3 to a wide phone's 2.2:1, none with bars or bare edges), comes back
// to find the consent remembered, lets the autoplay player reach the selection by itself, at ?hz=60 with the
// desktop's trace, and lets it play a whole level back to the selection with the network off
// after one visit. It checks what makes it a phone's app: the large files arrive compressed,
// Chromium finds it installable, a new build's service worker replaces the old cache, the screen
// stays on while a level is played, and nothing pulls, zooms, selects or opens a menu. Installed
// through DevTools and started from its icon with the network off, the shop plays by touch.
//   node browser_test.js <site folder> [folder for the screenshot]
// Ends with "N passed, N failed"; exits 1 when any check failed.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve} = require('../../web/tools/serve.js');
const {writeWorker} = require('../../web/tools/precache.js');
const {compressSite} = require('../../web/tools/compress.js');
const {launchChromium, launchWithProfile, PHONE_LANDSCAPE} = require('./lib/browser.js');
const {decodePng} = require('./lib/png.js');

const [site, outDir] = process.argv.slice(2);
const START_TIMEOUT = 30000;
const STEP_TIMEOUT = 15000;

const {checkList, expect} = require('./lib/checks.js');

const {check, runChecks} = checkList();

// One finger down at a point (CSS pixels), held for a few frames, lifted.
async function tap(session, page, at) {
    const point = {x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1};
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
    await page.waitForTimeout(150);  // the press and the release land in different frames
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

// One finger down at the first point, moved through the others a frame or so apart, lifted.
async function touchPath(session, page, points) {
    const finger = (at) => ({x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1});
    await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [finger(points[0])]});
    for (const at of points.slice(1)) {
        await page.waitForTimeout(20);
        await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [finger(at)]});
    }
    await page.waitForTimeout(20);
    await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

// The test phone is a 6.1-inch one held sideways: the 390 CSS pixels of the picture's height
// are about 65 mm, so a millimetre is 6 CSS pixels.
const MM = 390 / 64.8;

const centre = (r) => ({x: r.x + r.width / 2, y: r.y + r.height / 2});

// Every text the page draws, with where (CSS pixels), the newest last: what a grown-up reads
// on the screen. Installed before the page's own scripts run.
function recordDrawnTexts() {
    // And every picture handed over from the data package (as a Blob URL).
    window.packagedPictures = 0;
    const blobUrl = URL.createObjectURL;
    URL.createObjectURL = function (blob) {
        if (blob && blob.type === 'image/svg+xml') window.packagedPictures++;
        return blobUrl.call(URL, blob);
    };
    window.drawnTexts = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
        const r = this.canvas.getBoundingClientRect();
        const k = r.width / this.canvas.width;
        window.drawnTexts.push({text: String(text), x: r.left + x * k, y: r.top + y * k});
        if (window.drawnTexts.length > 2000) window.drawnTexts.splice(0, 1000);
        return fillText.call(this, text, x, y, ...rest);
    };
}

// A grown-up answers the parental gate on the screen: reads the question written in words
// ("What is seven times six, plus three hundred?") and touches the keys of its three digits.
async function answerGate(session, page) {
    const words = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
    const question = /What is (\w+) times (\w+), plus (\w+) hundred\?/;
    await page.waitForFunction((q) => window.drawnTexts.some((t) => new RegExp(q).test(t.text)),
                               question.source, {timeout: STEP_TIMEOUT});
    const drawn = await page.evaluate(() => window.drawnTexts);
    const asked = drawn.filter((t) => question.test(t.text)).pop().text.match(question);
    const answer = words.indexOf(asked[1]) * words.indexOf(asked[2]) + 100 * words.indexOf(asked[3]);
    for (const digit of String(answer)) {
        const key = drawn.filter((t) => t.text === digit).pop();
        expect(key, `no key ${digit} on the gate`);
        await tap(session, page, key);
        await page.waitForTimeout(100);
    }
}

async function located(page, name) {
    const r = await page.evaluate((n) => window.pizzaLocate(n), name);
    expect(r, `pizzaLocate("${name}") found nothing`);
    const {width, height} = PHONE_LANDSCAPE.viewport;
    const c = centre(r);
    expect(r.width > 0 && r.height > 0 && c.x > 0 && c.y > 0 && c.x < width && c.y < height,
           `"${name}" is not on screen: ${JSON.stringify(r)}`);
    return r;
}

const traceHas = (page, pattern) =>
    page.waitForFunction((p) => (window.pizzaTrace || []).some((l) => new RegExp(p).test(l)),
                         pattern.source, {timeout: STEP_TIMEOUT});

async function open(browser, query, url = state.url) {
    const context = await browser.newContext(PHONE_LANDSCAPE);
    await context.grantPermissions(['screen-wake-lock']);
    const page = await context.newPage();
    await page.addInitScript(recordDrawnTexts);
    const faults = [];
    page.on('pageerror', (e) => faults.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') faults.push(m.text()); });
    await page.goto(url + query);
    await page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                               null, {timeout: START_TIMEOUT});
    return {context, page, faults, session: await context.newCDPSession(page)};
}

// Waits until the service worker has every file and answers the page's requests.
async function workerReady(page) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, {timeout: STEP_TIMEOUT});
}

// The game's first visit in a browser with a profile: its first frame drawn and its service
// worker holding every file.
async function firstVisit(context) {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(state.url);
    await page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                               null, {timeout: START_TIMEOUT});
    await workerReady(page);
    return page;
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// Makes the page look hidden (or visible) to its scripts, as a phone's lock button would.
const setHidden = (page, hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', {value: h, configurable: true});
    Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible',
                                                        configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// Shares of the screenshot: how many colours it has, and the pixels at the middle of each edge,
// at the corners and in the middle (black where a bar or a bare edge would be).
function lookAt(png) {
    const {width, height, channels, pixels} = decodePng(png);
    const colours = new Map();
    for (let i = 0; i < pixels.length; i += channels * 7) {
        const key = (pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3);
        colours.set(key, (colours.get(key) || 0) + 1);
    }
    const samples = Math.ceil(pixels.length / (channels * 7));
    const at = (x, y) => Array.from(pixels.subarray((y * width + x) * channels, (y * width + x) * channels + 3));
    return {
        colours: colours.size,
        largestShare: Math.max(...colours.values()) / samples,
        edges: [at(1, height >> 1), at(width - 2, height >> 1), at(width >> 1, 1),
                at(width >> 1, height - 2), at(1, 1), at(width - 2, 1), at(1, height - 2),
                at(width - 2, height - 2)],
        middle: at(width >> 1, height >> 1),
    };
}

const state = {};

check('the page shows its first frame and takes the loading picture away', async () => {
    Object.assign(state, await open(state.browser, '?trace=1'));
    const cover = await state.page.evaluate(
        () => getComputedStyle(document.getElementById('loading')).display);
    expect(cover === 'none', `the loading picture still shows (display: ${cover})`);
    state.soundBeforeTouch = await state.page.evaluate(() => PizzaWeb.sound.state());
    state.screenOnAtMenu = await state.page.evaluate(() => PizzaWeb.page.screenOnWanted());
});

// The menu's pictures are read as one file from the start, while the program downloads, so its
// first frame does not wait for the browser to read them from the package.
check('the menu\'s pictures come in one file of their own, none from the data package', async () => {
    const {listed, parts, fetched, packaged} = await state.page.evaluate(() => ({
        listed: PizzaWeb.firstPictures,
        parts: Object.keys(PizzaWeb.firstSheet.parts),
        fetched: performance.getEntriesByType('resource').map((r) => new URL(r.name).pathname),
        packaged: window.packagedPictures,
    }));
    for (const want of ['sprites/menu/menu_bg.svg', 'sprites/menu/note_panel.svg', 'sprites/btn_play.svg']) {
        expect(listed.includes(want), `${want} is not among the first pictures: ${listed}`);
    }
    const missing = listed.filter((p) => !parts.includes(p));
    expect(missing.length === 0, `not in the sheet: ${missing}`);
    expect(fetched.includes('/assets/first-pictures.svg'), 'the sheet was not fetched');
    const alone = listed.filter((p) => fetched.includes('/assets/' + p));
    expect(alone.length === 0, `fetched on their own besides: ${alone}`);
    expect(packaged === 0, `${packaged} of the menu's pictures came from the package`);
});

check('the trace starts with scene 0', async () => {
    const first = await state.page.evaluate(() => window.pizzaTrace[0]);
    expect(first === '0 scene 0', `the first trace line is ${JSON.stringify(first)}`);
});

check('the program, its data and its scripts arrive compressed', async () => {
    const sizes = await state.page.evaluate(() => performance.getEntriesByType('resource')
        .map((r) => [new URL(r.name).pathname, r.encodedBodySize, r.decodedBodySize]));
    for (const file of ['/pizza.wasm', '/pizza.data', '/pizza.js', '/js/painter.js']) {
        const entry = sizes.find(([name]) => name === file);
        expect(entry, `${file} was not fetched`);
        const [, sent, size] = entry;
        expect(sent > 0 && sent < size / 2, `${file}: ${sent} bytes sent for ${size}`);
    }
});

check('the canvas draws at the device pixel ratio', async () => {
    const size = await state.page.evaluate(() => {
        const c = document.getElementById('game');
        return [c.width, c.height];
    });
    const {viewport: v, deviceScaleFactor: dpr} = PHONE_LANDSCAPE;
    expect(size[0] === v.width * dpr && size[1] === v.height * dpr,
           `backing store ${size.join(' x ')}, wanted ${v.width * dpr} x ${v.height * dpr}`);
});

check('a screenshot of the menu is not blank, and fills the screen', async () => {
    await state.page.waitForTimeout(500);  // past the buttons' first pulse
    const png = await state.page.screenshot();
    if (outDir) {
        fs.mkdirSync(outDir, {recursive: true});
        fs.writeFileSync(path.join(outDir, 'menu.png'), png);
    }
    const look = lookAt(png);
    expect(look.colours >= 24, `only ${look.colours} colours on screen`);
    expect(look.largestShare < 0.6, `one colour covers ${Math.round(look.largestShare * 100)} %`);
    expect(look.edges.every((p) => p.some((c) => c > 0)), `black at the edges: ${look.edges}`);
    expect(look.middle.some((c) => c > 0), 'the middle of the picture is black');
});

// Tablets, a 16:9 screen, phones and the widest phones, held sideways: the picture reaches every
// edge and corner, and the consent panel's button is on screen.
const SHAPES = [['4:3', 1024, 768], ['16:9', 844, 475], ['19.5:9', 844, 390], ['2.2:1', 858, 390]];

check('the menu fills every screen shape from 4:3 to 2.2:1', async () => {
    for (const [name, width, height] of SHAPES) {
        const context = await state.browser.newContext(
            Object.assign({}, PHONE_LANDSCAPE, {viewport: {width, height}}));
        try {
            const page = await context.newPage();
            await page.goto(state.url + '?seed=1');
            await page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                                       null, {timeout: START_TIMEOUT});
            await page.waitForTimeout(500);
            const png = await page.screenshot();
            if (outDir) {
                fs.mkdirSync(outDir, {recursive: true});
                fs.writeFileSync(path.join(outDir, `menu-${name.replace(':', 'x')}.png`), png);
            }
            const look = lookAt(png);
            expect(look.edges.every((p) => p.some((c) => c > 0)),
                   `${name}: black at the edges: ${look.edges}`);
            const accept = await page.evaluate(() => window.pizzaLocate('AcceptButton'));
            expect(accept && accept.x >= 0 && accept.x + accept.width <= width &&
                   accept.y >= 0 && accept.y + accept.height <= height,
                   `${name}: the consent button is not on screen: ${JSON.stringify(accept)}`);
        } finally {
            await context.close();
        }
    }
});

check('nothing pulls to refresh, opens a menu on a long press or zooms on a double tap', async () => {
    const page = state.page;
    // The page's scrollers, the document and the body, and where a finger lands.
    const styles = await page.evaluate(() => [document.documentElement, document.body].map((e) => {
        const c = getComputedStyle(e);
        return [c.overscrollBehaviorY, c.touchAction];
    }).concat([['none', getComputedStyle(document.getElementById('game')).touchAction]]));
    expect(styles.every(([overscroll]) => overscroll === 'none'),
           `overscroll-behavior: ${JSON.stringify(styles)}`);
    expect(styles.every(([, touch]) => touch === 'none'), `touch-action: ${JSON.stringify(styles)}`);
    const menus = await page.evaluate(() => ['game', 'loading', 'turn'].map((id) => {
        const e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
        document.getElementById(id).dispatchEvent(e);
        return e.defaultPrevented;
    }));
    expect(menus.every(Boolean), `a long press opens a menu (game, loading, turn: ${menus})`);
    // Two quick taps on the consent panel's text, where a tap does nothing.
    const title = await page.evaluate(
        () => window.drawnTexts.filter((t) => t.text === 'For grown-ups').pop());
    expect(title, 'no "For grown-ups" drawn');
    for (let i = 0; i < 2; i++) {
        await state.session.send('Input.dispatchTouchEvent', {type: 'touchStart',
            touchPoints: [{x: title.x, y: title.y, id: 1, radiusX: 4, radiusY: 4, force: 1}]});
        await page.waitForTimeout(40);
        await state.session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await page.waitForTimeout(60);
    }
    await page.waitForTimeout(500);
    const scale = await page.evaluate(() => visualViewport.scale);
    expect(scale === 1, `a double tap zoomed to ${scale}`);
});

// Held upright, the page shows its one text, the turn-the-device cover's: it cannot be selected.
check('no text on the page can be selected, not even the turn-the-device cover\'s', async () => {
    const {width, height} = PHONE_LANDSCAPE.viewport;
    const context = await state.browser.newContext(
        Object.assign({}, PHONE_LANDSCAPE, {viewport: {width: height, height: width}}));
    try {
        const page = await context.newPage();
        await page.goto(state.url);
        await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'flex',
                                   null, {timeout: STEP_TIMEOUT});
        const selected = await page.evaluate(() => {
            const shown = document.getElementById('turn').innerText;
            getSelection().selectAllChildren(document.body);
            return {shown, picked: getSelection().toString()};
        });
        expect(/Turn the device/.test(selected.shown), `the cover shows ${JSON.stringify(selected.shown)}`);
        expect(selected.picked.trim() === '', `selected: ${JSON.stringify(selected.picked)}`);
    } finally {
        await context.close();
    }
});

check('touching "I agree" asks a grown-up, whose answer records the consent', async () => {
    const accept = await located(state.page, 'AcceptButton');
    await tap(state.session, state.page, centre(accept));
    await state.page.waitForTimeout(500);
    const early = await state.page.evaluate(() => localStorage.getItem('PolicyOff'));
    expect(early === null, `consent stored before the gate was answered: ${early}`);
    await answerGate(state.session, state.page);
    await traceHas(state.page, /^\d+ pref PolicyOff 100$/);
    const stored = await state.page.evaluate(() => localStorage.getItem('PolicyOff'));
    expect(stored === '100', `localStorage PolicyOff is ${JSON.stringify(stored)}`);
    await state.page.waitForFunction(() => !window.pizzaLocate('AcceptButton'), null,
                                     {timeout: STEP_TIMEOUT});
});

check('sound waits for the first touch, then plays', async () => {
    expect(state.soundBeforeTouch === 'suspended', `before any touch: ${state.soundBeforeTouch}`);
    const now = await state.page.evaluate(() => PizzaWeb.sound.state());
    expect(now === 'running', `after the first touch: ${now}`);
});

check('touching play reaches the dish selection', async () => {
    const play = await located(state.page, 'PlayButton');
    await tap(state.session, state.page, centre(play));
    await traceHas(state.page, /^\d+ scene 1$/);
});

check('a 2 cm swipe over a dish turns the page', async () => {
    const from = centre(await located(state.page, 'Dish0Button'));
    // Quick, as a flick is: the page turns for a swipe that takes under 0.3 s from its first
    // 3 mm, so only two moves follow the one that starts it.
    const path = [0, 4, 12, 20].map((mm) => ({x: from.x - mm * MM, y: from.y}));
    await touchPath(state.session, state.page, path);
    await traceHas(state.page, /^\d+ log current2  Pagecount3$/);
});

check('a dish tap that wobbles by nearly 3 mm opens the dish', async () => {
    const {width} = PHONE_LANDSCAPE.viewport;
    await state.page.waitForFunction((w) => {
        const r = window.pizzaLocate('Dish1Button');
        return r && Math.abs(r.x + r.width / 2 - w / 2) < 1;
    }, width, {timeout: STEP_TIMEOUT});
    const at = centre(await located(state.page, 'Dish1Button'));
    const wobble = [[0, 0], [1.2, 0.5], [2.2, -0.8], [2.7, 0.6]];
    await touchPath(state.session, state.page,
                    wobble.map(([dx, dy]) => ({x: at.x + dx * MM, y: at.y + dy * MM})));
    await traceHas(state.page, /^\d+ scene 2$/);
});

check('a hidden page stops the game and its sound, and a visible one goes on', async () => {
    const frames = () => state.page.evaluate(() => PizzaWeb.painter.frames());
    await setHidden(state.page, true);
    await state.page.waitForTimeout(100);
    const before = await frames();
    await state.page.waitForTimeout(500);
    const after = await frames();
    const sound = await state.page.evaluate(() => PizzaWeb.sound.state());
    await setHidden(state.page, false);
    expect(after === before, `${after - before} frames drawn while hidden`);
    expect(sound === 'suspended', `the sound was ${sound} while hidden`);
    await state.page.waitForFunction((n) => PizzaWeb.painter.frames() > n + 5, after,
                                     {timeout: STEP_TIMEOUT});
    await state.page.waitForFunction(() => PizzaWeb.sound.state() === 'running', null,
                                     {timeout: STEP_TIMEOUT});
});

// The index of the first trace line from `from` on that matches, or -1.
const lineAt = (trace, re, from = 0) => {
    const i = trace.slice(from).findIndex((l) => re.test(l));
    return i < 0 ? -1 : from + i;
};

// When the program asked for the screen to be kept on (true) or let go (false), as trace
// positions: each ask is made in the frame after the trace line that prompted it.
const screenOnAsks = (page) => page.evaluate(() => window.pizzaScreenOn);

check('the screen is kept on only while a level is played, let go when hidden and kept on again',
      async () => {
    expect(state.screenOnAtMenu === false, 'the screen was kept on at the menu');
    await traceHas(state.page, /^\d+ scene [345]$/);
    const keptOn = () => state.page.evaluate(() => PizzaWeb.page.screenKeptOn());
    await state.page.waitForFunction(() => PizzaWeb.page.screenKeptOn(), null, {timeout: STEP_TIMEOUT});
    const trace = await state.page.evaluate(() => window.pizzaTrace);
    const asks = await screenOnAsks(state.page);
    const level = lineAt(trace, /^\d+ scene [345]$/);
    expect(asks.length === 1 && asks[0].on && asks[0].traceLines > level,
           `asked before the level began (line ${level + 1}): ${JSON.stringify(asks)}`);
    await setHidden(state.page, true);
    const hidden = await keptOn();
    await setHidden(state.page, false);
    expect(!hidden, 'the screen was kept on while the page was hidden');
    await state.page.waitForFunction(() => PizzaWeb.page.screenKeptOn(), null, {timeout: STEP_TIMEOUT});
    const asked = await state.page.evaluate(() => typeof window.pizzaStartup.storageKept);
    expect(asked === 'boolean', `persistent storage was not asked for (${asked})`);
});

check('the page reports no script errors', async () => {
    expect(state.faults.length === 0, state.faults.join('; '));
});

// The program may start as soon as its script has run: with a page script after it, a start
// before that script arrived called a painter or a pointer that was not there (seen: "Cannot
// read properties of undefined (reading 'take')", no first frame ever).
check('every script the program calls runs before the program\'s own', async () => {
    const html = await state.page.evaluate(() => fetch('index.html').then((r) => r.text()));
    const order = [...html.matchAll(/<script src="([^"]+)"([^>]*)>/g)];
    const program = order.findIndex(([, src]) => src === 'pizza.js');
    expect(program >= 0, 'no pizza.js on the page');
    expect(!/\b(async|defer)\b/.test(order[program][2]), `pizza.js is loaded "${order[program][2].trim()}"`);
    for (const calls of ['js/page.js', 'js/painter.js', 'js/sound.js', 'js/pointer.js']) {
        const at = order.findIndex(([, src]) => src === calls);
        expect(at >= 0 && at < program, `${calls} comes after pizza.js or not at all`);
    }
});

check('a second visit remembers the consent', async () => {
    await state.page.goto(state.url + '?trace=1');
    await state.page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                                     null, {timeout: START_TIMEOUT});
    await located(state.page, 'PlayButton');
    await state.page.waitForTimeout(1000);
    const accept = await state.page.evaluate(() => window.pizzaLocate('AcceptButton'));
    expect(!accept, `the consent panel shows again: ${JSON.stringify(accept)}`);
    const asked = await state.page.evaluate(
        () => window.pizzaTrace.filter((l) => / pref PolicyOff /.test(l)));
    expect(asked.length === 0, `consent written again: ${asked.join('; ')}`);
    await state.context.close();
});

// The list of keys beside the preferences is read and written as bytes: a key holding U+0000
// once cut the list to nothing at the next save, so the visit after asked for consent again.
// CRLF line ends and a consent item the list misses are read too, each said once in the log.
check('an odd list of keys keeps the consent, saying once what was odd', async () => {
    const cases = [
        {name: 'a key starting with U+0000', list: '\u0000x\nPolicyOff\nConsentSet\n',
         note: /can be no preference key/, again: 1},
        {name: 'CRLF line ends', list: 'PolicyOff\r\nConsentSet\r\n', note: /CRLF line ends/,
         again: 0},
        {name: 'the consent missing from the list', list: 'ConsentSet\n',
         note: /"PolicyOff" was missing from the list of keys/, again: 0},
    ];
    for (const c of cases) {
        const context = await state.browser.newContext(PHONE_LANDSCAPE);
        try {
            await context.addInitScript((list) => {
                if (sessionStorage.getItem('seeded')) return;
                sessionStorage.setItem('seeded', '1');
                localStorage.setItem('pizza-workshop.keys', list);
                localStorage.setItem('PolicyOff', '100');
                localStorage.setItem('ConsentSet', '1');
            }, c.list);
            const page = await context.newPage();
            const notes = [];
            for (const visit of [1, 2]) {
                await page.goto(state.url + '?trace=1');
                await page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                                           null, {timeout: START_TIMEOUT});
                await located(page, 'PlayButton');
                await traceHas(page, /^\d+ pref ConsentSet 1$/);
                const accept = await page.evaluate(() => window.pizzaLocate('AcceptButton'));
                expect(!accept, `${c.name}, visit ${visit}: the consent panel shows`);
                notes.push((await page.evaluate((src) => window.pizzaTrace.filter(
                    (l) => / log prefs: /.test(l) && new RegExp(src).test(l)), c.note.source)).length);
            }
            expect(notes[0] === 1 && notes[1] === c.again,
                   `${c.name}: ${notes.join(' and ')} log lines, not 1 and ${c.again}`);
            const list = await page.evaluate(() => localStorage.getItem('pizza-workshop.keys'));
            expect(list.split('\n').includes('PolicyOff'),
                   `${c.name}: the list of keys is ${JSON.stringify(list)}`);
        } finally {
            await context.close();
        }
    }
});

// The grown-ups' corner in the browser: behind the gate, music off kept in local storage, and
// consent withdrawn (its item removed, no ad asked for afterwards, the panel back next visit).
check('the grown-ups\' corner turns the music off and withdraws the consent for good', async () => {
    const run = await open(state.browser, '?trace=1');
    try {
        await tap(run.session, run.page, centre(await located(run.page, 'AcceptButton')));
        await answerGate(run.session, run.page);
        await traceHas(run.page, /^\d+ pref PolicyOff 100$/);
        await run.page.waitForTimeout(1500);  // the ads start
        await run.page.evaluate(() => { window.drawnTexts.length = 0; });  // a new question
        await tap(run.session, run.page, centre(await located(run.page, 'PrivacyButton')));
        await answerGate(run.session, run.page);
        await tap(run.session, run.page, centre(await located(run.page, 'MusicButton')));
        await traceHas(run.page, /^\d+ pref MusicOff 1$/);
        if (process.env.PW_CORNER_SCREENSHOT)
            await run.page.screenshot({path: process.env.PW_CORNER_SCREENSHOT});
        await tap(run.session, run.page, centre(await located(run.page, 'WithdrawButton')));
        await traceHas(run.page, /^\d+ pref PolicyOff removed$/);
        await tap(run.session, run.page, centre(await located(run.page, 'CornerCloseButton')));
        await tap(run.session, run.page, centre(await located(run.page, 'PlayButton')));
        await traceHas(run.page, /^\d+ scene 1$/);
        await run.page.waitForTimeout(1500);
        const trace = await run.page.evaluate(() => window.pizzaTrace);
        const after = trace.slice(trace.findIndex((l) => / pref PolicyOff removed$/.test(l)));
        const asked = after.filter((l) => / ad (load|show|init) /.test(l));
        expect(asked.length === 0, `asked for after the withdrawal: ${asked.join('; ')}`);
        const kept = await run.page.evaluate(
            () => [localStorage.getItem('PolicyOff'), localStorage.getItem('MusicOff')]);
        expect(kept[0] === null && kept[1] === '1', `stored: ${JSON.stringify(kept)}`);
        await run.page.goto(state.url + '?trace=1');
        await run.page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                                       null, {timeout: START_TIMEOUT});
        await located(run.page, 'AcceptButton');  // the consent panel asks again
        const again = await run.page.evaluate(
            () => [localStorage.getItem('PolicyOff'), localStorage.getItem('MusicOff')]);
        expect(again[0] === null && again[1] === '1', `stored after reload: ${JSON.stringify(again)}`);
        expect(run.faults.length === 0, `page errors: ${run.faults.join('; ')}`);
    } finally {
        await run.context.close();
    }
});

// Installed from a browser with a profile, as on a phone (Chromium installs nothing from a
// throwaway context): no installability errors, the manifest's icons and iOS's touch icon.
check('Chromium finds the page installable, with its icons', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-profile-'));
    const context = await launchWithProfile(profile, PHONE_LANDSCAPE);
    try {
        const page = await firstVisit(context);
        const session = await context.newCDPSession(page);
        const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
        expect(installabilityErrors.length === 0,
               `installability errors: ${JSON.stringify(installabilityErrors)}`);
        const manifest = await session.send('Page.getAppManifest');
        expect(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
        const icons = JSON.parse(manifest.data).icons.map((i) => `${i.sizes} ${i.purpose}`);
        for (const want of ['192x192 any', '512x512 any', '512x512 maskable']) {
            expect(icons.includes(want), `no ${want} icon: ${icons.join(', ')}`);
        }
        for (const [rel, size] of [['link[rel="apple-touch-icon"]', 180],
                                   ['link[rel="manifest"]', null]]) {
            const href = await page.evaluate((q) => document.querySelector(q).href, rel);
            const res = await page.request.get(href);
            expect(res.ok(), `${href}: ${res.status()}`);
            if (size) {
                const png = decodePng(await res.body());
                expect(png.width === size && png.height === size, `${href} is ${png.width} x ${png.height}`);
            }
        }
        if (outDir) {
            const icon = await page.request.get(state.url + 'icons/icon-maskable-512.png');
            fs.writeFileSync(path.join(outDir, 'icon-maskable-512.png'), await icon.body());
        }
    } finally {
        await context.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
});

// The goods a dish's shop asks for, in the order its list has them, by their names.
function shoppingList(dish) {
    const prefab = path.join(__dirname, '../../assets/prefabs', `shop_dish${dish}.json`);
    const shop = JSON.parse(fs.readFileSync(prefab, 'utf8')).objects.find((o) => o.id === 'shop');
    const names = new Map(shop.children.map((g) => [g.id, g.name]));
    const list = shop.components.find((c) => c.type === 'Shopping').blinkeffects;
    return list.map((ref) => names.get(ref.ref));
}

// A finger brings the good away from the screen's side, panning the shop along its wall (as
// far as the shop goes), and drags it into the basket: a good picked up follows the finger.
async function buyByTouch(app, good, count) {
    const {width} = PHONE_LANDSCAPE.viewport;
    let panned = null;
    for (let tries = 0; tries < 6; tries++) {
        const where = await app.page.evaluate((n) => window.pizzaLocate(n), good);
        expect(where, `pizzaLocate("${good}") found nothing`);
        const at = centre(where);
        const atSide = at.x < width * 0.1 || at.x > width * 0.9;
        if (atSide && (panned === null || Math.abs(panned - at.x) > 2)) {
            panned = at.x;
            const dx = Math.max(-0.8 * width, Math.min(0.8 * width, width / 2 - at.x));
            const x = dx < 0 ? width * 0.9 : width * 0.1;
            const steps = [0, 0.25, 0.5, 0.75, 1].map((f) => ({x: x + dx * f, y: 12}));
            await touchPath(app.session, app.page, steps);
            await app.page.waitForTimeout(400);
            continue;
        }
        const basket = centre(await located(app.page, 'Basket'));
        const steps = [...Array(11).keys()].map((i) => ({x: at.x + (basket.x - at.x) * i / 10,
                                                         y: at.y + (basket.y - at.y) * i / 10}));
        await touchPath(app.session, app.page, steps);
        try {
            await traceHas(app.page, new RegExp(` static ItemsMouseDownUp\\.counter ${count}$`));
            return;
        } catch (_) { /* missed: the good went back to its shelf; try again */ }
    }
    throw new Error(`${good} never went into the basket`);
}

// Touches the named button until the trace shows `wanted` (the button may not take a press yet).
async function pressUntil(app, name, wanted) {
    for (let tries = 0; tries < 8; tries++) {
        await tap(app.session, app.page, centre(await located(app.page, name)));
        const seen = await app.page.waitForFunction(
            (p) => (window.pizzaTrace || []).some((l) => new RegExp(p).test(l)), wanted.source,
            {timeout: 4000}).then(() => true, () => false);
        if (seen) return;
    }
    throw new Error(`pressing ${name} never gave ${wanted}`);
}

// As a parent would: installed from the browser (through DevTools' own install, the protocol's
// equivalent of the install button), then, with the network off, started from its icon and
// played through the shop with a finger: every good on the list dragged into the basket, the
// basket packed at the till and on to the next stage.
check('installed, started offline from its icon, the shop plays by touch', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-profile-'));
    const context = await launchWithProfile(profile, PHONE_LANDSCAPE);
    try {
        const page = await firstVisit(context);
        const {appId} = await (await context.newCDPSession(page)).send('Page.getAppId');
        const browserSession = await context.browser().newBrowserCDPSession();
        await browserSession.send('PWA.install', {manifestId: appId, installUrlOrBundleUrl: state.url});
        await browserSession.send('PWA.getOsAppState', {manifestId: appId});  // fails if not installed
        await context.setOffline(true);
        const opened = context.waitForEvent('page');
        await browserSession.send('PWA.launch', {
            manifestId: appId, url: state.url + '?trace=1&autoplay=1&dish=0&until=level'});
        const app = {page: await opened};
        app.session = await context.newCDPSession(app.page);
        await app.page.waitForFunction(() => window.pizzaAutoplay, null, {timeout: 120000});
        const shape = await app.page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio,
                                                     matchMedia('(pointer: coarse)').matches]);
        expect(shape.join() === '844,390,3,true', `the app's page is ${shape}`);
        const shot = async (name) => {
            if (outDir) fs.writeFileSync(path.join(outDir, name), await app.page.screenshot());
        };
        await app.page.waitForTimeout(1500);  // the shop settles
        await shot('app-offline-shop.png');
        const list = shoppingList(0);
        for (const [i, good] of list.entries()) await buyByTouch(app, good, i + 1);
        await app.page.waitForTimeout(1500);  // the camera slides to the till
        await shot('app-offline-basket-full.png');
        for (let bag = 1; bag <= 9; bag++) {
            await pressUntil(app, 'BuyButton', new RegExp(` static ItemsMouseDownUp\\.pack_counter ${bag}$`));
        }
        // The receipt prints, then the level's next button shows.
        await app.page.waitForFunction(() => window.pizzaLocate('next'), null, {timeout: STEP_TIMEOUT});
        await shot('app-offline-receipt.png');
        await pressUntil(app, 'next', / static ForNextScene\.scene_counter 1$/);
        await app.page.waitForTimeout(1500);
        await shot('app-offline-after-shop.png');
        const missed = await app.page.evaluate(() => performance.getEntriesByType('resource')
            .filter((r) => r.name.startsWith(location.origin) && r.transferSize > 0).map((r) => r.name));
        expect(missed.length === 0, `fetched from the network while offline: ${missed.join(', ')}`);
    } finally {
        await context.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
});

// A copy of the site on its own address, changed as a new build would be: the page started
// again takes the new build's worker, whose cache is the only one left, and the start after
// that runs the new build.
check('a new build replaces the cached one and its cache is deleted', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-site-'));
    fs.cpSync(site, copy, {recursive: true});
    const {server, url} = await serve(copy);
    const run = await open(state.browser, '', url);
    try {
        await workerReady(run.page);
        const first = await cacheNames(run.page);
        expect(first.length === 1, `caches after the first start: ${first}`);
        fs.appendFileSync(path.join(copy, 'js', 'page.js'), '\nwindow.pizzaNewBuild = true;\n');
        const {build} = writeWorker(path.join(__dirname, '../../web/sw.js'), copy);
        compressSite(copy);
        // The browser's own look for a new build (on opening the page, and at least daily) comes
        // at a time of its choosing; the test asks for it.
        await run.page.reload();
        await run.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        let names = [];
        for (let waited = 0; waited < START_TIMEOUT; waited += 100) {
            names = await cacheNames(run.page);
            if (names.length === 1 && names[0].endsWith(build)) break;
            await run.page.waitForTimeout(100);
        }
        expect(names.length === 1 && names[0].endsWith(build),
               `caches after the new build's start: ${names}, wanted only the one of ${build}`);
        expect(!first[0].endsWith(build), 'the new build has the old cache\'s name');
        await run.page.reload();
        await run.page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                                       null, {timeout: START_TIMEOUT});
        const updated = await run.page.evaluate(() => window.pizzaNewBuild === true);
        expect(updated, 'the start after the new build still runs the old one');
    } finally {
        await run.context.close();
        server.close();
        fs.rmSync(copy, {recursive: true, force: true});
    }
});

check('the autoplay player reaches the dish selection in the page', async () => {
    const run = await open(state.browser, '?trace=1&autoplay=1&dish=1&until=selection');
    try {
        await run.page.waitForFunction(() => window.pizzaAutoplay, null, {timeout: 60000});
        const verdict = await run.page.evaluate(() => window.pizzaAutoplay);
        expect(verdict.exitCode === 0, `autoplay ended with ${JSON.stringify(verdict)}`);
        const trace = await run.page.evaluate(() => window.pizzaTrace);
        expect(trace.some((l) => / scene 1$/.test(l)), 'no "scene 1" in the trace');
    } finally {
        await run.context.close();
    }
});

// A whole level in the page, as on the desktop, and with no network, as in a car: the page is
// visited once, the network is turned off, and the page started again plays the menu, the
// selection, the dish's six stages (heart-shaped dough) and back to the selection from the
// service worker's cache. It runs at the page's own pace, about two and a half minutes of real
// time.
check('offline after one visit, the autoplay player bakes a whole pizza and comes back to the ' +
      'selection', async () => {
    const run = await open(state.browser, '?seed=1');
    const failed = [];
    try {
        await workerReady(run.page);
        await run.context.setOffline(true);
        run.page.on('requestfailed', (r) => failed.push(r.url()));
        await run.page.goto(state.url + '?trace=1&autoplay=1&dish=2&shape=1&until=done');
        // What the cache lacks cannot be had: the network is really off. (The browser logs the
        // refusal as an error, which is no fault of the page.)
        const faultsBefore = run.faults.length;
        const reached = await run.page.evaluate(
            () => fetch('nothing-cached.txt').then(() => 'reached', () => 'refused'));
        run.faults.splice(faultsBefore);
        expect(reached === 'refused', 'a file not in the cache was fetched with the network off');
        await run.page.waitForFunction(() => window.pizzaAutoplay, null, {timeout: 600000});
        if (outDir) fs.writeFileSync(path.join(outDir, 'offline-level-end.png'), await run.page.screenshot());
        const verdict = await run.page.evaluate(() => window.pizzaAutoplay);
        expect(verdict.exitCode === 0, `autoplay ended with ${JSON.stringify(verdict)}`);
        const trace = await run.page.evaluate(() => window.pizzaTrace);
        const at = (re) => trace.findIndex((l) => re.test(l));
        const done = at(/ static Topping\.counter 6$/);
        const sixth = at(/ static ForNextScene\.scene_counter 6$/);
        expect(done >= 0 && sixth > done, 'the level ended without its six toppings done');
        expect(trace.some((l) => / static ForNextScene\.doughshape1 1$/.test(l)),
               'the heart was never cut');
        expect(run.faults.length === 0, `page errors: ${run.faults.join('; ')}`);
        const missed = failed.filter((u) => !u.endsWith('/nothing-cached.txt'));
        expect(missed.length === 0, `not from the cache: ${missed.join(', ')}`);
        const sounds = await run.page.evaluate(() => performance.getEntriesByType('resource')
            .filter((r) => r.name.endsWith('.mp3')).length);
        expect(sounds > 10, `only ${sounds} sounds fetched offline`);
        // Kept on from the level's start to its end, not on the menu, the selection or the
        // loading screen.
        const level = lineAt(trace, / scene 5$/);
        const back = lineAt(trace, / scene 1$/, level);
        const asks = await screenOnAsks(run.page);
        expect(asks.length === 2 && asks[0].on && !asks[1].on && level >= 0 && back > level &&
               asks[0].traceLines > level && asks[0].traceLines <= back &&
               asks[1].traceLines > back,
               `screen kept on ${JSON.stringify(asks)}, the level from line ${level + 1} to ${back + 1}`);
        const keptOn = await run.page.evaluate(() => PizzaWeb.page.screenKeptOn());
        expect(!keptOn, 'the screen is still kept on back at the selection');
        // The pizza is kept, in an item of its own.
        const kept = await run.page.evaluate(() => localStorage.getItem('pizza-workshop.pizza.00'));
        expect(kept && kept.startsWith('pizza 1\nnumber 1\ndish 2\nshape 1\n') && kept.endsWith('end\n'),
               `the baked pizza's item is ${JSON.stringify(kept && kept.slice(0, 60))}`);
    } finally {
        await run.context.close();
    }
});

// The gallery reads the kept pizzas item by item: a good one and one of garbage, one too long
// and one naming a picture the game lacks. The game runs on, says one line for each bad item,
// and shows the good pizza.
check('the gallery shows the kept pizzas and leaves each bad item out with one line',
      async () => {
    const run = await open(state.browser, '?seed=1');
    try {
        const good = 'pizza 1\nnumber 4\ndish 1\nshape 0\nsauce 1\ncheese 1\n' +
            'look sprites/topping/plate.svg ffffffff 3\nlook sprites/topping/baked_round.svg ' +
            'ffffffff 7\npart 0 0 0 0 1\npart 1 0 0 0 1.45\nend\n';
        await run.page.evaluate((g) => {
            localStorage.setItem('pizza-workshop.keys', 'PolicyOff\nConsentSet\n');
            localStorage.setItem('PolicyOff', '100');
            localStorage.setItem('ConsentSet', '1');
            localStorage.setItem('pizza-workshop.pizza.00', g);
            localStorage.setItem('pizza-workshop.pizza.01', '\u0000\u0001garbage');
            localStorage.setItem('pizza-workshop.pizza.02', g + ' '.repeat(5000));
            localStorage.setItem('pizza-workshop.pizza.03',
                                 g.replace('baked_round', 'no_such_picture'));
        }, good);
        await run.page.goto(state.url + '?trace=1&autoplay=1&until=gallery');
        await run.page.waitForFunction(() => window.pizzaAutoplay, null, {timeout: 60000});
        if (outDir) fs.writeFileSync(path.join(outDir, 'gallery.png'), await run.page.screenshot());
        const verdict = await run.page.evaluate(() => window.pizzaAutoplay);
        expect(verdict.exitCode === 0, `autoplay ended with ${JSON.stringify(verdict)}`);
        const trace = await run.page.evaluate(() => window.pizzaTrace);
        const left = trace.filter((l) => / log pizzas: .*this pizza is left out$/.test(l));
        expect(left.length === 3, `lines about bad pizzas: ${JSON.stringify(left)}`);
        for (const n of ['01', '02', '03'])
            expect(left.some((l) => l.includes(`pizza-workshop.pizza.${n}`)), `no line for ${n}`);
        expect(left.some((l) => l.includes('larger than 4096 bytes')), 'the long item not named');
        const frame = await located(run.page, 'GalleryPizza0');
        expect(frame, 'the good pizza is not shown');
        expect(run.faults.length === 0, `page errors: ${run.faults.join('; ')}`);
    } finally {
        await run.context.close();
    }
});

// With ?hz=60 and a seed the page runs the frames the desktop runs: its autoplay trace up to the dish
// selection is the desktop's expected one, line for line, but for the one line that names
// where the preferences live.
check('at ?hz=60 the autoplay writes the desktop trace up to the selection', async () => {
    const expectedFile = path.join(__dirname, '../expected/autoplay-dish1-level.trace');
    const want = fs.readFileSync(expectedFile, 'utf8').split('\n');
    const end = want.findIndex((l) => / scene 1$/.test(l));
    const run =
        await open(state.browser, '?trace=1&hz=60&seed=1&autoplay=1&dish=1&until=selection');
    try {
        await run.page.waitForFunction(() => window.pizzaAutoplay, null, {timeout: 60000});
        const got = await run.page.evaluate(() => window.pizzaTrace);
        const prefsLine = / log prefs: /;
        const a = want.slice(0, end + 1).filter((l) => !prefsLine.test(l));
        const b = got.slice(0, got.findIndex((l) => / scene 1$/.test(l)) + 1)
                      .filter((l) => !prefsLine.test(l));
        for (let i = 0; i < Math.max(a.length, b.length); i++) {
            expect(a[i] === b[i], `line ${i + 1}: expected ${JSON.stringify(a[i])}, ` +
                                  `got ${JSON.stringify(b[i])}`);
        }
    } finally {
        await run.context.close();
    }
});

async function main() {
    if (!site || !fs.existsSync(path.join(site, 'pizza.wasm'))) {
        console.error('usage: browser_test.js <built site folder> [output folder]');
        return 2;
    }
    const {server, url} = await serve(site);
    state.url = url;
    state.browser = await launchChromium();
    // PW_BROWSER_CHECKS=<regular expression> runs only the checks whose names match it.
    const failed = await runChecks(new RegExp(process.env.PW_BROWSER_CHECKS || ''));
    await state.browser.close();
    server.close();
    return failed ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
    console.log(`FAILED: the browser test could not run: ${e.message}`);
    console.log('0 passed, 1 failed');
    process.exit(1);
});
