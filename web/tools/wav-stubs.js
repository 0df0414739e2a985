#!/usr/bin/env node
// Writes the header of each WAVE file, up to and including the data chunk's header, into the
// output folder: the game's data package carries these stubs (the engine reads a clip's
// length from the header, told that the sounds there are headers alone), while the browser
// fetches the real sounds by their address.
//   node wav-stubs.js <output folder> <file.wav>...
'use strict';
const fs = require('fs');
const path = require('path');

function headerLength(bytes, file) {
    if (bytes.toString('latin1', 0, 4) !== 'RIFF' || bytes.toString('latin1', 8, 12) !== 'WAVE')
        throw new Error(`${file}: not a RIFF WAVE file`);
    // Chunks follow "RIFF....WAVE", each padded to an even size.
    for (let pos = 12; pos + 8 <= bytes.length;) {
        const len = bytes.readUInt32LE(pos + 4);
        if (bytes.toString('latin1', pos, pos + 4) === 'data') return pos + 8;
        pos += 8 + len + (len & 1);
    }
    throw new Error(`${file}: no data chunk`);
}

function main(args) {
    const [outDir, ...files] = args;
    if (!outDir) throw new Error('usage: wav-stubs.js <output folder> <file.wav>...');
    fs.mkdirSync(outDir, {recursive: true});
    for (const file of files) {
        const bytes = fs.readFileSync(file);
        fs.writeFileSync(path.join(outDir, path.basename(file)), bytes.subarray(0, headerLength(bytes, file)));
    }
}

try {
    main(process.argv.slice(2));
} catch (e) {
    console.error(`wav-stubs: ${e.message}`);
    process.exit(1);
}
