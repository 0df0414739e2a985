#!/usr/bin/env node
// Which pictures the page reads before the program asks (web/tools/first-pictures.js): a small
// scene in a temporary folder, with pictures on active objects, on inactive ones and under
// inactive parents, in components of several kinds.
//   node first_pictures_test.js
// Ends with "N passed, N failed"; exits 1 when any check failed.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const {writeFirstPictures} = require('../../web/tools/first-pictures.js');

const checks = [];
const check = (name, run) => checks.push({name, run});
function expect(ok, message) {
    if (!ok) throw new Error(message);
}

const sprite = (file) => ({type: 'SpriteRenderer', sprite: file});
const SCENE = {objects: [
    {name: 'Background', components: [sprite('sprites/bg.svg')]},
    {name: 'Play', active: true, components: [{type: 'Image', sprite: 'sprites/play.svg', size: 3}],
     children: [{name: 'Glow', components: [sprite('sprites/glow.svg')]}]},
    {name: 'Hidden', active: false, components: [sprite('sprites/hidden.svg')],
     children: [{name: 'UnderHidden', active: true, components: [sprite('sprites/under.svg')]}]},
    {name: 'Again', components: [sprite('sprites/bg.svg'), {type: 'Text', text: 'not.svg.txt'}]},
]};

function makeFixture() {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-first-'));
    const assets = path.join(dir, 'assets');
    for (const name of ['bg', 'play', 'glow', 'hidden', 'under']) {
        fs.mkdirSync(path.join(assets, 'sprites'), {recursive: true});
        fs.writeFileSync(path.join(assets, 'sprites', `${name}.svg`), `<svg id="${name}"/>`);
    }
    fs.writeFileSync(path.join(dir, 'scene.json'), JSON.stringify(SCENE));
    const site = path.join(dir, 'site');
    return {dir, assets, site, list: writeFirstPictures(path.join(dir, 'scene.json'), assets, site)};
}

const fixture = makeFixture();

check('the pictures of active objects and their active children, each once, in order', () => {
    const want = ['sprites/bg.svg', 'sprites/glow.svg', 'sprites/play.svg'];
    expect(JSON.stringify(fixture.list) === JSON.stringify(want), `listed ${fixture.list}`);
});

check('nothing of an inactive object, nor of its children however active', () => {
    for (const name of ['sprites/hidden.svg', 'sprites/under.svg']) {
        expect(!fixture.list.includes(name), `${name} is listed`);
        expect(!fs.existsSync(path.join(fixture.site, 'assets', name)), `${name} was copied`);
    }
});

check('each listed picture is copied into the site as it is', () => {
    for (const name of fixture.list) {
        const copy = fs.readFileSync(path.join(fixture.site, 'assets', name), 'utf8');
        const id = path.basename(name, '.svg');
        expect(copy === `<svg id="${id}"/>`, `${name} reads ${copy}`);
    }
});

check('the page\'s list is a script that sets PizzaWeb.firstPictures and has the painter read them', () => {
    const script = fs.readFileSync(path.join(fixture.site, 'js', 'first-pictures.js'), 'utf8');
    // As a page runs it: `window` is the global object; the painter is there before it.
    const read = [];
    const page = vm.createContext({PizzaWeb: {painter: {readEarly: (list) => read.push(...list)}}});
    page.window = page;
    vm.runInContext(script, page);
    const listed = page.PizzaWeb.firstPictures;
    expect(JSON.stringify(listed) === JSON.stringify(fixture.list), `the script lists ${listed}`);
    expect(JSON.stringify(read) === JSON.stringify(fixture.list), `the painter was asked for ${read}`);
});

let passed = 0, failed = 0;
for (const {name, run} of checks) {
    try {
        run();
        passed++;
        console.log(`ok: ${name}`);
    } catch (e) {
        failed++;
        console.log(`FAILED: ${name}: ${e.message}`);
    }
}
fs.rmSync(fixture.dir, {recursive: true, force: true});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
