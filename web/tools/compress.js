#!/usr/bin/env node
// Writes a gzip (.gz) and a Brotli (.br) copy beside each large file of the built site that
// compresses, so that any server can send them as they are: serve.js does, and so can a static
// host (see the README). Pictures in PNG and sounds in MP3 are compressed already and are left
// alone. A copy whose file is gone, or has become small, is removed, so the folder holds only
// what the build made. The copies are the same bytes on every run (gzip's header carries no
// time), so a rebuild of the same site changes nothing.
//   node compress.js <site folder>
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// Below about one network packet a copy saves nothing worth a second file.
const MIN_BYTES = 1400;
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.data', '.svg', '.json', '.webmanifest', '.css']);
const ENCODINGS = [
    ['.br', (bytes) => zlib.brotliCompressSync(bytes, {params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}})],
    ['.gz', (bytes) => zlib.gzipSync(bytes, {level: 9})],
];

function* filesUnder(dir) {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
        const file = path.join(dir, entry.name);
        if (entry.isDirectory()) yield* filesUnder(file);
        else if (entry.isFile()) yield file;
    }
}

const isCopy = (file) => ENCODINGS.some(([suffix]) => file.endsWith(suffix));
const wantsCopies = (file) =>
    COMPRESSIBLE.has(path.extname(file)) && fs.statSync(file).size >= MIN_BYTES;

// Writes the file only when its bytes change, so its date says when it last did.
function writeIfChanged(file, bytes) {
    if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes)) return;
    fs.writeFileSync(file, bytes);
}

function compressSite(site) {
    const files = [...filesUnder(site)];
    let written = 0;
    for (const file of files.filter((f) => !isCopy(f) && wantsCopies(f))) {
        const bytes = fs.readFileSync(file);
        for (const [suffix, encode] of ENCODINGS) writeIfChanged(file + suffix, encode(bytes));
        written++;
    }
    for (const copy of files.filter(isCopy)) {
        const original = copy.slice(0, -path.extname(copy).length);
        if (!fs.existsSync(original) || !wantsCopies(original)) fs.unlinkSync(copy);
    }
    return written;
}

module.exports = {compressSite, MIN_BYTES};

if (require.main === module) {
    const [site] = process.argv.slice(2);
    if (!site || !fs.statSync(site, {throwIfNoEntry: false})?.isDirectory()) {
        console.error('usage: compress.js <site folder>');
        process.exit(2);
    }
    compressSite(site);
}
