// The web page in headless chromium, driven by its controls' ids with real typing and clicks: the window at
// start, the typing filters, the count selectors' exclusivity, both pages' results and every error box, in a
// comma locale and a full-stop locale. The chain list's sequences of adds and removes and its verdicts are
// the pages' tests' tables; here one case of each shows the page wired to them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
    clearAndType,
    closeErrorBox,
    expectEventually,
    expectText,
    expectValue,
    openPage,
    sharedBrowser,
    typeInto,
} from './browser.mjs';

const inputError = 'Ошибка ввода данных';
const lengthPrefix = 'Максимальная длина кабеля (Lmax) составит  ';
const powerExceeded = 'Допустимая мощность превышена! Уменьшите количество датчиков или увеличьте сечение кабеля';
const chainAccepted = 'Данный вариант подключения допустим';
const chainRefused = 'Недопустимый вариант подключения! Уменьшите длину кабеля или увеличьте его сечение.';
const title = 'zelta7-power';
const red = 'rgb(255, 0, 0)';
const nbsp = '\u00a0'; // the thousands separator of ru-RU

const session = sharedBrowser();

// Each test gets a fresh context; the page must have reported no error and no policy violation by its end.
async function withPage(locale, work, options) {
    const opened = await openPage(session, locale, options);
    try {
        await work(opened.page, opened);
        assert.deepEqual(await opened.page.evaluate(() => window.policyViolations ?? []), []);
        assert.deepEqual(opened.pageErrors, []);
    } finally {
        await opened.context.close();
    }
}

function showChainPage(page) {
    return page.locator('[role="tab"][aria-controls="TabSheet2"]').click();
}

// Where an element stands on its page (from the page element's inner edge) and its outer size.
function placeOnPage(page, id) {
    return page.evaluate((name) => {
        const element = document.getElementById(name);
        const pageElement = element.closest('[role="tabpanel"]');
        const box = element.getBoundingClientRect();
        const pageBox = pageElement.getBoundingClientRect();
        return [
            Math.round(box.left - pageBox.left - pageElement.clientLeft),
            Math.round(box.top - pageBox.top - pageElement.clientTop),
            Math.round(box.width),
            Math.round(box.height),
        ];
    }, id);
}

