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
const {writeFirstPictures, pictureParts} = require('../../web/tools/first-pictures.js');

const {checkList, expect} = require('./lib/checks.js');

const {check, runChecks} = checkList();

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
    // Sizes and view boxes of several kinds: a view box that does not start at 0, none at all,
    // a prolog and a comment before the root.
    const pictures = {
        bg: '<?xml version="1.0"?>\n<!-- the room -->\n<svg xmlns="http://www.w3.org/2000/svg" width="300px" height="100px" viewBox="-10 -20 30 10"><rect id="bg"/></svg>',
        play: '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle id="play" r="20"/></svg>',
        glow: '<svg xmlns="http://www.w3.org/2000/svg" width="64px" height="32px" viewBox="0 0 2 1" preserveAspectRatio="none"><rect id="glow"/></svg>',
        hidden: '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect id="hidden"/></svg>',
        under: '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect id="under"/></svg>',
    };
    fs.mkdirSync(path.join(assets, 'sprites'), {recursive: true});
    for (const [name, text] of Object.entries(pictures)) fs.writeFileSync(path.join(assets, 'sprites', `${name}.svg`), text);
    fs.writeFileSync(path.join(dir, 'scene.json'), JSON.stringify(SCENE));
    const site = path.join(dir, 'site');
    return {dir, assets, site, list: writeFirstPictures(path.join(dir, 'scene.json'), assets, site)};
}

const fixture = makeFixture();

check('the pictures of active objects and their active children, each once, in order', () => {
    const want = ['sprites/bg.svg', 'sprites/glow.svg', 'sprites/play.svg'];
    expect(JSON.stringify(fixture.list) === JSON.stringify(want), `listed ${fixture.list}`);
});

// The page's script, run as a page runs it: `window` is the global object, and the painter is
// there before it.
function runScript() {
    const script = fs.readFileSync(path.join(fixture.site, 'js', 'first-pictures.js'), 'utf8');
    const read = [];
    const page = vm.createContext({PizzaWeb: {painter: {readEarly: (sheet) => read.push(sheet)}}});
    page.window = page;
    vm.runInContext(script, page);
    return {listed: page.PizzaWeb.firstPictures, sheet: page.PizzaWeb.firstSheet, read};
}

const sheetText = () => fs.readFileSync(path.join(fixture.site, 'assets', 'first-pictures.svg'), 'utf8');

check('nothing of an inactive object, nor of its children however active', () => {
    const {sheet} = runScript();
    for (const name of ['sprites/hidden.svg', 'sprites/under.svg']) {
        expect(!fixture.list.includes(name), `${name} is listed`);
        expect(!(name in sheet.parts), `${name} has a place in the sheet`);
    }
    expect(!/id="(hidden|under)"/.test(sheetText()), 'a hidden picture is drawn in the sheet');
});

check('the page\'s script lists the pictures and has the painter read the sheet', () => {
    const {listed, sheet, read} = runScript();
    expect(JSON.stringify(listed) === JSON.stringify(fixture.list), `the script lists ${listed}`);
    expect(sheet.file === 'assets/first-pictures.svg', `the sheet is ${sheet.file}`);
    expect(JSON.stringify(Object.keys(sheet.parts).sort()) === JSON.stringify(fixture.list),
           `the sheet has places for ${Object.keys(sheet.parts)}`);
    expect(read.length === 1 && read[0] === sheet, 'the painter was not asked to read the sheet');
});

// Each picture keeps its own size and view box in the sheet, one under the other with a gap,
// at the place its part says: the painter draws that part and nothing of a neighbour.
check('each picture lies in the sheet at its part, with its own size and view box', () => {
    const {sheet} = runScript();
    const svg = sheetText();
    const want = {
        'sprites/bg.svg': {part: [0, 0, 300, 100], box: '-10 -20 30 10', id: 'bg'},
        'sprites/glow.svg': {part: [0, 108, 64, 32], box: '0 0 2 1', id: 'glow'},
        'sprites/play.svg': {part: [0, 148, 40, 40], box: '0 0 40 40', id: 'play'},
    };
    for (const [name, {part, box, id}] of Object.entries(want)) {
        expect(JSON.stringify(sheet.parts[name]) === JSON.stringify(part), `${name} lies at ${sheet.parts[name]}`);
        const [x, y, w, h] = part;
        const nested = new RegExp(`<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="${box}"[^>]*><[a-z]+ id="${id}"`);
        expect(nested.test(svg), `no nested picture for ${name} at ${part} with view box ${box}`);
    }
    expect(/preserveAspectRatio="none"><rect id="glow"/.test(svg), 'the glow lost its preserveAspectRatio');
    expect(/^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" width="300px" height="188px" viewBox="0 0 300 188">/.test(svg),
           `the sheet starts ${svg.slice(0, 120)}`);
    expect(!/<\?xml|<!--/.test(svg), 'a prolog or comment was carried into the sheet');
});

check('a picture whose size is not in pixels is refused, naming the file', () => {
    for (const [text, fault] of [['<svg width="10mm" height="5"/>', 'width'], ['<svg width="10"/>', 'height'],
                                 ['<g/>', 'no <svg>']]) {
        let message = '';
        try {
            pictureParts(text, 'sprites/odd.svg');
        } catch (e) {
            message = e.message;
        }
        expect(message.startsWith('sprites/odd.svg: ') && message.includes(fault), `${text}: "${message}"`);
    }
});

runChecks().then((failed) => {
    fs.rmSync(fixture.dir, {recursive: true, force: true});
    process.exit(failed ? 1 : 0);
});
