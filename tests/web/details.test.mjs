// The details panel beside the window's replica: its figures are zelta7-calc's to the digit for the same
// layouts; it follows each calculation and the page in front; the chain's design answers are sought off the
// page's own work, can be cancelled, and give way to a newer calculation; and on a phone it stands below the
// controls, usable by touch. The sheets' and answers' own cases are the pages' tests'; here the page is wired
// to them.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import {
    closeErrorBox,
    expectEventually,
    expectFitsAPhone,
    holdQuestions,
    sharedBrowser,
    sourceRoot,
    typeInto,
    withCheckedPage,
} from './browser.mjs';

const noCalculation = 'Расчёта на этой странице ещё не было';
const starTitle = 'Звезда: все датчики на дальнем конце кабеля';
const chainTitle = 'Цепочка: датчики один за другим';
const working = 'ищется…';
const cancelled = 'не найдено: поиск прерван';
const latinKinds = { 'ЛИР-С-11': 'lir', 'ЛИФ-С-11': 'lif', ЛИВ: 'liv', ЛИЗ: 'liz' };
const countSelectors = { lir: '#ComboBox1', lif: '#ComboBox2', liv: '#ComboBox3', liz: '#ComboBox4' };

// zelta7-calc of a native build: the release build's, where the tests run after it, or another build's under
// build/ that runs here (ZELTA_CALC names one). None: the comparisons are skipped, saying why.
function findCalc() {
    const build = join(sourceRoot, 'build');
    const others = existsSync(build) ? readdirSync(build).map((folder) => join(build, folder, 'cli', 'zelta7-calc')) : [];
    const candidates = [process.env.ZELTA_CALC, join(build, 'release', 'cli', 'zelta7-calc'), ...others];
    return candidates.find((path) => path && existsSync(path) && spawnSync(path, ['--version']).status === 0);
}
const calc = findCalc();
const noCalc = calc ? false : 'no zelta7-calc built under build/ (cmake --preset release, or ZELTA_CALC=path)';

