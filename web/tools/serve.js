#!/usr/bin/env node
// A small static server for the browser build, on 127.0.0.1 only: the page, its scripts and
// the program, with .wasm served as application/wasm (browsers refuse to stream-compile it
// otherwise). Where the build wrote a compressed copy beside a file (compress.js) and the
// browser accepts its encoding, the copy is sent, Brotli before gzip, with its Content-Encoding.
// Used by scripts/play --web, the browser test and the start-up benchmark.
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
    '.mp3': 'audio/mpeg',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// The copies compress.js writes, best first: [suffix, Content-Encoding].
const ENCODED = [['.br', 'br'], ['.gz', 'gzip']];

// The encodings an Accept-Encoding header allows: names with a quality above zero ("*" stands
// for any not named).
function accepted(header) {
    const named = new Map();
    for (const part of String(header || '').split(',')) {
        const [name, ...params] = part.trim().toLowerCase().split(';');
        if (!name) continue;
        const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
        named.set(name, q ? Number(q.slice(2)) : 1);
    }
    return (encoding) => {
        const q = named.has(encoding) ? named.get(encoding) : named.get('*');
        return q > 0;
    };
}

// The file to send for a request of `file`: its best accepted copy, or the file itself.
function pick(file, acceptEncoding, done) {
    const allows = accepted(acceptEncoding);
    const candidates = ENCODED.filter(([, encoding]) => allows(encoding));
    const next = (i) => {
        if (i === candidates.length) return done(file, null);
        const [suffix, encoding] = candidates[i];
        fs.stat(file + suffix, (err, stat) =>
            err || !stat.isFile() ? next(i + 1) : done(file + suffix, encoding));
    };
    next(0);
}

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
        fs.stat(file, (err, stat) => {
            if (err || !stat.isFile()) {
                res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
                return;
            }
            pick(file, req.headers['accept-encoding'], (sent, encoding) => {
                fs.readFile(sent, (readErr, body) => {
                    if (readErr) {
                        res.writeHead(500, {'Content-Type': 'text/plain'}).end('unreadable\n');
                        return;
                    }
                    const headers = {
                        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache',
                        'Vary': 'Accept-Encoding',
                    };
                    if (encoding) headers['Content-Encoding'] = encoding;
                    res.writeHead(200, headers);
                    res.end(req.method === 'HEAD' ? undefined : body);
                });
            });
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            resolve({server, url: `http://127.0.0.1:${server.address().port}/`});
        });
    });
}

module.exports = {serve, accepted};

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
