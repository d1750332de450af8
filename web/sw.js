// Keeps the page playable without a network: the first visit stores the whole build, and later starts load
// it from the store. A new build is stored beside the running one and takes over at the next start (when no
// page of the old one is open), never in the middle of a game.
'use strict';
const build = 'kickturn-@BUILD@';
const files = ['./', 'kickturn.js', 'kickturn.wasm', 'kickturn.data', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(build).then(cache => cache.addAll(files)));
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('kickturn-') && name !== build) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page's address carries the game's options: every address of the page is the stored page.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(build);
    const stored = await cache.match(request.mode === 'navigate' ? './' : request, {ignoreSearch: true});
    return stored || fetch(request);
  })());
});
