#!/usr/bin/env node
// What a phone downloads before the game's first frame, and how long that first frame takes:
// the page opened in headless Chromium (a phone held sideways, empty cache each run). Sizes
// are of every file fetched before the first whole frame, each gzipped as a web server would
// (level 6), and as the server sent it (its compressed copies); the time is from the start of
// navigation to the first frame, median of the runs: as it is, with the processor slowed four
// times (Chromium's CPU throttling, a mid-range phone's pace), and, slowed, a second start
// answered by the service worker's cache; each with the median times at which the program was
// ready to run and its first frame drawn. With --before <site folder> an older build is
// measured too, run for run in turn with this one, so that both see the same machine.
//   node web_size_and_startup.js <site folder> [runs] [--before <site folder>]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {serve} = require('../web/tools/serve.js');
const {launchChromium, PHONE_LANDSCAPE} = require('../tests/web/lib/browser.js');

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const THROTTLE = 4;

// Waits for the page's first whole frame. Not through Playwright's waitForFunction: that
// compiles Playwright's own helper script in the page on first use (about 26 ms of the main
// thread when slowed 4x, in the middle of the start-up) and then polls it every frame. A plain
// expression over the DevTools session, polling four times a second, costs the page nothing
// a phone would not spend.
const firstFrame = (session) => session.send('Runtime.evaluate', {
    expression: `new Promise((resolve, reject) => {
        const give = setTimeout(() => reject(new Error('no first frame in 120 s')), 120000);
        const look = () => {
            if (window.pizzaStartup && window.pizzaStartup.firstFrame) {
                clearTimeout(give);
                resolve(true);
            } else {
                setTimeout(look, 250);
            }
        };
        look();
    })`,
    awaitPromise: true,
}).then((r) => {
    if (r.exceptionDetails) throw new Error(r.exceptionDetails.exception.description);
});

// One visit: the time to the first frame and the site files fetched before it, with the bytes
// the server sent for each; with `settle` also those fetched in the few seconds after it (the
// sounds). `throttle` slows the processor that many times; with `again` the page is opened
// once, left until its service worker has every file, and the time is that of a second start.
async function visit(browser, url, {settle = false, throttle = 1, again = false} = {}) {
    const context = await browser.newContext(PHONE_LANDSCAPE);
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    if (again) {
        await page.goto(url, {waitUntil: 'commit'});
        await firstFrame(session);
        await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller, null, {timeout: 60000});
        await page.goto('about:blank');
    }
    await session.send('Emulation.setCPUThrottlingRate', {rate: throttle});
    await page.goto(url, {waitUntil: 'commit'});
    await firstFrame(session);
    if (settle) await page.waitForTimeout(4000);
    const result = await page.evaluate(() => {
        const first = window.pizzaStartup.firstFrame;
        const phases = [window.pizzaStartup.main, window.pizzaStartup.firstDraw, first];
        const ours = performance.getEntriesByType('resource')
            .filter((r) => r.name.startsWith(location.origin));
        const paths = (list) => list.map((r) => new URL(r.name).pathname);
        const sent = {};
        for (const r of ours) sent[new URL(r.name).pathname] = r.encodedBodySize;
        const nav = performance.getEntriesByType('navigation')[0];
        sent['/'] = nav ? nav.encodedBodySize : 0;
        return {first, phases, sent, fetched: ['/', ...paths(ours.filter((r) => r.startTime < first))],
                later: paths(ours.filter((r) => r.startTime >= first))};
    });
    await context.close();
    return result;
}

// The three start-up figures of one build, `runs` of each, in turn with the other builds'.
const KINDS = [
    ['first start', {}],
    [`first start, CPU slowed ${THROTTLE}x`, {throttle: THROTTLE}],
    [`second start (service worker's cache), CPU slowed ${THROTTLE}x`, {throttle: THROTTLE, again: true}],
];

async function measure(browser, builds, runs) {
    for (const build of builds) {
        build.times = KINDS.map(() => []);
        build.phases = KINDS.map(() => []);
    }
    for (let i = 0; i < runs; i++) {
        for (const build of builds) {
            for (const [k, [, options]] of KINDS.entries()) {
                if (options.again && !build.worker) continue;
                const v = await visit(browser, build.url, Object.assign({settle: i === 0 && k === 0}, options));
                build.times[k].push(v.first);
                build.phases[k].push(v.phases);
                if (i === 0 && k === 0) build.firstVisit = v;
            }
        }
    }
}

