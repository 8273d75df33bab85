// The report on the web page: asked for by Ctrl+P, from the grid's menu, the result lines' menu and the details
// panel; its fields asked for and kept by the browser; the rules' document printed from a frame of its own,
// whose policy shows the embedded diagrams and nothing else; and that document printed to PDF by chromium, its
// text read back with pdftotext holding the fields, the inputs, the result line, each node's voltage and the
// design answers. What the document holds in full, and that it is valid HTML, is the pages' tests'.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { closeErrorBox, expectEventually, holdQuestions, sharedBrowser, typeInto, withCheckedPage } from './browser.mjs';

const chainAccepted = 'Данный вариант подключения допустим';
const hostile = ['Цех <script>alert(1)</script>', '"><img src=x onerror=alert(1)>', 'Иванов & Ко'];

const session = sharedBrowser();

// Every frame's printing is counted instead of done; the answers' worker gets its questions when let.
function recordPrintsAndHoldQuestions() {
    window.print = () => {
        window.printed = (window.printed ?? 0) + 1;
    };
    holdQuestions();
}
const initScript = `(${recordPrintsAndHoldQuestions})(); ${holdQuestions}`;

// Lets the questions of the latest calculation go to the answers' worker, once it has asked them.
async function releaseQuestions(page) {
    await expectEventually(page, () => window.heldQuestions.length > 0, null, true, 'questions asked');
    await page.evaluate(() => window.releaseQuestions());
}

// The frame the report is printed from, once the report has been printed from it `times` times.
async function printed(page, times = 1) {
    await expectEventually(
        page,
        () => document.querySelector('iframe.report-frame')?.contentWindow.printed ?? 0,
        null,
        times,
        'printed',
    );
    return page.frames().find((candidate) => candidate.url().endsWith('/report.html'));
}

// The report as chromium prints it to PDF (A4, as its style asks), read back by pdftotext. The document is put
// in a page of the same frame, under the same policy, as the page does.
async function pdfText(context, html) {
    const printing = await context.newPage();
    const folder = await mkdtemp(join(tmpdir(), 'zelta-report-'));
    try {
        await printing.goto(`${session.url}report.html`);
        await printing.setContent(html);
        await printing.waitForFunction(() => [...document.images].every((image) => image.complete && image.naturalWidth > 0));
        const pdf = join(folder, 'report.pdf');
        await writeFile(pdf, await printing.pdf({ preferCSSPageSize: true }));
        return execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' });
    } finally {
        await printing.close();
        await rm(folder, { recursive: true });
    }
}

// The report's frame under its own policy, holding `html`: a script put into it does not run, a picture from
// elsewhere is not fetched. Tried in a page of its own, so that the refusals do not count as the tested page's.
async function refusedInReportFrame(context, html) {
    const frame = await context.newPage();
    try {
        await frame.goto(`${session.url}report.html`);
        await frame.setContent(html);
        return await frame.evaluate(async (address) => {
            const violations = [];
            document.addEventListener('securitypolicyviolation', (event) => violations.push(event.violatedDirective));
            const script = document.createElement('script');
            script.textContent = 'window.ran = true;';
            document.body.append(script);
            const picture = new Image();
            const settled = new Promise((resolve) => {
                picture.onerror = resolve;
                picture.onload = resolve;
            });
            picture.src = `${address}icon-32.png`;
            document.body.append(picture);
            await settled;
            return { ran: window.ran ?? false, violations: violations.sort() };
        }, session.url);
    } finally {
        await frame.close();
    }
}

// Whether the PDF's text holds each of `parts` as it reads, white space aside: pdftotext spaces the words of
// a line by where they stand, so a blank may come or go ("2 А" set flush right reads "2А").
function assertHolds(text, parts) {
    const bare = (words) => String(words).replace(/\s+/g, '');
    for (const part of parts) {
        assert.ok(bare(text).includes(bare(part)), `${part} in\n${text}`);
    }
}

