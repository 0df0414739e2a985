#!/usr/bin/env node
// Writes the site's service worker (sw.js) from its template (web/sw.js): the list of every
// file of the built site, which the worker keeps for playing offline, and the build's name, a
// hash of those files' paths and contents, so that any change to any file makes a new worker
// with a new cache. The compressed copies (compress.js) are not listed: the browser asks for the
// files themselves and the server picks the copy.
//   node precache.js <template sw.js> <site folder>
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const WORKER = 'sw.js';
const isCopy = (name) => name.endsWith('.br') || name.endsWith('.gz');

function siteFiles(site, dir = '') {
    const files = [];
    for (const entry of fs.readdirSync(path.join(site, dir), {withFileTypes: true})) {
        const rel = dir ? `${dir}/${entry.name}` : entry.name;
        if (entry.isDirectory()) files.push(...siteFiles(site, rel));
        else if (entry.isFile() && rel !== WORKER && !isCopy(rel)) files.push(rel);
    }
    return files.sort();
}

function buildHash(site, files) {
    const hash = crypto.createHash('sha256');
    for (const file of files) {
        hash.update(file + '\0');
        hash.update(fs.readFileSync(path.join(site, file)));
        hash.update('\0');
    }
    return hash.digest('hex').slice(0, 16);
}

function writeWorker(template, site) {
    const files = siteFiles(site);
    const build = buildHash(site, files);
    // The page is asked for by its folder's address too ("./"), as a home-screen start does.
    const list = ['./', ...files];
    const text = fs.readFileSync(template, 'utf8')
        .replace(`'@PW_BUILD@'`, JSON.stringify(build))
        .replace(`'@PW_FILES@'`, JSON.stringify(list, null, 4).replace(/\n/g, '\n'));
    const out = path.join(site, WORKER);
    if (!fs.existsSync(out) || fs.readFileSync(out, 'utf8') !== text) fs.writeFileSync(out, text);
    return {build, files: list};
}

module.exports = {writeWorker, siteFiles, buildHash};

if (require.main === module) {
    const [template, site] = process.argv.slice(2);
    if (!template || !site || !fs.existsSync(path.join(site, 'index.html'))) {
        console.error('usage: precache.js <template sw.js> <site folder with index.html>');
        process.exit(2);
    }
    writeWorker(template, site);
}
