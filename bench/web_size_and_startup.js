#!/usr/bin/env node
// What a phone downloads before the game's first frame, and how long that first frame takes:
// the page opened in headless Chromium (a phone held sideways, empty cache each run). Sizes
// are of every file fetched before the first whole frame, each gzipped as a web server would
// (level 6); the time is from the start of navigation to the first frame, median of the runs.
//   node web_size_and_startup.js <site folder> [runs]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serve} = require('../web/tools/serve.js');
const {launchChromium, PHONE_LANDSCAPE} = require('../tests/web/lib/browser.js');

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[s.length >> 1] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// One visit: the time to the first frame and the site files fetched before it; with `settle`
// also those fetched in the few seconds after it (the sounds).
async function visit(browser, url, settle = false) {
    const context = await browser.newContext(PHONE_LANDSCAPE);
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.pizzaStartup && window.pizzaStartup.firstFrame,
                               null, {timeout: 60000});
    if (settle) await page.waitForTimeout(4000);
    const result = await page.evaluate(() => {
        const first = window.pizzaStartup.firstFrame;
        const ours = performance.getEntriesByType('resource')
            .filter((r) => r.name.startsWith(location.origin));
        const paths = (list) => list.map((r) => new URL(r.name).pathname);
        return {first, fetched: ['/', ...paths(ours.filter((r) => r.startTime < first))],
                later: paths(ours.filter((r) => r.startTime >= first))};
    });
    await context.close();
    return result;
}

function sizeOf(site, pathname) {
    const file = path.join(site, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
    const bytes = fs.readFileSync(file);
    return {pathname, raw: bytes.length, gzipped: zlib.gzipSync(bytes, {level: 6}).length};
}

async function main() {
    const [site, runsArg] = process.argv.slice(2);
    const runs = Math.max(1, Number(runsArg || 7));
    if (!site || !fs.existsSync(path.join(site, 'pizza.wasm'))) {
        console.error('usage: web_size_and_startup.js <built site folder> [runs]');
        return 2;
    }
    const {server, url} = await serve(site);
    const browser = await launchChromium();
    const visits = [];
    try {
        for (let i = 0; i < runs; i++) visits.push(await visit(browser, url, i === 0));
    } finally {
        await browser.close();
        server.close();
    }
    const files = [...new Set(visits.flatMap((v) => v.fetched))].sort().map((p) => sizeOf(site, p));
    console.log('Downloaded before the first frame (each file gzipped, level 6):');
    for (const f of files) console.log(`  ${f.pathname.padEnd(28)} ${kb(f.raw).padStart(10)} raw ${kb(f.gzipped).padStart(10)} gzipped`);
    const raw = files.reduce((n, f) => n + f.raw, 0), gzipped = files.reduce((n, f) => n + f.gzipped, 0);
    console.log(`  ${'total'.padEnd(28)} ${kb(raw).padStart(10)} raw ${kb(gzipped).padStart(10)} gzipped (${files.length} files)`);
    const later = [...new Set(visits[0].later)].filter((p) => !files.some((f) => f.pathname === p))
        .map((p) => sizeOf(site, p));
    const laterGz = later.reduce((n, f) => n + f.gzipped, 0);
    console.log(`Fetched in the 4 s after the first frame (the sounds): ${later.length} files, ` +
                `${kb(later.reduce((n, f) => n + f.raw, 0))} raw, ${kb(laterGz)} gzipped; ` +
                `whole download ${kb(gzipped + laterGz)} gzipped`);
    const times = visits.map((v) => v.first);
    console.log(`Navigation to first frame, headless Chromium, ${runs} runs: median ${median(times).toFixed(0)} ms ` +
                `(min ${Math.min(...times).toFixed(0)}, max ${Math.max(...times).toFixed(0)})`);
    return 0;
}

main().then((code) => process.exit(code), (e) => {
    console.error(`web_size_and_startup: ${e.message}`);
    process.exit(1);
});