// Answers the report's box: each field typed over what it holds, then Печать…
async function fillAndPrint(page, fields) {
    const box = page.getByRole('dialog', { name: 'Отчёт' });
    await box.waitFor();
    for (const [index, name] of ['Объект', 'Линия', 'Составил'].entries()) {
        await box.getByRole('textbox', { name }).fill(fields[index]);
    }
    await box.getByRole('button', { name: 'Печать…' }).click();
    await page.locator('dialog').waitFor({ state: 'detached' });
}

async function addRow(page, length, kind) {
    await page.locator('#Edit2').fill('');
    await typeInto(page, '#Edit2', length);
    await page.locator('#ComboBox5').selectOption(kind);
    await page.locator('#Button2').click();
}

// The panel's table as its rows' cells, and its lines, as the report must repeat them.
function panelFigures(page) {
    return page.getByRole('region', { name: 'Подробности расчёта' }).evaluate((region) => ({
        rows: [...region.querySelectorAll('tbody tr')].map((row) => [...row.children].map((cell) => cell.textContent)),
        lines: [...region.querySelectorAll('dt')].map((term) => `${term.textContent} ${term.nextElementSibling.textContent}`),
    }));
}

describe('the report', () => {
    test("a chain's, from the grid's menu, waits for its answers; its PDF holds inputs, verdict, voltages, answers", async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page, { context }) => {
                await page.locator('[role="tab"][aria-controls="TabSheet2"]').click();
                await addRow(page, '500', 'ЛИВ');
                await addRow(page, '200,5', 'ЛИФ-С-11');
                await page.locator('#Button4').click();
                await page.locator('#StringGrid1').click({ button: 'right' });
                await page.getByRole('menuitem', { name: 'Отчёт…' }).click();
                await fillAndPrint(page, ['Цех 3', 'Линия 1', 'Петров']);
                // Not printed while the answers are sought (the next frame shows none printed); printed with them
                // once they are found.
                await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
                assert.equal(page.frames().length, 1);
                await releaseQuestions(page);
                const frame = await printed(page);
                const { rows, lines } = await panelFigures(page);
                assert.equal(rows.length, 2);
                assert.equal(lines.length, 6 + 3);

                const text = await pdfText(context, await frame.content());
                const expected = [
                    'Объект Цех 3',
                    'Линия Линия 1',
                    'Составил Петров',
                    'Сопротивление кабеля 10 Ом/км',
                    '1 500 ЛИВ',
                    '2 200,5 ЛИФ-С-11',
                    chainAccepted,
                    ...rows.map((cells) => cells.join(' ')), // every node's voltage, in its row
                    ...lines, // the figures, then the design answers
                ];
                assertHolds(text, expected);
            },
            { initScript },
        );
    });

    test("a star's, by Ctrl+P from its field: the counts, the result line and the figures; the fields kept", async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page, { context }) => {
                await page.locator('#ComboBox1').selectOption('7');
                await page.locator('#ComboBox3').selectOption('1');
                await page.locator('#Button1').click();
                await page.locator('#Edit1').focus();
                await page.keyboard.press('Control+P');
                await fillAndPrint(page, ['Склад', 'Ввод 2', 'Сидоров']);
                const frame = await printed(page);
                const { lines } = await panelFigures(page);
                const resultLine = await page.locator('#Label7').textContent();

                const text = await pdfText(context, await frame.content());
                const expected = [
                    'Объект Склад',
                    'ЛИР-С-11 3 7',
                    'ЛИФ-С-11 2 0',
                    'ЛИВ 5 1',
                    'Сопротивление кабеля 10 Ом/км',
                    resultLine,
                    ...lines,
                ];
                assertHolds(text, expected);

                // The next report's box holds the fields as they were typed; cancelled, it prints nothing.
                await page.keyboard.press('Control+P');
                const box = page.getByRole('dialog', { name: 'Отчёт' });
                await box.waitFor();
                const kept = [];
                for (const name of ['Объект', 'Линия', 'Составил']) {
                    kept.push(await box.getByRole('textbox', { name }).inputValue());
                }
                assert.deepEqual(kept, ['Склад', 'Ввод 2', 'Сидоров']);
                await page.keyboard.press('Escape');
                await page.locator('dialog').waitFor({ state: 'detached' });
                assert.equal(await frame.evaluate(() => window.printed), 1);
            },
            { initScript },
        );
    });

    test('markup and quotes in the fields and in a typed text show as text; the frame runs and fetches nothing', async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page, { context }) => {
                await page.evaluate(() => window.releaseQuestions());
                await page.locator('[role="tab"][aria-controls="TabSheet2"]').click();
                await addRow(page, '500', 'ЛИВ');
                // Pasted rather than typed, so that the typing filter never sees it: the answer of the most
                // sensors names it.
                await page.locator('#Edit2').evaluate((field) => {
                    field.value = '12"><b>';
                });
                await page.locator('#Button4').click();
                await page.getByRole('region', { name: 'Подробности расчёта' }).getByRole('button', { name: 'Отчёт…' }).click();
                await fillAndPrint(page, hostile);
                const frame = await printed(page);

                const report = await frame.evaluate(() => ({
                    elements: [...document.body.querySelectorAll('script, b, img:not(.diagram)')].length,
                    pictures: [...document.images].map((image) => [image.src.slice(0, 'data:'.length), image.naturalWidth > 0]),
                    text: document.body.textContent,
                }));
                assert.equal(report.elements, 0);
                assert.deepEqual(report.pictures, [['data:', true]]);
                for (const part of [...hostile, 'Наибольшее число датчиков ЛИВ через 12"><b> м']) {
                    assert.ok(report.text.includes(part), part);
                }
                const text = await pdfText(context, await frame.content());
                assertHolds(text, hostile);

                assert.deepEqual(await refusedInReportFrame(context, await frame.content()), {
                    ran: false,
                    violations: ['img-src', 'script-src-elem'],
                });
            },
            { initScript },
        );
    });

    test("the result lines' menu and Ctrl+D: the details brought into sight; the report; none before a calculation", async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                await page.keyboard.press('Control+P');
                await closeErrorBox(page, 'Error', 'Расчёта на этой странице ещё не было');

                await page.locator('#ComboBox2').selectOption('3');
                await page.locator('#Button1').click();
                const toggle = page.getByRole('button', { name: 'Подробности расчёта' });
                await toggle.click(); // folded
                await page.locator('#Label7').click({ button: 'right' });
                const menu = page.getByRole('menu', { name: 'Подробности расчёта' });
                const items = await menu.getByRole('menuitem').evaluateAll((all) => all.map((item) => item.textContent));
                assert.deepEqual(items, ['Подробности расчёта…Ctrl+D', 'Отчёт…Ctrl+P']);
                await page.getByRole('menuitem', { name: 'Подробности расчёта…' }).click();
                assert.equal(await toggle.getAttribute('aria-expanded'), 'true');
                assert.equal(await page.evaluate(() => document.activeElement.id), 'details-toggle');
                // Ctrl+D brings the folded details back into sight from anywhere on the page.
                await toggle.click();
                await page.locator('#Edit1').focus();
                await page.keyboard.press('Control+D');
                assert.equal(await toggle.getAttribute('aria-expanded'), 'true');
                assert.equal(await page.evaluate(() => document.activeElement.id), 'details-toggle');

                await page.locator('#Label7').click({ button: 'right' });
                await page.getByRole('menuitem', { name: 'Отчёт…' }).click();
                await fillAndPrint(page, ['', '', '']);
                await printed(page);
            },
            { initScript, context: { viewport: { width: 1600, height: 900 } } },
        );
    });
});
