// Keeps every file of the page so that it opens without a network once it has been visited. The build writes
// the cache's name (tied to the files' contents) and the list of files in place of the two lines below.
const CACHE = 'zelta-page-unstamped';
const FILES = [];

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches
            .open(CACHE)
            .then((cache) => cache.addAll(FILES))
            .then(() => self.skipWaiting()),
    );
});

// A new build's cache replaces the older ones.
self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

// The page's own files come from the cache; anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') {
        return;
    }
    event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit ?? fetch(event.request)));
});
