// The web page's figures, printed as medians (not part of the tests' pass or fail):
//   - the worst chain (100 rows of ЛИВ at 0 m) in headless chromium, from the click on the calculate button
//     to the result line (goal under 50 ms);
//   - the page interactive after navigation from 127.0.0.1: from the navigation's start to the moment the
//     module is ready and the window built, the page's own "zelta-interactive" mark (goal under 300 ms);
//   - the compressed size (gzip -9) of everything the page loads (goal under 400 KB).
//
//   script/web --build && (cd tests/web && npm ci) && node bench/web/bench.mjs [RUNS]
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { pageDirectory, startBrowser } from '../../tests/web/browser.mjs';

const runs = Number(process.argv[2] ?? 15);

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const session = await startBrowser();
try {
    // Interactive after navigation: each run in a fresh context, so nothing is cached.
    const interactive = [];
    for (let run = 0; run < runs; ++run) {
        const context = await session.browser.newContext({ locale: 'ru-RU', serviceWorkers: 'block' });
        const page = await context.newPage();
        await page.goto(session.url);
        await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
        interactive.push(await page.evaluate(() => performance.getEntriesByName('zelta-interactive')[0].startTime));
        await context.close();
    }

    // The worst chain: the click, the handler with its calculation, the result line written; and to the next
    // frame, when the line is on the screen.
    const context = await session.browser.newContext({ locale: 'ru-RU', serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(session.url);
    await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
    await page.locator('[role="tab"][aria-controls="TabSheet2"]').click();
    await page.locator('#Edit2').focus();
    await page.keyboard.type('0');
    await page.locator('#ComboBox5').selectOption('ЛИВ');
    await page.evaluate(() => {
        for (let row = 0; row < 100; ++row) {
            document.getElementById('Button2').click();
        }
    });
    const chain = await page.evaluate(async (count) => {
        const button = document.getElementById('Button4');
        const line = document.getElementById('Label12');
        const toText = [];
        const toFrame = [];
        for (let run = 0; run < count; ++run) {
            line.textContent = '';
            await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
            const start = performance.now();
            button.click();
            toText.push(performance.now() - start);
            await new Promise((resolve) => requestAnimationFrame(resolve));
            toFrame.push(performance.now() - start);
            if (line.textContent === '') {
                throw new Error('no result line');
            }
        }
        return { toText, toFrame, rows: document.querySelectorAll('#StringGrid1 [role="row"]').length - 1 };
    }, runs);
    await context.close();

    // Everything the page loads, each file compressed on its own.
    let compressed = 0;
    let raw = 0;
    const files = readdirSync(pageDirectory).sort();
    const sizes = files.map((name) => {
        const content = readFileSync(join(pageDirectory, name));
        const size = gzipSync(content, { level: 9 }).length;
        compressed += size;
        raw += content.length;
        return `${name} ${size}`;
    });

    console.log(`worst chain (${chain.rows} rows of ЛИВ at 0 m), click to result line: median ${median(chain.toText).toFixed(1)} ms, to the next frame ${median(chain.toFrame).toFixed(1)} ms (${runs} runs)`);
    console.log(`page interactive after navigation from 127.0.0.1: median ${median(interactive).toFixed(0)} ms (${runs} runs)`);
    console.log(`everything the page loads: ${(compressed / 1024).toFixed(1)} KB with gzip -9 (${(raw / 1024).toFixed(1)} KB as served; ${sizes.join(', ')})`);
} finally {
    await session.stop();
}
