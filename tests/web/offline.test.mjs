// Safe to host anywhere and usable offline: the page loads only its own files, breaks none of its own policy,
// declares an installable manifest, and after one visit opens and calculates with the network off.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { test } from 'node:test';

import { expectText, openPage, pageDirectory, sharedBrowser } from './browser.mjs';

const session = sharedBrowser();

test('only its own origin, a policy that allows nothing else, and a manifest to install it by', async () => {
    const { context, page } = await openPage(session, 'en-US');
    try {
        const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
        const directives = Object.fromEntries(
            policy.split(';').map((directive) => {
                const [name, ...sources] = directive.trim().split(/\s+/);
                return [name, sources];
            }),
        );
        assert.deepEqual(directives['default-src'], ["'none'"]);
        assert.deepEqual(directives['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
        for (const [name, sources] of Object.entries(directives)) {
            assert.ok(sources.every((source) => ["'self'", "'none'", "'wasm-unsafe-eval'"].includes(source)), name);
        }

        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            return (await fetch(link.href)).json();
        });
        assert.equal(manifest.name, 'zelta7-power');
        assert.equal(manifest.display, 'standalone');
        assert.equal(manifest.start_url, './');
        // Chromium's own verdict: nothing keeps the page from being installed, but that a test's context is
        // a private one.
        await page.evaluate(() => navigator.serviceWorker.ready);
        const devtools = await context.newCDPSession(page);
        assert.deepEqual((await devtools.send('Page.getAppManifest')).errors, []);
        const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
        assert.deepEqual(
            installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito'),
            [],
        );
        for (const icon of manifest.icons) {
            const size = await page.evaluate(async (src) => {
                const image = new Image();
                image.src = src;
                await image.decode();
                return `${image.naturalWidth}x${image.naturalHeight}`;
            }, icon.src);
            assert.equal(size, icon.sizes, icon.src);
        }
    } finally {
        await context.close();
    }
});

test('after one visit the page opens and calculates with the network off', async () => {
    const requested = [];
    const { context, page } = await openPage(session, 'en-US');
    context.on('request', (request) => requested.push(request.url()));
    try {
        // Every file of the page is kept, under the name of this build.
        const kept = await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            const names = await caches.keys();
            const cache = await caches.open(names[0]);
            const keys = await cache.keys();
            return { names, files: keys.map((request) => new URL(request.url).pathname.slice(1)).sort() };
        });
        assert.equal(kept.names.length, 1);
        assert.match(kept.names[0], /^zelta-page-[0-9a-f]{16}$/);
        // The worker itself is kept by the browser.
        const files = readdirSync(pageDirectory).filter((name) => name !== 'sw.js');
        assert.deepEqual(kept.files, ['', ...files].sort());

        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await context.setOffline(true);
        await page.reload();
        await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
        await page.locator('#ComboBox1').selectOption('1');
        await page.locator('#Button1').click();
        await expectText(page, '#Label7', 'Максимальная длина кабеля (Lmax) составит  3,333.33 м');
        assert.deepEqual(await page.evaluate(() => window.policyViolations), []);
        for (const url of requested) {
            assert.ok(url.startsWith(session.url), url);
        }
    } finally {
        await context.close();
    }
});