describe('the window at start', () => {
    test('the page control, its tabs and pages, every control at its designed place and size', async () => {
        await withPage('ru-RU', async (page) => {
            assert.equal(await page.title(), 'ZELTA-7_power');
            const pageControl = await page.locator('#TabSheet').boundingBox();
            assert.deepEqual(pageControl, { x: 8, y: 8, width: 921, height: 801 });
            const tabs = page.locator('[role="tab"]');
            assert.deepEqual(await tabs.allTextContents(), ['Вариант1', 'Вриант2']);
            assert.deepEqual(
                await tabs.evaluateAll((all) => all.map((tab) => tab.getAttribute('aria-selected'))),
                ['true', 'false'],
            );
            assert.equal(await page.locator('#v1').isVisible(), true);
            assert.equal(await page.locator('#TabSheet2').isVisible(), false);

            const star = {
                Image1: [121, 48, 545, 217],
                ComboBox1: [280, 328, 57, 28],
                ComboBox2: [281, 368, 57, 28],
                ComboBox3: [281, 408, 57, 28],
                ComboBox4: [281, 448, 57, 28],
                Edit1: [281, 488, 57, 28],
                Button1: [448, 480, 121, 41],
            };
            const chain = {
                Image2: [121, 48, 545, 217],
                Edit2: [128, 336, 57, 28],
                ComboBox5: [240, 336, 105, 28],
                Button2: [384, 336, 97, 33],
                StringGrid1: [104, 392, 240, 108],
                Button3: [384, 400, 97, 33],
                Edit4: [256, 552, 49, 28],
                Button4: [384, 544, 97, 33],
            };
            const starLabels = { Label1: [80, 328], Label2: [80, 368], Label3: [80, 408], Label4: [80, 448] };
            Object.assign(starLabels, { Label5: [80, 488], Label6: [352, 488], Label7: [80, 544] });
            const chainLabels = { Label8: [88, 336], Label9: [192, 336], Label10: [64, 552], Label11: [312, 552] };
            chainLabels.Label12 = [64, 592];
            for (const [id, place] of Object.entries(star)) {
                assert.deepEqual(await placeOnPage(page, id), place, id);
            }
            for (const [id, place] of Object.entries(starLabels)) {
                assert.deepEqual((await placeOnPage(page, id)).slice(0, 2), place, id);
            }
            await showChainPage(page);
            await page.locator('#TabSheet2').waitFor();
            for (const [id, place] of Object.entries(chain)) {
                assert.deepEqual(await placeOnPage(page, id), place, id);
            }
            for (const [id, place] of Object.entries(chainLabels)) {
                assert.deepEqual((await placeOnPage(page, id)).slice(0, 2), place, id);
            }
            assert.equal(
                await page.locator('[role="tab"][aria-controls="TabSheet2"]').getAttribute('aria-selected'),
                'true',
            );
            assert.equal(await page.locator('#v1').isVisible(), false);
        });
    });

    test('the controls hold their initial texts and items, in the designed font', async () => {
        await withPage('ru-RU', async (page) => {
            const texts = {
                Label1: 'Кол-во датчиков ЛИР',
                Label2: 'Кол-во датчиков ЛИФ',
                Label3: 'Кол-во датчиков ЛИВ',
                Label4: 'Кол-во датчиков ЛИЗ',
                Label5: 'Сопротивление кабеля',
                Label6: 'Ом/км',
                Button1: 'Рассчитать',
                Label7: '',
                Label8: 'L1=',
                Label9: ', м',
                Button2: 'Добавить',
                Button3: 'Удалить',
                Label10: 'Сопротивление кабеля',
                Label11: ', Ом/км',
                Button4: 'Расcчитать',
                Label12: '',
            };
            for (const [id, text] of Object.entries(texts)) {
                assert.equal(await page.locator(`#${id}`).textContent(), text, id);
            }
            assert.deepEqual(
                await page.evaluate(() => ['Edit1', 'Edit2', 'Edit4'].map((id) => document.getElementById(id).value)),
                ['10', '', '10'],
            );
            const counts = (n) => Array.from({ length: n + 1 }, (_, i) => String(i));
            const items = { ComboBox1: counts(20), ComboBox2: counts(30), ComboBox3: counts(12), ComboBox4: counts(16) };
            items.ComboBox5 = ['ЛИР-С-11', 'ЛИФ-С-11', 'ЛИВ', 'ЛИЗ'];
            for (const [id, expected] of Object.entries(items)) {
                const list = page.locator(`#${id}`);
                assert.deepEqual(await list.locator('option').allTextContents(), expected, id);
                assert.equal(await list.evaluate((select) => select.selectedIndex), 0, id);
            }
            const font = await page.locator('#Label1').evaluate((label) => {
                const style = getComputedStyle(label);
                return [style.fontFamily, style.fontSize, style.color];
            });
            assert.deepEqual(font, ['"Liberation Sans", Arial, sans-serif', '16px', 'rgb(0, 0, 0)']);
            assert.equal(
                await page.evaluate(() => document.fonts.check('16px "Liberation Sans"', 'Кол-во')),
                true,
            );
            // The diagrams, whole and unscaled from the corner of their picture areas.
            for (const id of ['Image1', 'Image2']) {
                const image = await page.locator(`#${id}`).evaluate(async (img) => {
                    await img.decode();
                    const style = getComputedStyle(img);
                    return [img.naturalWidth, img.naturalHeight, style.objectFit, style.objectPosition];
                });
                assert.deepEqual(image, [548, 224, 'none', '0px 0px'], id);
            }
        });
    });

    test('the grid: its header, three empty body rows, the third column cut by the grid edge', async () => {
        await withPage('ru-RU', async (page) => {
            await showChainPage(page);
            const grid = page.locator('#StringGrid1');
            assert.deepEqual(await grid.locator('[role="columnheader"]').allTextContents(), ['№', 'Длина', 'Тип датчика']);
            assert.equal(await grid.locator('[role="row"]').count(), 4);
            assert.deepEqual(await grid.locator('[role="gridcell"]').allTextContents(), Array(9).fill(''));
            const cut = await grid.evaluate((element) => {
                const last = element.querySelector('[role="columnheader"]:last-child').getBoundingClientRect();
                return last.right > element.getBoundingClientRect().right;
            });
            assert.equal(cut, true);
            assert.equal(await grid.evaluate((element) => element.scrollHeight > element.clientHeight), false);
            assert.deepEqual(
                await grid.locator('[role="row"]').evaluateAll((rows) => rows.map((row) => row.getAttribute('aria-selected'))),
                [null, 'true', 'false', 'false'], // the first body row is current from the start
            );
        });
    });

    test('accessible names as on the desktop, and the Tab order', async () => {
        await withPage('ru-RU', async (page) => {
            const named = [
                ['combobox', 'Кол-во датчиков ЛИР', 'ComboBox1'],
                ['combobox', 'Кол-во датчиков ЛИЗ', 'ComboBox4'],
                ['textbox', 'Сопротивление кабеля', 'Edit1'],
                ['button', 'Рассчитать', 'Button1'],
            ];
            for (const [role, name, id] of named) {
                assert.equal(await page.getByRole(role, { name, exact: true }).getAttribute('id'), id, name);
            }
            // Tab walks the star page in its designed order.
            await page.locator('#ComboBox1').focus();
            const walked = [];
            for (let step = 0; step < 5; ++step) {
                await page.keyboard.press('Tab');
                walked.push(await page.evaluate(() => document.activeElement.id));
            }
            assert.deepEqual(walked, ['ComboBox2', 'ComboBox3', 'ComboBox4', 'Edit1', 'Button1']);

            await showChainPage(page);
            assert.equal(await page.getByRole('textbox', { name: 'L1=' }).getAttribute('id'), 'Edit2');
            // The kind chooser is passed by Tab.
            await page.locator('#Edit2').focus();
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Button2');
            assert.equal(await page.getByRole('button', { name: 'Расcчитать' }).getAttribute('id'), 'Button4');
        });
    });
});

