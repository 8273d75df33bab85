// The page's own server: it serves the page's files with the types a browser needs, nothing outside the page's
// folder, and a request it cannot read does not end it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { serve } from '../../web/serve.mjs';
import { pageDirectory } from './browser.mjs';

test('types, the folder kept, and malformed requests answered without ending the server', async () => {
    const { server, url } = await serve(pageDirectory);
    try {
        const cases = [
            ['', 200, 'text/html'],
            ['rules.wasm', 200, 'application/wasm'],
            ['%E0%A4%A', 400, null],
            ['..%2f..%2fetc%2fpasswd', 403, null],
            ['no-such-file.js', 404, null],
            ['index.html', 200, 'text/html'],
        ];
        for (const [path, status, type] of cases) {
            const response = await fetch(url + path);
            assert.equal(response.status, status, path);
            if (type) {
                assert.ok(response.headers.get('content-type').startsWith(type), path);
            }
        }
    } finally {
        server.close();
    }
});
