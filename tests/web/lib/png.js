'use strict';
// Reads the pixels of the PNG screenshots Chromium takes (8-bit RGB or RGBA, not interlaced),
// so the test can look at them without an image library.
const zlib = require('zlib');

function paeth(a, b, c) {
    const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters in place.
function unfilter(raw, width, height, bpp) {
    const stride = width * bpp;
    const out = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y++) {
        const type = raw[y * (stride + 1)];
        const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const cur = out.subarray(y * stride, (y + 1) * stride);
        const prev = y > 0 ? out.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
        for (let x = 0; x < stride; x++) {
            const a = x >= bpp ? cur[x - bpp] : 0, b = prev[x], c = x >= bpp ? prev[x - bpp] : 0;
            const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][type];
            if (predictor === undefined) throw new Error(`PNG filter ${type} unknown`);
            cur[x] = (row[x] + predictor) & 0xff;
        }
    }
    return out;
}

// {width, height, channels, pixels} with pixels row by row, top first.
function decodePng(png) {
    if (png.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
    let pos = 8, width = 0, height = 0, channels = 0;
    const data = [];
    while (pos < png.length) {
        const len = png.readUInt32BE(pos), type = png.toString('latin1', pos + 4, pos + 8);
        const body = png.subarray(pos + 8, pos + 8 + len);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const depth = body[8], colour = body[9], interlace = body[12];
            channels = {2: 3, 6: 4}[colour];
            if (depth !== 8 || !channels || interlace) throw new Error('PNG kind not handled');
        } else if (type === 'IDAT') {
            data.push(body);
        }
        pos += 12 + len;
    }
    const pixels = unfilter(zlib.inflateSync(Buffer.concat(data)), width, height, channels);
    return {width, height, channels, pixels};
}

module.exports = {decodePng};