describe('typing', () => {
    test('the resistance fields take digits only; the length field digits and one decimal separator', async () => {
        await withPage('ru-RU', async (page) => {
            await clearAndType(page, '#Edit1', '1a2,3.4-5e');
            await expectValue(page, '#Edit1', '12345');
            await showChainPage(page);
            await clearAndType(page, '#Edit4', ' 7+8');
            await expectValue(page, '#Edit4', '78');
            await typeInto(page, '#Edit2', '1,2,3.4');
            await expectValue(page, '#Edit2', '1,234');
        });
        await withPage('en-US', async (page) => {
            await showChainPage(page);
            await typeInto(page, '#Edit2', '1,2.3.4');
            await expectValue(page, '#Edit2', '12.34');
        });
    });

    test('the select-all, clipboard and undo chords do nothing in the fields; Ctrl+H deletes back', async () => {
        await withPage('ru-RU', async (page) => {
            await clearAndType(page, '#Edit1', '123');
            await page.keyboard.press('Control+A');
            await page.keyboard.type('4'); // nothing was selected, so nothing is replaced
            await page.keyboard.press('Control+Z');
            await page.keyboard.press('Control+X');
            await expectValue(page, '#Edit1', '1234');
            await page.keyboard.press('Control+H');
            await expectValue(page, '#Edit1', '123');
            // Under a Cyrillic layout a chord is its key's Latin letter's: Ctrl+Р deletes back, Ctrl+М is held.
            const held = await page.locator('#Edit1').evaluate((field) =>
                [
                    ['р', 'KeyH'],
                    ['м', 'KeyV'],
                ].map(([key, code]) => {
                    const chord = new KeyboardEvent('keydown', { key, code, ctrlKey: true, bubbles: true, cancelable: true });
                    field.dispatchEvent(chord);
                    return chord.defaultPrevented;
                }),
            );
            assert.deepEqual(held, [true, true]);
            await expectValue(page, '#Edit1', '12');
            // A character outside the 16-bit range, dropped in, goes whole: no half of it is left behind.
            await page.locator('#Edit1').evaluate((field) => {
                field.value = '12\u{1F600}';
            });
            await page.keyboard.press('End');
            await page.keyboard.press('Control+H');
            await expectValue(page, '#Edit1', '12');
        });
    });

    test('a paste passes unfiltered, and the rules judge what it brought', async () => {
        await withPage(
            'ru-RU',
            async (page) => {
                await page.evaluate(() => navigator.clipboard.writeText('-5'));
                await page.locator('#Edit1').fill('');
                await page.locator('#Edit1').focus();
                await page.keyboard.press('Shift+Insert');
                await expectValue(page, '#Edit1', '-5');
                await page.locator('#ComboBox1').selectOption('1');
                await page.locator('#Button1').click();
                await closeErrorBox(page, 'Error', inputError); // a cable of negative resistance does not exist

                await page.evaluate(() => navigator.clipboard.writeText('1O'));
                await page.locator('#Edit1').fill('');
                await page.locator('#Edit1').focus();
                await page.keyboard.press('Shift+Insert');
                await page.locator('#Button1').click();
                await closeErrorBox(page, title, "'1O' is not a valid floating point value.");
            },
            { context: { permissions: ['clipboard-read', 'clipboard-write'] } },
        );
    });
});