// zelta7-calc's JSON for `args`, its numbers kept as the text it wrote them in, with a full stop.
function calcJson(args) {
    const run = spawnSync(calc, [...args, '--json'], { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
    assert.ok(run.status === 0 || run.status === 1, `${args.join(' ')}: ${run.stderr}`);
    return JSON.parse(run.stdout.replace(/(:\s*)(-?\d[\d.e+-]*)/g, '$1"$2"'));
}

// A figure of the JSON as the page writes it in Russian: the same digits, a decimal comma.
const inRussian = (figure) => figure.replace('.', ',');

const session = sharedBrowser();

const panel = (page) => page.getByRole('region', { name: 'Подробности расчёта' });

// (In the page.) What the panel shows, or those of its parts `keys` names: its title, the chain's table (each
// row's cells and whether it is marked lowest), the figure lines and the design answers' lines, each [label,
// value].
function panelShows(keys) {
    const region = document.getElementById('details');
    const text = (element) => element.textContent;
    const lines = (list) => [...list.querySelectorAll('dt')].map((term) => [text(term), text(term.nextElementSibling)]);
    const visible = (element) => element.checkVisibility();
    const [figures, answers] = region.querySelectorAll('dl');
    const all = {
        title: text(region.querySelector('h3')),
        rows: [...region.querySelectorAll('[role="table"] tbody [role="row"]')].filter(visible).map((row) => ({
            cells: [...row.querySelectorAll('[role="cell"]')].map(text),
            lowest: row.getAttribute('aria-describedby') === 'details-lowest' && row.classList.contains('lowest'),
        })),
        lines: lines(figures),
        answers: visible(answers) ? lines(answers) : [],
    };
    return keys ? Object.fromEntries(keys.map((key) => [key, all[key]])) : all;
}

const shown = (page) => page.evaluate(panelShows, null);

// Waits until the parts of the panel that `expected` names show what it says.
function expectShown(page, expected, what) {
    return expectEventually(page, panelShows, Object.keys(expected), expected, what);
}

// Waits until every design answer is found.
function expectAnswersFound(page) {
    const found = () => {
        const lines = [...document.querySelectorAll('#details .details-answers .details-line')];
        return lines.length > 0 && lines.every((line) => !line.hasAttribute('aria-busy'));
    };
    return expectEventually(page, found, null, true, 'the design answers found');
}

async function calculateStar(page, counts, resistance) {
    for (const [kind, selector] of Object.entries(countSelectors)) {
        await page.locator(selector).selectOption(String(counts[kind] ?? 0));
    }
    await page.locator('#Edit1').fill(resistance);
    await page.locator('#Button1').click();
}

function showPage(page, id) {
    return page.locator(`[role="tab"][aria-controls="${id}"]`).click();
}

// Adds rows [length as the page takes it, kind].
async function addRows(page, rows) {
    for (const [length, kind] of rows) {
        await page.locator('#Edit2').fill('');
        await typeInto(page, '#Edit2', length);
        await page.locator('#ComboBox5').selectOption(kind);
        await page.locator('#Button2').click();
    }
}

async function calculateChain(page, rows, resistance) {
    await addRows(page, rows);
    await page.locator('#Edit4').fill(resistance);
    await page.locator('#Button4').click();
}

function expectedStar(json) {
    const lines = [
        ['Суммарная мощность датчиков', `${inRussian(json.power)} Вт`],
        ['Напряжение на дальнем конце', `${inRussian(json.farEndVoltage)} В`],
        ['Ток в кабеле', `${inRussian(json.current)} А`],
        ['Шагов по 1 В', json.steps],
    ];
    if (json.verdict === 'length') {
        lines.push(['Наибольшая длина кабеля', `${inRussian(json.length)} м`]);
    }
    return { title: starTitle, rows: [], lines };
}

// The chain's table and lines as zelta7-calc gives them; the lowest voltage is found here from its figures
// (the farthest of equal ones). The figures it does not give (the loss on each segment, the margins) are
// compared as the page shows them.
function expectedChain(json, now) {
    const voltages = json.rows.map((row) => Number(row.voltage));
    const lowest = voltages.lastIndexOf(Math.min(...voltages));
    const rows = json.rows.map((row, index) => ({
        cells: [
            row.row,
            inRussian(row.length),
            row.kind,
            inRussian(row.voltage),
            inRussian(row.sensorCurrent),
            inRussian(row.segmentCurrent),
            now.rows[index]?.cells[6],
        ],
        lowest: index === lowest,
    }));
    const lines = [
        ['Напряжение на дальнем конце', `${inRussian(json.farEndVoltage)} В`],
        ['Напряжение питания V0', `${inRussian(json.supplyVoltage)} В`],
        ['Запас до 30 В', now.lines[2]?.[1]],
        ['Ток от блока питания', `${inRussian(json.current)} А`],
        ['Запас до 2 А', now.lines[4]?.[1]],
        ['Проходов расчёта', json.passes],
    ];
    return { title: chainTitle, rows, lines };
}

describe('the details panel', () => {
    const stars = [
        [{ lir: 7 }, '10'],
        [{ liv: 5 }, '10'], // three 1 V steps
        [{ lir: 20, lif: 1 }, '10'], // the power refused: no length
        [{ liz: 16 }, '3'],
    ];
    test("the star's figures are zelta7-calc's", { skip: noCalc }, async () => {
        await withCheckedPage(session, 'ru-RU', async (page) => {
            for (const [counts, resistance] of stars) {
                await calculateStar(page, counts, resistance);
                const args = Object.entries(counts).flatMap(([kind, count]) => [`--${kind}`, String(count)]);
                const expected = expectedStar(calcJson(['star', ...args, '--resistance', resistance]));
                await expectShown(page, expected, JSON.stringify(counts));
            }
        });
    });

    const chains = [
        [[['500', 'ЛИВ'], ['200', 'ЛИФ-С-11']], '10'],
        [[['500', 'ЛИВ'], ['200', 'ЛИФ-С-11'], ['120,5', 'ЛИР-С-11'], ['80', 'ЛИЗ']], '10'],
        [Array(20).fill(['0', 'ЛИФ-С-11']), '10'], // the far end stepped up over many passes
        [Array(3).fill(['2000', 'ЛИВ']), '10'], // refused
    ];
    test("the chain's table and figures are zelta7-calc's, the lowest voltage marked", { skip: noCalc }, async () => {
        for (const [rows, resistance] of chains) {
            await withCheckedPage(session, 'ru-RU', async (page) => {
                await showPage(page, 'TabSheet2');
                await calculateChain(page, rows, resistance);
                const args = rows.map(([length, kind]) => `${length.replace(',', '.')}:${latinKinds[kind]}`);
                const json = calcJson(['chain', '--resistance', resistance, ...args]);
                await expectEventually(page, () => document.querySelectorAll('#details tbody tr').length, null, rows.length);
                await expectShown(page, expectedChain(json, await shown(page)), `${rows.length} rows`);
            });
        }
    });

    test('follows each calculation and the page in front; an error leaves it as it was', async () => {
        await withCheckedPage(session, 'ru-RU', async (page) => {
            await expectShown(page, { title: noCalculation, rows: [], lines: [], answers: [] });
            await calculateStar(page, { lir: 7 }, '10');
            await expectShown(page, { title: starTitle });
            assert.equal((await shown(page)).lines[4][1], '500,23813 м');

            await showPage(page, 'TabSheet2');
            await expectShown(page, { title: noCalculation, lines: [] });
            await calculateChain(page, [['500', 'ЛИВ']], '10');
            await expectShown(page, { title: chainTitle });
            await showPage(page, 'v1');
            await expectShown(page, { title: starTitle, rows: [], answers: [] });
            await calculateStar(page, { lir: 1 }, '10');
            await expectEventually(page, () => document.querySelector('#details dd')?.textContent, null, '3 Вт');

            // An empty resistance is an error box; the panel keeps the last verdict's figures.
            const before = await shown(page);
            await page.locator('#Edit1').fill('');
            await page.locator('#Button1').click();
            await closeErrorBox(page, 'zelta7-power', "'' is not a valid floating point value.");
            assert.deepEqual(await shown(page), before);
            await showPage(page, 'TabSheet2');
            await expectShown(page, { title: chainTitle });
            assert.equal((await shown(page)).rows.length, 1);
        });
    });

    test("folds away without moving the window's controls, and stays folded", async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                const controls = () =>
                    page.evaluate(() => ['TabSheet', 'Button1', 'Label7'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
                const toggle = panel(page).getByRole('button', { name: 'Подробности расчёта' });
                // Beside the window where the screen has room: clear of it, level with its top.
                const [pageControl] = await controls();
                const box = await panel(page).boundingBox();
                assert.ok(box.x >= pageControl.right && box.y === pageControl.top, JSON.stringify(box));
                const placed = await controls();
                assert.equal(await toggle.getAttribute('aria-expanded'), 'true');
                await toggle.click();
                assert.equal(await toggle.getAttribute('aria-expanded'), 'false');
                assert.equal(await panel(page).locator('#details-body').isVisible(), false);
                assert.deepEqual(await controls(), placed);
                await page.reload();
                await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
                assert.equal(await toggle.getAttribute('aria-expanded'), 'false');
                await toggle.press('Enter');
                assert.equal(await panel(page).locator('#details-body').isVisible(), true);
                assert.deepEqual(await controls(), placed);
            },
            { context: { viewport: { width: 1600, height: 900 } } },
        );
    });
});

// The answers of the chain of 20 ЛИФ at 10 m, row 10 current, for ЛИФ at 0 m (README's benchmarks).
const twentyFeed = [
    ['Наибольшая длина участка L10', '361,51 м; при 361,52 м уже нельзя'],
    ['Наибольшее сопротивление кабеля', '30 Ом/км; при 31 Ом/км уже нельзя'],
    ['Наибольшее число датчиков ЛИФ-С-11 через 0 м', '29; 30-й уже нельзя'],
];

// Calculated once, with row 10 current and 0 m in the length field.
async function twentyLif(page) {
    await showPage(page, 'TabSheet2');
    await addRows(page, Array(20).fill(['10', 'ЛИФ-С-11']));
    await page.locator('#StringGrid1').focus();
    await page.keyboard.press('Home');
    for (let row = 1; row < 10; ++row) {
        await page.keyboard.press('ArrowDown');
    }
    await page.locator('#Edit2').fill('0');
    await page.locator('#Edit4').fill('10');
    await page.locator('#Button4').click();
}

const answers = async (page) => (await shown(page)).answers;

const held = (page) => page.evaluate(() => window.heldQuestions.length);

describe('the design answers', () => {
    test('follow the grid, the length field and the kind list; each sought again only when its question changed', async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                await page.evaluate(() => window.releaseQuestions());
                await twentyLif(page);
                await expectShown(page, { answers: twentyFeed });
                assert.equal(await panel(page).getByRole('button', { name: 'Отмена' }).count(), 0);
                // Each answer on a row of its own, its value beside its label.
                const besideItsLabel = await panel(page)
                    .locator('.details-answers dt')
                    .evaluateAll((labels) =>
                        labels.map((label) => {
                            const [own, value] = [label, label.nextElementSibling].map((e) => e.getBoundingClientRect());
                            return own.right <= value.left && value.top < own.bottom && own.top < value.bottom;
                        }),
                    );
                assert.deepEqual(besideItsLabel, [true, true, true]);

                // A row added after the calculation is not the calculated chain's; the other two answers stay.
                await page.evaluate(() => window.holdQuestions());
                await page.locator('#Button2').click();
                const notInChain = ['Наибольшая длина участка L21', 'не ищется: в рассчитанной цепочке нет строки 21'];
                await expectShown(page, { answers: [notInChain, twentyFeed[1], twentyFeed[2]] });
                // With no length typed the most sensors are not sought; typed again, they are.
                await page.locator('#Edit2').fill('');
                await expectShown(page, {
                    answers: [
                        notInChain,
                        twentyFeed[1],
                        ['Наибольшее число датчиков ЛИФ-С-11', 'не ищется: в поле длины ничего не введено'],
                    ],
                });
                assert.equal(await held(page), 0);
                await typeInto(page, '#Edit2', '0');
                await expectShown(page, { answers: [notInChain, twentyFeed[1], [twentyFeed[2][0], working]] });
                assert.equal(await held(page), 1);
                await page.evaluate(() => window.releaseQuestions());
                await expectShown(page, { answers: [notInChain, twentyFeed[1], twentyFeed[2]] });
            },
            { initScript: holdQuestions },
        );
    });

    test('sought one at a time while the page answers; each cancelled alone; a newer calculation replaces them', async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                await twentyLif(page);
                await expectShown(page, { answers: twentyFeed.map(([label]) => [label, working]) });
                const cancel = panel(page).getByRole('button', { name: 'Отмена' });
                assert.equal(await cancel.count(), twentyFeed.length);
                assert.equal(await panel(page).getByRole('progressbar').count(), twentyFeed.length);
                // The page answers meanwhile: the other page comes to the front and calculates.
                await showPage(page, 'v1');
                await calculateStar(page, { lir: 1 }, '10');
                await expectShown(page, { title: starTitle, answers: [] });
                await showPage(page, 'TabSheet2');

                // The second, waiting, then the first, under way: each line alone says it was cancelled.
                await cancel.nth(1).click();
                await expectShown(page, {
                    answers: [[twentyFeed[0][0], working], [twentyFeed[1][0], cancelled], [twentyFeed[2][0], working]],
                });
                await cancel.first().click();
                await expectShown(page, {
                    answers: [[twentyFeed[0][0], cancelled], [twentyFeed[1][0], cancelled], [twentyFeed[2][0], working]],
                });
                await page.evaluate(() => window.releaseQuestions());
                await expectShown(page, {
                    answers: [[twentyFeed[0][0], cancelled], [twentyFeed[1][0], cancelled], twentyFeed[2]],
                });
                assert.equal(await cancel.count(), 0);

                // Searches under way give way to the next calculation's, whose answers are the ones shown: for
                // the last row, at 30 ohm/km.
                await page.evaluate(() => window.holdQuestions());
                await page.locator('#Button4').click();
                await expectShown(page, { answers: twentyFeed.map(([label]) => [label, working]) });
                await page.locator('#StringGrid1').focus();
                await page.keyboard.press('End');
                await page.locator('#Edit4').fill('30');
                await page.locator('#Button4').click();
                await expectShown(page, {
                    answers: [['Наибольшая длина участка L20', working], ...twentyFeed.slice(1).map(([label]) => [label, working])],
                });
                await page.evaluate(() => window.releaseQuestions());
                await expectShown(page, {
                    answers: [['Наибольшая длина участка L20', '38,33 м; при 38,34 м уже нельзя'], ...twentyFeed.slice(1)],
                });
            },
            { initScript: holdQuestions },
        );
    });

    test('where no worker runs, sought on the page one at a time', async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                assert.equal(await page.evaluate(() => typeof Worker), 'undefined');
                await twentyLif(page);
                await expectShown(page, { answers: twentyFeed });
            },
            { initScript: () => delete window.Worker },
        );
    });
});

