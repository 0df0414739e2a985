'use strict';
// The service worker: every file of the game kept in the browser, so the game starts and plays
// with no network, and starts sooner with one. The build writes this file into the site
// (web/tools/precache.js) with the list of the site's files and a hash of their contents in
// place of the two marked names below: a new build is a new worker, whose cache has a new name.
// It fills its cache at install, takes over at once, and on taking over deletes every cache of
// an older build. Each request for one of the game's files is answered from the cache; the
// network is asked only for what the cache lacks.
const BUILD = '@PW_BUILD@';
const FILES = '@PW_FILES@';
const PREFIX = 'pizza-workshop-';
const CACHE = PREFIX + BUILD;

self.addEventListener('install', (event) => {
    // Where the browser can (Chromium's static routes), the game's files other than the page
    // come straight from this build's cache without starting the worker at each start; what
    // the cache lacks then goes to the network, as below. The page itself (any address options
    // after it) still comes through the worker.
    if (event.addRoutes) {
        event.addRoutes({condition: {not: {requestMode: 'navigate'}}, source: {cacheName: CACHE}})
            .catch((e) => console.warn(`service worker routes: ${e.message}`));
    }
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        // Past the browser's HTTP cache: the files must be this build's.
        await cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith((async () => {
        // The page with any address options (?autoplay=1, ...) is the one page. Only this
        // build's cache is looked in (opening it could make it again once it is deleted).
        const key = request.mode === 'navigate' ? './' : request;
        const hit = await caches.match(key, {cacheName: CACHE, ignoreSearch: true, ignoreVary: true});
        return hit || fetch(request);
    })());
});