describe('the star page', () => {
    const selected = (page) =>
        page.evaluate(() => ['ComboBox1', 'ComboBox2', 'ComboBox3', 'ComboBox4'].map((id) => document.getElementById(id).value));

    test('ЛИЗ sensors are never counted with the other kinds, after the user changed a count', async () => {
        await withPage('ru-RU', async (page) => {
            await page.locator('#ComboBox2').selectOption('7');
            await page.locator('#ComboBox4').selectOption('5');
            await expectEventually(page, () => ['ComboBox1', 'ComboBox2', 'ComboBox3', 'ComboBox4'].map((id) => document.getElementById(id).value), null, ['0', '0', '0', '5']);
            await page.locator('#ComboBox1').selectOption('3');
            assert.deepEqual(await selected(page), ['3', '0', '0', '0']);
            await page.locator('#ComboBox4').selectOption('0'); // "0" changes nothing else
            await page.locator('#ComboBox2').selectOption('2');
            await page.locator('#ComboBox3').selectOption('0');
            assert.deepEqual(await selected(page), ['3', '2', '0', '0']);
        });
    });

    test('lengths, the refusal in red and back, in a comma locale', async () => {
        await withPage('ru-RU', async (page) => {
            const line = page.locator('#Label7');
            await page.locator('#ComboBox1').selectOption('1');
            await page.locator('#Button1').click();
            await expectText(page, '#Label7', `${lengthPrefix}3${nbsp}333,33 м`);
            assert.equal(await line.evaluate((l) => getComputedStyle(l).color), 'rgb(0, 0, 0)');
            await page.locator('#ComboBox1').selectOption('20');
            await page.locator('#Button1').click();
            await expectText(page, '#Label7', `${lengthPrefix}2,50 м`);
            await page.locator('#ComboBox2').selectOption('1');
            await page.locator('#Button1').click();
            await expectText(page, '#Label7', powerExceeded);
            assert.equal(await line.evaluate((l) => getComputedStyle(l).color), red);
            await page.locator('#ComboBox1').selectOption('0');
            await clearAndType(page, '#Edit1', '1');
            await page.locator('#Button1').click();
            await expectText(page, '#Label7', `${lengthPrefix}50${nbsp}000,00 м`);
            assert.equal(await line.evaluate((l) => getComputedStyle(l).color), 'rgb(0, 0, 0)');
            // Shown as it stands: the two blanks after the prefix stay two.
            assert.equal((await line.boundingBox()).width > 0, true);
            assert.equal(await line.evaluate((l) => getComputedStyle(l).whiteSpace), 'pre');
        });
    });

    test('a full-stop locale groups with commas', async () => {
        await withPage('en-US', async (page) => {
            await page.locator('#ComboBox1').selectOption('1');
            await page.locator('#Button1').click();
            await expectText(page, '#Label7', `${lengthPrefix}3,333.33 м`);
        });
    });

    test('every error box, each leaving the result line as it was', async () => {
        await withPage('ru-RU', async (page) => {
            await page.locator('#ComboBox1').selectOption('1');
            await page.locator('#Button1').click();
            const before = `${lengthPrefix}3${nbsp}333,33 м`;
            await expectText(page, '#Label7', before);

            await page.locator('#ComboBox1').selectOption('0');
            await page.locator('#Button1').click();
            await closeErrorBox(page, 'Error', inputError, 'Escape');

            await page.locator('#Edit1').fill('');
            await page.locator('#Button1').click();
            await closeErrorBox(page, title, "'' is not a valid floating point value.", 'OK');

            await page.locator('#ComboBox1').selectOption('1');
            await typeInto(page, '#Edit1', '0');
            await page.locator('#Button1').click();
            await closeErrorBox(page, title, 'Floating point division by zero.');

            await page.locator('#ComboBox1').selectOption('0');
            await clearAndType(page, '#Edit1', '4'.padEnd(42, '0'));
            await page.locator('#Button1').click();
            await closeErrorBox(page, title, 'Floating point overflow.');

            await expectText(page, '#Label7', before);
            // The box gave the focus back, and the button works again once the input is fixed.
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
            await page.locator('#ComboBox3').selectOption('1');
            await clearAndType(page, '#Edit1', '10');
            await page.locator('#Button1').click();
            await expectText(page, '#Label7', `${lengthPrefix}2${nbsp}000,00 м`);
        });
    });
});

