#!/usr/bin/env node
// Copies each JSON file with the whitespace between its tokens left out: the browser build's
// data package carries the scenes, prefabs and clips this way, half their size, and the program
// reads them that much sooner as it starts. Every token stays as written (a repeated key, a
// number's spelling), so the program reads exactly what the file says; only a fault's line and
// column would differ, and the files are checked before they are packed.
//   node compact-json.js <assets folder> <output folder> <file.json>...
'use strict';
const fs = require('fs');
const path = require('path');

// JSON's whitespace is space, tab, line feed and carriage return; inside a string every
// character stays, and a backslash takes the next one with it.
function compact(text) {
    let out = '';
    let inString = false;
    for (let i = 0; i < text.length; i++) {
        const c = text[i];
        if (inString) {
            out += c;
            if (c === '\\') out += text[++i] === undefined ? '' : text[i];
            else if (c === '"') inString = false;
        } else if (c === '"') {
            inString = true;
            out += c;
        } else if (c !== ' ' && c !== '\t' && c !== '\n' && c !== '\r') {
            out += c;
        }
    }
    return out;
}

function main(args) {
    const [assets, outDir, ...files] = args;
    if (!assets || !outDir) throw new Error('usage: compact-json.js <assets folder> <output folder> <file.json>...');
    for (const file of files) {
        const rel = path.relative(assets, file);
        if (rel.startsWith('..') || path.isAbsolute(rel)) throw new Error(`${file}: not inside ${assets}`);
        const to = path.join(outDir, rel);
        fs.mkdirSync(path.dirname(to), {recursive: true});
        fs.writeFileSync(to, compact(fs.readFileSync(file, 'utf8')));
    }
}

if (require.main === module) {
    try {
        main(process.argv.slice(2));
    } catch (e) {
        console.error(`compact-json: ${e.message}`);
        process.exit(1);
    }
}

module.exports = {compact};
