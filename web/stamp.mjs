// Writes the page's service worker: the template with the list of every file of the page and a cache name
// tied to their contents, so that a new build replaces what browsers keep of the old one.
//
//   node web/stamp.mjs TEMPLATE DIRECTORY      writes DIRECTORY/sw.js
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [template, directory] = process.argv.slice(2);
if (!template || !directory) {
    console.error('usage: node web/stamp.mjs TEMPLATE DIRECTORY');
    process.exit(2);
}
const files = readdirSync(directory)
    .filter((name) => name !== 'sw.js')
    .sort();
const hash = createHash('sha256');
for (const name of files) {
    hash.update(name).update('\0').update(readFileSync(join(directory, name))).update('\0');
}
const version = hash.digest('hex').slice(0, 16);
// The page is also asked for by its folder's address, which the start URL and a bookmark use.
const list = ['./', ...files];
const source = readFileSync(template, 'utf8');
const stamped = source
    .replace(/^const CACHE = .*;$/m, `const CACHE = 'zelta-page-${version}';`)
    .replace(/^const FILES = .*;$/m, `const FILES = ${JSON.stringify(list)};`);
if (stamped === source) {
    console.error(`stamp: ${template} has no CACHE and FILES lines to fill`);
    process.exit(1);
}
writeFileSync(join(directory, 'sw.js'), stamped);
console.log(`stamp: ${files.length} files, cache zelta-page-${version}`);