describe('the chain page', () => {
    const rowTexts = (page) =>
        page.locator('#StringGrid1 [role="row"]').evaluateAll((rows) =>
            rows.slice(1).map((row) => [...row.children].map((cell) => cell.textContent).join('|')),
        );
    const selectedRows = (page) =>
        page.locator('#StringGrid1 [role="row"]').evaluateAll((rows) =>
            rows.map((row, index) => (row.getAttribute('aria-selected') === 'true' ? index : -1)).filter((i) => i >= 0),
        );

    async function addRow(page, length, kind) {
        await page.locator('#Edit2').fill('');
        if (length) {
            await typeInto(page, '#Edit2', length);
        }
        await page.locator('#ComboBox5').selectOption(kind);
        await page.locator('#Button2').click();
    }

    test('rows grow the grid from the fourth on, the current row is shown whole, removing blanks rows', async () => {
        await withPage('ru-RU', async (page) => {
            await showChainPage(page);
            await addRow(page, '500', 'ЛИВ');
            await addRow(page, '200', 'ЛИФ-С-11');
            await addRow(page, ',', 'ЛИЗ');
            assert.equal(await page.locator('#StringGrid1 [role="row"]').count(), 4);
            await addRow(page, '7', 'ЛИР-С-11');
            await expectText(page, '#Label8', 'L5=');
            assert.deepEqual(await rowTexts(page), ['1|500|ЛИВ', '2|200|ЛИФ-С-11', '3|,|ЛИЗ', '4|7|ЛИР-С-11']);
            assert.deepEqual(await selectedRows(page), [4]);
            // Row 4 is scrolled into view by whole rows, under the header that stays.
            const shown = await page.locator('#StringGrid1').evaluate((grid) => {
                const row = grid.children[4].getBoundingClientRect();
                const header = grid.children[0].getBoundingClientRect();
                const box = grid.getBoundingClientRect();
                return [row.top >= header.bottom, row.bottom <= box.top + grid.clientTop + grid.clientHeight, grid.scrollTop % 26];
            });
            assert.deepEqual(shown, [true, true, 0]);

            // Whole rows are selected by the keys and the mouse, a range with Shift.
            await page.locator('#StringGrid1').focus();
            await page.keyboard.press('Home');
            await page.keyboard.press('Shift+ArrowDown');
            await page.keyboard.press('Shift+ArrowDown');
            assert.deepEqual(await selectedRows(page), [1, 2, 3]);
            await page.locator('#StringGrid1 [role="row"]').nth(2).click();
            await page.locator('#StringGrid1 [role="row"]').nth(4).click({ modifiers: ['Shift'] });
            assert.deepEqual(await selectedRows(page), [2, 3, 4]);
            await page.keyboard.press('End');
            assert.deepEqual(await selectedRows(page), [4]);

            await page.locator('#Button3').click();
            await expectText(page, '#Label8', 'L4=');
            assert.equal(await page.locator('#StringGrid1 [role="row"]').count(), 4);
            assert.deepEqual(await selectedRows(page), [3]);
            for (let removed = 0; removed < 3; ++removed) {
                await page.locator('#Button3').click();
            }
            await expectText(page, '#Label8', 'L1=');
            assert.deepEqual(await rowTexts(page), ['||', '||', '||']);
        });
    });

    test('verdicts in their colours; a refused add or calculation shows the input error and changes nothing', async () => {
        await withPage('ru-RU', async (page) => {
            await showChainPage(page);
            await page.locator('#Button4').click(); // nothing listed
            await closeErrorBox(page, 'Error', inputError);

            await addRow(page, '500', 'ЛИВ');
            await addRow(page, '200', 'ЛИФ-С-11');
            await page.locator('#Button4').click();
            await expectText(page, '#Label12', chainAccepted);
            assert.equal(await page.locator('#Label12').evaluate((l) => getComputedStyle(l).color), 'rgb(0, 0, 0)');

            await addRow(page, '', 'ЛИЗ'); // an empty length
            await closeErrorBox(page, 'Error', inputError);
            assert.deepEqual(await rowTexts(page), ['1|500|ЛИВ', '2|200|ЛИФ-С-11', '||']);
            assert.deepEqual(await selectedRows(page), [2]);
            assert.equal(await page.locator('#Label8').textContent(), 'L3=');

            await page.locator('#Button3').click();
            await page.locator('#Button3').click();
            await addRow(page, '10000', 'ЛИВ');
            await page.locator('#Button4').click();
            await expectText(page, '#Label12', chainRefused);
            assert.equal(await page.locator('#Label12').evaluate((l) => getComputedStyle(l).color), red);
        });
    });

    test('conversion errors through the error display, the list and the result line kept', async () => {
        await withPage('ru-RU', async (page) => {
            await showChainPage(page);
            await addRow(page, '1,5', 'ЛИЗ');
            await page.locator('#Button4').click();
            await expectText(page, '#Label12', chainAccepted);

            // The browser's language changes to one with a full stop: the row typed with a comma no longer
            // converts.
            await page.evaluate(() => {
                Object.defineProperty(navigator, 'language', { get: () => 'en-US', configurable: true });
                window.dispatchEvent(new Event('languagechange'));
            });
            await page.locator('#Button4').click();
            await closeErrorBox(page, title, "'1,5' is not a valid floating point value.");
            await expectText(page, '#Label12', chainAccepted);
            assert.deepEqual(await rowTexts(page), ['1|1,5|ЛИЗ', '||', '||']);
            // And typing follows the new separator at once.
            await clearAndType(page, '#Edit2', '2,5.5');
            await expectValue(page, '#Edit2', '25.5');
        });
    });
});

describe('a page that cannot run', () => {
    test('without WebAssembly it says so plainly', async () => {
        await withPage(
            'ru-RU',
            async (page) => {
                await page.locator('#no-webassembly').waitFor();
                assert.equal(await page.locator('#TabSheet').count(), 0);
            },
            { initScript: () => delete window.WebAssembly, ready: false },
        );
    });

    test('without JavaScript it says so plainly', async () => {
        const opened = await openPage(session, 'ru-RU', { context: { javaScriptEnabled: false }, ready: false });
        try {
            assert.match(await opened.page.locator('noscript').textContent(), /JavaScript/);
            assert.equal(await opened.page.locator('body').innerText().then((text) => text.includes('JavaScript')), true);
        } finally {
            await opened.context.close();
        }
    });
});
