'use strict';
// Debian's Chromium driven by playwright-core, set up the way this machine needs it: the
// browser found on PATH (or in PW_CHROMIUM), no background connections (the network is
// closed and Chromium would keep knocking), and no sandbox only when running as root, where
// Chromium refuses to start with it.
const fs = require('fs');
const path = require('path');
const {chromium} = require('playwright-core');

function findChromium() {
    if (process.env.PW_CHROMIUM) return process.env.PW_CHROMIUM;
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            const file = path.join(dir, name);
            try {
                fs.accessSync(file, fs.constants.X_OK);
                return file;
            } catch (_) { /* not here */ }
        }
    }
    throw new Error('no chromium on PATH (scripts/setup web installs it; PW_CHROMIUM names another)');
}

function chromiumArgs() {
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    return args;
}

function launchChromium() {
    return chromium.launch({executablePath: findChromium(), args: chromiumArgs()});
}

// A browser with a profile kept in `dir`, as a phone's is: Chromium installs no web app from
// the throwaway (incognito) contexts launchChromium gives. `options` are a context's
// (PHONE_LANDSCAPE, ...).
function launchWithProfile(dir, options) {
    return chromium.launchPersistentContext(dir, Object.assign(
        {executablePath: findChromium(), args: chromiumArgs()}, options));
}

// A phone held sideways: 844 x 390 CSS pixels at three device pixels each, with touch.
const PHONE_LANDSCAPE = {
    viewport: {width: 844, height: 390},
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
};

module.exports = {findChromium, launchChromium, launchWithProfile, PHONE_LANDSCAPE};
