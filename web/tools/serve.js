#!/usr/bin/env node
// A small static server for the browser build, on 127.0.0.1 only: the page, its scripts and
// the program, with .wasm served as application/wasm (browsers refuse to stream-compile it
// otherwise). Used by scripts/play --web, the browser test and the start-up benchmark.
//   node serve.js <site folder> [port]     (port 0 or none: any free port)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.wav': 'audio/wav',
    '.png': 'image/png',
};

// Resolves once listening; `url` is the address to open. `onRequest(pathname)` sees each
// request, for tools that want to know what the page fetched.
function serve(root, {port = 0, onRequest} = {}) {
    const base = path.resolve(root);
    const server = http.createServer((req, res) => {
        const pathname = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
        if (onRequest) onRequest(pathname);
        let file = path.normalize(path.join(base, pathname));
        if (file !== base && !file.startsWith(base + path.sep)) {
            res.writeHead(403).end();
            return;
        }
        if (pathname.endsWith('/')) file = path.join(file, 'index.html');
        fs.readFile(file, (err, body) => {
            if (err) {
                res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
                return;
            }
            res.writeHead(200, {
                'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache',
            });
            res.end(body);
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            resolve({server, url: `http://127.0.0.1:${server.address().port}/`});
        });
    });
}

module.exports = {serve};

if (require.main === module) {
    const [root, port] = process.argv.slice(2);
    if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
        console.error('usage: serve.js <site folder with index.html> [port]');
        process.exit(2);
    }
    serve(root, {port: Number(port || 0)})
        .then(({url}) => console.log(`Pizza Workshop is at ${url} (Ctrl+C stops the server)`))
        .catch((e) => {
            console.error(`serve: ${e.message}`);
            process.exit(1);
        });
}
