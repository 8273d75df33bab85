// Starts the page: the rules module, then the window built from its design. Where the browser cannot run
// WebAssembly the page says so instead of showing controls that would do nothing.
import loadRules from './rules.mjs';

async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        document.getElementById('no-webassembly').hidden = false;
        return;
    }
    // The view's modules load while the rules compile.
    const view = import('./view.mjs');
    let rules;
    try {
        rules = await loadRules();
    } catch (error) {
        console.error(error);
        document.getElementById('no-webassembly').hidden = false;
        return;
    }
    const { buildPage } = await view;
    buildPage(document, rules);
    // The moment the page answers the user: the benchmark measures navigation up to here.
    performance.mark('zelta-interactive');
    document.documentElement.dataset.ready = 'true';
}

// Offline once loaded: the service worker keeps every file of the page.
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.error(error));
}

start();