const summary = (times) => times.length ?
    `median ${median(times).toFixed(0)} ms (min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)})` :
    'no service worker';

// Where the time went, medians from navigation: the program compiled with its data in place
// (main() starts), its first frame drawn (pictures still being read), and the first whole one.
const PHASES = ['program ready', 'first frame drawn', 'first whole frame'];
function phaseSummary(runs) {
    if (!runs.length) return '';
    return PHASES.map((name, i) => {
        const t = runs.map((p) => p[i]).filter((x) => typeof x === 'number');
        return `${name} ${t.length ? median(t).toFixed(0) + ' ms' : '-'}`;
    }).join(', ');
}

function sizeOf(site, pathname) {
    const file = path.join(site, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
    const bytes = fs.readFileSync(file);
    return {pathname, raw: bytes.length, gzipped: zlib.gzipSync(bytes, {level: 6}).length};
}

function report(build, runs) {
    const site = build.site;
    const visit0 = build.firstVisit;
    const files = [...new Set(visit0.fetched)].sort().map((p) => sizeOf(site, p));
    console.log(`${build.name} (${site}):`);
    console.log('  Downloaded before the first frame (gzipped at level 6; as the server sent it):');
    for (const f of files) {
        const sent = visit0.sent[f.pathname] || 0;
        console.log(`    ${f.pathname.padEnd(38)} ${kb(f.raw).padStart(10)} raw ${kb(f.gzipped).padStart(10)} gzipped ${kb(sent).padStart(10)} sent`);
    }
    const raw = files.reduce((n, f) => n + f.raw, 0), gzipped = files.reduce((n, f) => n + f.gzipped, 0);
    const sent = files.reduce((n, f) => n + (visit0.sent[f.pathname] || 0), 0);
    console.log(`    ${'total'.padEnd(38)} ${kb(raw).padStart(10)} raw ${kb(gzipped).padStart(10)} gzipped ${kb(sent).padStart(10)} sent (${files.length} files)`);
    const later = [...new Set(visit0.later)].filter((p) => !files.some((f) => f.pathname === p))
        .map((p) => sizeOf(site, p));
    const laterGz = later.reduce((n, f) => n + f.gzipped, 0);
    console.log(`  Fetched in the 4 s after the first frame (the sounds): ${later.length} files, ` +
                `${kb(later.reduce((n, f) => n + f.raw, 0))} raw, ${kb(laterGz)} gzipped; ` +
                `whole download ${kb(gzipped + laterGz)} gzipped`);
    for (const [k, [kind]] of KINDS.entries()) {
        console.log(`  Navigation to first frame, ${kind}, ${runs} runs: ${summary(build.times[k])}`);
        console.log(`    ${phaseSummary(build.phases[k])}`);
    }
}

function usage() {
    console.error('usage: web_size_and_startup.js <built site folder> [runs] [--before <site folder>]');
    return 2;
}

async function main() {
    const args = process.argv.slice(2);
    const beforeAt = args.indexOf('--before');
    const before = beforeAt >= 0 ? args.splice(beforeAt, 2)[1] : null;
    const [site, runsArg] = args;
    const runs = Math.max(1, Number(runsArg || 7));
    const sites = before ? [['before', before], ['this build', site]] : [['this build', site]];
    if (sites.some(([, s]) => !s || !fs.existsSync(path.join(s, 'pizza.wasm')))) return usage();
    const builds = [];
    const browser = await launchChromium();
    try {
        for (const [name, s] of sites) {
            const {server, url} = await serve(s);
            builds.push({name, site: s, server, url, worker: fs.existsSync(path.join(s, 'sw.js'))});
        }
        await measure(browser, builds, runs);
    } finally {
        await browser.close();
        for (const b of builds) b.server.close();
    }
    console.log(`Headless Chromium, a ${PHONE_LANDSCAPE.viewport.width} x ${PHONE_LANDSCAPE.viewport.height} ` +
                `page at ${PHONE_LANDSCAPE.deviceScaleFactor} device pixels per CSS pixel, load average ` +
                `${os.loadavg().map((l) => l.toFixed(1)).join(' ')} at the end`);
    for (const build of builds) report(build, runs);
    return 0;
}

main().then((code) => process.exit(code), (e) => {
    console.error(`web_size_and_startup: ${e.message}`);
    process.exit(1);
});
