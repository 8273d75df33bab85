// The web page's WebAssembly module answers every case of the table of exact results to the bit, through the
// same bound calculations the page uses; the native build is checked against the same table (pages_tests),
// so the two builds agree.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { exactResultsFile, openPage, sharedBrowser } from './browser.mjs';

// The table's cases, as tests/pages/exact_results.h describes its columns.
function parseTable(text) {
    return text
        .split('\n')
        .filter((line) => line !== '' && !line.startsWith('#'))
        .map((line) => {
            const f = line.split('\t');
            assert.equal(f.length, 8, line);
            return {
                calculation: f[0],
                decimal: f[1],
                thousands: { space: ' ', none: '' }[f[2]] ?? f[2],
                inputs: f[3],
                resistance: f[4],
                expected: { outcome: f[5], bits: f[6], text: f[7] },
            };
        });
}

const session = sharedBrowser();

test('the WebAssembly module gives every case of the table, texts and bits', async () => {
    const cases = parseTable(readFileSync(exactResultsFile, 'utf8'));
    assert.ok(cases.length > 0);
    const { context, page } = await openPage(session, 'ru-RU');
    try {
        const answers = await page.evaluate(async (all) => {
            const rules = await (await import('./rules.mjs')).default();
            return all.map((c) => {
                // An error of the calculation is an outcome of its own; a fault of the binding would come as
                // {error}.
                const failed = (value) => (value && value.error ? value.error : null);
                if (c.calculation === 'star') {
                    const counts = c.inputs.split(' ');
                    const star = new rules.StarPage();
                    try {
                        const outcome = star.calculate(counts, c.resistance, c.decimal, c.thousands);
                        if (failed(outcome)) {
                            return { outcome: 'error', bits: '-', text: outcome.error.message };
                        }
                        return { outcome: outcome.kind, bits: outcome.lengthBits ?? '-', text: outcome.text };
                    } finally {
                        star.delete();
                    }
                }
                const chain = new rules.ChainPage();
                try {
                    for (const row of c.inputs.split(';')) {
                        const [times, segment] = row.includes('*') ? row.split(/\*(.*)/s) : ['1', row];
                        const colon = segment.lastIndexOf(':');
                        for (let k = 0; k < Number(times); ++k) {
                            chain.add(segment.slice(0, colon), segment.slice(colon + 1));
                        }
                    }
                    const outcome = chain.calculate(c.resistance, c.decimal, c.thousands);
                    if (failed(outcome)) {
                        return { outcome: 'error', bits: '-', text: outcome.error.message };
                    }
                    const bits = outcome.supplyVoltageBits ?? '-';
                    return { outcome: outcome.kind, bits, text: outcome.text };
                } finally {
                    chain.delete();
                }
            });
        }, cases);
        cases.forEach((c, index) => {
            assert.deepEqual(answers[index], c.expected, `${c.calculation} ${c.inputs} / ${c.resistance}`);
        });
    } finally {
        await context.close();
    }
});
