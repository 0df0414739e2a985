#!/usr/bin/env node
// Pictures of the shop on a phone held sideways (844 x 390 CSS pixels, as the browser test's
// phone), for a person to look at whether a child's finger fits the goods: the shop as the
// level opens, the same with every good's hit box outlined, and the shop panned to its right.
// Not a test: it writes the pictures and prints where.
//   node shop_screenshots.js <site folder> <output folder> [dish]
'use strict';
const fs = require('fs');
const path = require('path');
const {serve} = require('../../web/tools/serve.js');
const {launchChromium, PHONE_LANDSCAPE} = require('./lib/browser.js');

const [site, outDir, dishArg] = process.argv.slice(2);
const dish = Number(dishArg || 0);

// The goods of each dish's shop, by the names the shop generator gives them.
function goodNames() {
    const prefab = path.join(__dirname, '../../assets/prefabs', `shop_dish${dish}.json`);
    const shop = JSON.parse(fs.readFileSync(prefab, 'utf8')).objects.find((o) => o.id === 'shop');
    return [...new Set(shop.children.map((g) => g.name))];
}

async function outline(page, names) {
    await page.evaluate((list) => {
        const canvas = document.querySelector('canvas');
        const box = canvas.getBoundingClientRect();
        // Only what is in the 16:9 picture between the letterbox bars.
        const picture = Math.min(box.width, box.height * 16 / 9);
        const left = (box.width - picture) / 2;
        for (const name of list) {
            const r = window.pizzaLocate(name);
            if (!r || r.x < left || r.x + r.width > left + picture) continue;
            const d = document.createElement('div');
            d.className = 'hitbox';
            Object.assign(d.style, {
                position: 'fixed', left: `${box.left + r.x}px`, top: `${box.top + r.y}px`,
                width: `${r.width}px`, height: `${r.height}px`, border: '2px solid #00e0ff',
                boxSizing: 'border-box', pointerEvents: 'none',
            });
            document.body.appendChild(d);
        }
    }, names);
}

async function main() {
    fs.mkdirSync(outDir, {recursive: true});
    const {server, url} = await serve(site);
    const browser = await launchChromium();
    try {
        const context = await browser.newContext({...PHONE_LANDSCAPE, deviceScaleFactor: 2});
        const page = await context.newPage();
        await page.goto(`${url}?autoplay=1&dish=${dish}&until=level`);
        await page.waitForFunction(() => window.pizzaAutoplay, null, {timeout: 120000});
        await page.waitForTimeout(1500);  // the level's first frames: the shop settles
        const shot = (name) => {
            const file = path.join(outDir, name);
            console.log(file);
            return page.screenshot({path: file});
        };
        await shot(`shop-dish${dish}-phone.png`);
        await outline(page, goodNames());
        await shot(`shop-dish${dish}-phone-hitboxes.png`);
        await page.evaluate(() => document.querySelectorAll('.hitbox').forEach((d) => d.remove()));
        // Pan with a finger along the wall above the shelves.
        const session = await context.newCDPSession(page);
        const finger = (x) => [{x, y: 12, id: 1, radiusX: 4, radiusY: 4, force: 1}];
        await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: finger(700)});
        for (let x = 680; x >= 200; x -= 20) {
            await session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: finger(x)});
            await page.waitForTimeout(16);
        }
        await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await page.waitForTimeout(800);
        await outline(page, goodNames());
        await shot(`shop-dish${dish}-phone-panned-hitboxes.png`);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