test("offline after one visit, the answers' worker and the report's frame come from what the page keeps", async () => {
    const recordPrints = () => {
        window.print = () => {
            window.printed = true;
        };
    };
    await withCheckedPage(
        session,
        'ru-RU',
        async (page, { context }) => {
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
            await context.setOffline(true);
            await page.reload();
            await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
            await twentyLif(page);
            await expectShown(page, { answers: twentyFeed });
            await page.keyboard.press('Control+P');
            await page.getByRole('button', { name: 'Печать…' }).click();
            const printed = () => document.querySelector('iframe')?.contentWindow.printed === true;
            await expectEventually(page, printed, null, true, 'printed');
        },
        { initScript: recordPrints },
    );
});

describe('the details panel on a phone', () => {
    test('below the controls, the table row by row, folded and the report asked for by taps', async () => {
        const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                await page.locator('[role="tab"][aria-controls="TabSheet2"]').tap();
                for (const [length, kind] of [['500', 'ЛИВ'], ['200,5', 'ЛИФ-С-11']]) {
                    await page.locator('#Edit2').fill(length);
                    await page.locator('#ComboBox5').selectOption(kind);
                    await page.locator('#Button2').tap();
                }
                await page.locator('#Button4').tap();
                // Sought, each with its progress and its cancel button; then found.
                await expectEventually(page, () => window.heldQuestions.length, null, 1, 'a question asked');
                await panel(page).scrollIntoViewIfNeeded();
                await expectFitsAPhone(page, 'with the answers sought');
                await page.evaluate(() => window.releaseQuestions());
                await expectAnswersFound(page);
                const [controls, region] = await Promise.all([page.locator('#TabSheet').boundingBox(), panel(page).boundingBox()]);
                assert.ok(region.y >= controls.y + controls.height, 'below the controls');
                // Each row of the table is a card: every cell after its column's header.
                const card = await panel(page).locator('tbody tr').first().evaluate((row) =>
                    [...row.children].map((cell) => `${getComputedStyle(cell, '::before').content} ${cell.textContent}`),
                );
                assert.deepEqual(card.slice(0, 3), ['"№" 1', '"Длина участка, м" 500', '"Тип датчика" ЛИВ']);
                await panel(page).scrollIntoViewIfNeeded();
                await expectFitsAPhone(page, 'with the details of a chain');

                await panel(page).getByRole('button', { name: 'Отчёт…' }).tap();
                await page.getByRole('dialog', { name: 'Отчёт' }).waitFor();
                await expectFitsAPhone(page, 'with the report box');
                await page.getByRole('button', { name: 'Отмена' }).tap();
                await page.locator('dialog').waitFor({ state: 'detached' });

                const toggle = panel(page).getByRole('button', { name: 'Подробности расчёта' });
                await toggle.tap();
                assert.equal(await panel(page).locator('#details-body').isVisible(), false);
                await expectFitsAPhone(page, 'folded');
            },
            { context: phone, initScript: holdQuestions },
        );
    });
});
