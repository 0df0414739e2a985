#!/usr/bin/env node
// The pictures the game's first scene shows as it opens: those of its active objects (an
// inactive object hides its children too). Writes them into one sheet of the site beside the
// data package (assets/first-pictures.svg) and js/first-pictures.js, their list and places in
// the sheet, which has the painter read it as the page opens (painter.js), so that the first
// frame finds them ready. The package keeps them too, for the program.
//   node first-pictures.js <scene file> <assets folder> <site folder>
'use strict';
const fs = require('fs');
const path = require('path');

// Every string of the object's components that names an SVG file, for the active objects.
function shownPictures(object, into = new Set()) {
    if (!object || object.active === false) return into;
    for (const component of object.components || []) {
        for (const value of Object.values(component)) {
            if (typeof value === 'string' && value.endsWith('.svg')) into.add(value);
        }
    }
    for (const child of object.children || []) shownPictures(child, into);
    return into;
}

const SHEET_GAP = 8;  // between pictures, so that no picture's edge shows a neighbour's

function attributes(tag) {
    const out = {};
    for (const [, name, quoted] of tag.matchAll(/([\w:.-]+)\s*=\s*("[^"]*"|'[^']*')/g)) out[name] = quoted.slice(1, -1);
    return out;
}

// A picture's root element and what is inside it, for the sheet: its size in CSS pixels (only
// px or plain numbers, as the game's pictures are written) and its view box.
function pictureParts(text, file) {
    const body = text.replace(/<\?xml[\s\S]*?\?>/g, '').replace(/<!--[\s\S]*?-->/g, '');
    const open = /<svg\b([^>]*?)(\/?)>/.exec(body);
    if (!open) throw new Error(`${file}: no <svg> element`);
    const attrs = attributes(open[1]);
    const length = (name) => {
        const v = attrs[name];
        const m = v === undefined ? null : /^\s*([0-9.]+)\s*(px)?\s*$/.exec(v);
        if (!m || !(Number(m[1]) > 0)) throw new Error(`${file}: its ${name} must be a length in pixels, not ${JSON.stringify(v)}`);
        return Number(m[1]);
    };
    const width = length('width'), height = length('height');
    const inner = open[2] ? '' : body.slice(open.index + open[0].length, body.lastIndexOf('</svg>'));
    return {attrs, width, height, viewBox: attrs.viewBox || `0 0 ${width} ${height}`, inner};
}

// The first pictures one under the other in one SVG document: the browser sets up one document
// for them all instead of one each, a few milliseconds of the page's start every time. Each
// keeps its own view box in a nested <svg>; `parts` says where each lies, in the sheet's pixels.
function sheetOf(pictures) {
    let y = 0, width = 0;
    const namespaces = {}, nested = [], parts = {};
    for (const {file, picture} of pictures) {
        const {attrs, width: w, height: h, viewBox, inner} = picture;
        const kept = Object.entries(attrs)
            .filter(([name]) => !/^(xmlns(:.*)?|width|height|x|y|viewBox|version)$/.test(name))
            .map(([name, value]) => ` ${name}="${value}"`).join('');
        for (const [name, value] of Object.entries(attrs)) if (name.startsWith('xmlns:')) namespaces[name] = value;
        nested.push(`<svg x="0" y="${y}" width="${w}" height="${h}" viewBox="${viewBox}"${kept}>${inner}</svg>`);
        parts[file] = [0, y, w, h];
        y += h + SHEET_GAP;
        width = Math.max(width, w);
    }
    const ns = Object.entries(namespaces).map(([name, value]) => ` ${name}="${value}"`).join('');
    const height = Math.max(1, y - SHEET_GAP);
    const svg = `<svg xmlns="http://www.w3.org/2000/svg"${ns} width="${Math.max(1, width)}px" height="${height}px" ` +
                `viewBox="0 0 ${Math.max(1, width)} ${height}">\n${nested.join('\n')}\n</svg>\n`;
    return {svg, parts};
}

const SHEET = 'first-pictures.svg';

function writeFirstPictures(sceneFile, assets, site) {
    const scene = JSON.parse(fs.readFileSync(sceneFile, 'utf8'));
    const pictures = new Set();
    for (const object of scene.objects || []) shownPictures(object, pictures);
    const list = [...pictures].sort();
    const read = list.map((file) => {
        const from = path.join(assets, file);
        return {file, picture: pictureParts(fs.readFileSync(from, 'utf8'), from)};
    });
    const {svg, parts} = sheetOf(read);
    fs.mkdirSync(path.join(site, 'assets'), {recursive: true});
    fs.writeFileSync(path.join(site, 'assets', SHEET), svg);
    const sheet = {file: 'assets/' + SHEET, parts};
    const script = `'use strict';\n// The pictures the first scene shows as it opens, and where each lies in the sheet that\n` +
                   `// holds them all (web/tools/first-pictures.js).\n` +
                   `window.PizzaWeb = window.PizzaWeb || {};\n` +
                   `PizzaWeb.firstPictures = ${JSON.stringify(list)};\n` +
                   `PizzaWeb.firstSheet = ${JSON.stringify(sheet)};\n` +
                   `if (PizzaWeb.painter) PizzaWeb.painter.readEarly(PizzaWeb.firstSheet);\n`;
    fs.mkdirSync(path.join(site, 'js'), {recursive: true});
    fs.writeFileSync(path.join(site, 'js', 'first-pictures.js'), script);
    return list;
}

if (require.main === module) {
    const [sceneFile, assets, site] = process.argv.slice(2);
    if (!sceneFile || !assets || !site) {
        console.error('usage: first-pictures.js <scene file> <assets folder> <site folder>');
        process.exit(2);
    }
    try {
        writeFirstPictures(sceneFile, assets, site);
    } catch (e) {
        console.error(`first-pictures: ${e.message}`);
        process.exit(1);
    }
}

module.exports = {shownPictures, writeFirstPictures, pictureParts, sheetOf};
