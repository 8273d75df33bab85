// Serves the built page on 127.0.0.1 with the types browsers insist on (a module as JavaScript, the
// WebAssembly as application/wasm). script/web and the browser tests start it.
//
//   node web/serve.mjs DIRECTORY [PORT]      prints the address; Ctrl-C stops it
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// Starts serving `root`; port 0 takes any free one. Resolves to the server and its address.
export function serve(root, port = 0) {
    const base = resolve(root);
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            // A malformed escape names no file; it must not end the server.
            response.writeHead(400).end();
            return;
        }
        let file = normalize(join(base, path));
        if (file !== base && !file.startsWith(base + sep)) {
            response.writeHead(403).end();
            return;
        }
        if (path.endsWith('/')) {
            file = join(file, 'index.html');
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Cache-Control': 'no-cache',
            });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolvePromise, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            resolvePromise({ server, url: `http://127.0.0.1:${server.address().port}/` });
        });
    });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [root, port] = process.argv.slice(2);
    if (!root) {
        console.error('usage: node web/serve.mjs DIRECTORY [PORT]');
        process.exit(2);
    }
    const { url } = await serve(root, Number(port ?? 0));
    console.log(`Serving ${root} at ${url} (Ctrl-C stops)`);
}
