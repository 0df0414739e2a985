#!/usr/bin/env node
// The compressed copies of the site and the server that sends them, without a browser: a small
// site in a temporary folder, compressed by web/tools/compress.js, asked for over HTTP with the
// Accept-Encoding headers browsers send (and a few they could).
//   node serve_test.js
// Ends with "N passed, N failed"; exits 1 when any check failed.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {serve} = require('../../web/tools/serve.js');
const {compressSite} = require('../../web/tools/compress.js');

const {checkList, expect} = require('./lib/checks.js');

const {check, runChecks} = checkList();

// Text that compresses, of a given length.
const text = (n) => Buffer.from('pizza dough, sauce and cheese; '.repeat(Math.ceil(n / 31)).slice(0, n));

const SITE = {
    'index.html': text(3000),
    'pizza.wasm': Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), text(20000)]),
    'js/page.js': text(5000),
    'tiny.js': text(200),
    'assets/sounds/ding.mp3': text(4000),
    'icons/icon-192.png': text(4000),
};

function get(url, acceptEncoding) {
    return new Promise((resolve, reject) => {
        const headers = acceptEncoding === undefined ? {} : {'Accept-Encoding': acceptEncoding};
        http.get(url, {headers}, (res) => {
            const parts = [];
            res.on('data', (d) => parts.push(d));
            res.on('end', () => resolve({status: res.statusCode, headers: res.headers,
                                         body: Buffer.concat(parts)}));
        }).on('error', reject);
    });
}

function decode(encoding, body) {
    if (encoding === 'br') return zlib.brotliDecompressSync(body);
    if (encoding === 'gzip') return zlib.gunzipSync(body);
    return body;
}

const state = {};

check('a copy of each large text file, none of small or compressed ones', async () => {
    for (const [name, bytes] of Object.entries(SITE)) {
        const file = path.join(state.dir, name);
        const wanted = ['index.html', 'pizza.wasm', 'js/page.js'].includes(name);
        for (const suffix of ['.br', '.gz']) {
            expect(fs.existsSync(file + suffix) === wanted,
                   `${name}${suffix} ${wanted ? 'missing' : 'written'}`);
        }
        if (wanted) {
            expect(zlib.gunzipSync(fs.readFileSync(file + '.gz')).equals(bytes), `${name}.gz differs`);
            expect(zlib.brotliDecompressSync(fs.readFileSync(file + '.br')).equals(bytes),
                   `${name}.br differs`);
        }
    }
});

check('compressing again changes no copy', async () => {
    const copy = path.join(state.dir, 'pizza.wasm.gz');
    const before = fs.readFileSync(copy);
    fs.utimesSync(copy, 0, 0);
    compressSite(state.dir);
    expect(fs.statSync(copy).mtimeMs === 0, 'pizza.wasm.gz was written again');
    expect(fs.readFileSync(copy).equals(before), 'pizza.wasm.gz has other bytes');
});

check('copies of a file that is gone or became small are removed', async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-compress-'));
    try {
        fs.writeFileSync(path.join(dir, 'old.js'), text(5000));
        fs.writeFileSync(path.join(dir, 'shrunk.js'), text(5000));
        compressSite(dir);
        fs.unlinkSync(path.join(dir, 'old.js'));
        fs.writeFileSync(path.join(dir, 'shrunk.js'), text(100));
        compressSite(dir);
        const left = fs.readdirSync(dir).sort();
        expect(JSON.stringify(left) === '["shrunk.js"]', `left: ${left.join(', ')}`);
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
});

// [asked for, Accept-Encoding (undefined: none sent), the Content-Encoding wanted]
const REQUESTS = [
    ['pizza.wasm', 'gzip, deflate, br', 'br'],
    ['pizza.wasm', 'gzip, deflate', 'gzip'],
    ['pizza.wasm', 'br;q=0, gzip', 'gzip'],
    ['pizza.wasm', 'BR', 'br'],
    ['pizza.wasm', 'identity', undefined],
    ['pizza.wasm', undefined, undefined],
    ['pizza.wasm', '*', 'br'],
    ['pizza.wasm', '*;q=0', undefined],
    ['', 'gzip, br', 'br'],
    ['js/page.js', 'gzip', 'gzip'],
    ['tiny.js', 'gzip, br', undefined],
    ['assets/sounds/ding.mp3', 'gzip, br', undefined],
];

check('each file is sent in the best encoding the browser accepts, with its own type', async () => {
    const types = {'pizza.wasm': 'application/wasm', '': 'text/html; charset=utf-8',
                   'js/page.js': 'text/javascript; charset=utf-8',
                   'tiny.js': 'text/javascript; charset=utf-8', 'assets/sounds/ding.mp3': 'audio/mpeg'};
    for (const [name, accept, wanted] of REQUESTS) {
        const what = `${name || '/'} with ${JSON.stringify(accept)}`;
        const res = await get(state.url + name, accept);
        expect(res.status === 200, `${what}: status ${res.status}`);
        expect(res.headers['content-encoding'] === wanted,
               `${what}: Content-Encoding ${res.headers['content-encoding']}, wanted ${wanted}`);
        expect(res.headers['content-type'] === types[name],
               `${what}: Content-Type ${res.headers['content-type']}`);
        expect(/accept-encoding/i.test(res.headers.vary || ''), `${what}: no Vary: Accept-Encoding`);
        const original = SITE[name || 'index.html'];
        expect(decode(wanted, res.body).equals(original), `${what}: the body is not the file`);
    }
});

check('a missing file is 404 and a path out of the site is refused', async () => {
    const missing = await get(state.url + 'nothing.js', 'gzip');
    expect(missing.status === 404, `nothing.js: ${missing.status}`);
    const out = await get(state.url + '%2e%2e/%2e%2e/etc/passwd', 'gzip');
    expect(out.status === 403 || out.status === 404, `a path out of the site: ${out.status}`);
});

async function main() {
    state.dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pw-site-'));
    for (const [name, bytes] of Object.entries(SITE)) {
        fs.mkdirSync(path.dirname(path.join(state.dir, name)), {recursive: true});
        fs.writeFileSync(path.join(state.dir, name), bytes);
    }
    compressSite(state.dir);
    const {server, url} = await serve(state.dir);
    state.url = url;
    const failed = await runChecks();
    server.close();
    fs.rmSync(state.dir, {recursive: true, force: true});
    return failed ? 1 : 0;
}

main().then((code) => process.exit(code), (e) => {
    console.log(`FAILED: the server test could not run: ${e.message}`);
    process.exit(1);
});
