#!/usr/bin/env node
// The pictures the game's first scene shows as it opens: those of its active objects (an
// inactive object hides its children too). Copies each into the site beside the data package
// and writes js/first-pictures.js, their list, which has the painter read them as the page
// opens (painter.js), so that the first frame finds them ready. The package keeps them too, for the program.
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

function writeFirstPictures(sceneFile, assets, site) {
    const scene = JSON.parse(fs.readFileSync(sceneFile, 'utf8'));
    const pictures = new Set();
    for (const object of scene.objects || []) shownPictures(object, pictures);
    const list = [...pictures].sort();
    for (const picture of list) {
        const to = path.join(site, 'assets', picture);
        fs.mkdirSync(path.dirname(to), {recursive: true});
        fs.copyFileSync(path.join(assets, picture), to);
    }
    const script = `'use strict';\n// The pictures the first scene shows as it opens (web/tools/first-pictures.js).\n` +
                   `window.PizzaWeb = window.PizzaWeb || {};\n` +
                   `PizzaWeb.firstPictures = ${JSON.stringify(list)};\n` +
                   `if (PizzaWeb.painter) PizzaWeb.painter.readEarly(PizzaWeb.firstPictures);\n`;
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
    writeFirstPictures(sceneFile, assets, site);
}

module.exports = {shownPictures, writeFirstPictures};
