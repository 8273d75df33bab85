// The chain page's rows in and out of files and the clipboard on the web page, through what a user does: the
// grid's context menu, the Ctrl chords, the browser's file chooser, a download, the clipboard's copy and paste
// and a file dropped on the grid. The reader's and writer's cases are the pages' tests' tables; here each way
// in and out shows the page wired to them.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import {
    closeErrorBox,
    expectEventually,
    expectText,
    expectValue,
    sharedBrowser,
    sourceRoot,
    typeInto,
    withCheckedPage,
} from './browser.mjs';

const inputError = 'Ошибка ввода данных';
const chainAccepted = 'Данный вариант подключения допустим';
const rowsFolder = join(sourceRoot, 'tests', 'data', 'rows');
const windows1251File = join(rowsFolder, 'spreadsheet_windows1251.csv');
const byteOrderMark = Buffer.from([0xef, 0xbb, 0xbf]);
const clipboard = { context: { permissions: ['clipboard-read', 'clipboard-write'] } };

const session = sharedBrowser();

async function showChainPage(page) {
    await page.locator('[role="tab"][aria-controls="TabSheet2"]').click();
    await page.locator('#TabSheet2').waitFor();
}

const rowTexts = (page) =>
    page.locator('#StringGrid1 [role="row"]').evaluateAll((rows) =>
        rows.slice(1).map((row) => [...row.children].map((cell) => cell.textContent).join('|')),
    );
const selectedRows = (page) =>
    page.locator('#StringGrid1 [role="row"]').evaluateAll((rows) =>
        rows.map((row, index) => (row.getAttribute('aria-selected') === 'true' ? index : -1)).filter((i) => i >= 0),
    );
const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);

async function addRow(page, length, kind) {
    await page.locator('#Edit2').fill('');
    await typeInto(page, '#Edit2', length);
    await page.locator('#ComboBox5').selectOption(kind);
    await page.locator('#Button2').click();
}

// Runs `action`, which opens the browser's file chooser, and answers it with `file` (a path, or {name,
// mimeType, buffer}).
async function chooseFile(page, action, file) {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), action()]);
    assert.equal(await chooser.element().getAttribute('accept'), '.csv,text/csv');
    await chooser.setFiles(file);
}

// Chooses a command of the grid's context menu by the mouse.
async function fromMenu(page, caption) {
    await page.locator('#StringGrid1').click({ button: 'right' });
    await page.getByRole('menuitem', { name: caption }).click();
}

async function download(page, action) {
    const [saved] = await Promise.all([page.waitForEvent('download'), action()]);
    return { name: saved.suggestedFilename(), bytes: await readFile(await saved.path()) };
}

const readClipboard = (page) => page.evaluate(() => navigator.clipboard.readText());
const writeClipboard = (page, text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);

describe('the rows in and out', () => {
    test('the context menu: its commands and chords; the right button, the menu key and Shift+F10', async () => {
        await withCheckedPage(session, 'ru-RU', async (page) => {
            await showChainPage(page);
            const grid = page.locator('#StringGrid1');
            const menu = page.getByRole('menu');
            await grid.click({ button: 'right' });
            await menu.waitFor();
            const items = await menu.getByRole('menuitem').evaluateAll((all) =>
                all.map((item) => [...[...item.children].map((part) => part.textContent), item.getAttribute('aria-keyshortcuts')]),
            );
            assert.deepEqual(items, [
                ['Открыть…', 'Ctrl+O', 'Control+O'],
                ['Сохранить как…', 'Ctrl+S', 'Control+S'],
                ['Копировать строки', 'Ctrl+C', 'Control+C'],
                ['Вставить строки', 'Ctrl+V', 'Control+V'],
                ['Подробности расчёта…', 'Ctrl+D', 'Control+D'],
                ['Отчёт…', 'Ctrl+P', 'Control+P'],
            ]);
            // The first command has the focus; the arrows go round.
            assert.equal(await focused(page), 'Открыть…Ctrl+O');
            await page.keyboard.press('ArrowUp');
            assert.equal(await focused(page), 'Отчёт…Ctrl+P');
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('End');
            await page.keyboard.press('Home');
            await page.keyboard.press('ArrowDown');
            assert.equal(await focused(page), 'Сохранить как…Ctrl+S');
            await page.keyboard.press('Escape');
            await menu.waitFor({ state: 'hidden' });
            assert.equal(await focused(page), 'StringGrid1');

            for (const key of ['ContextMenu', 'Shift+F10']) {
                await page.keyboard.press(key);
                await menu.waitFor();
                assert.equal(await focused(page), 'Открыть…Ctrl+O', key);
                await page.keyboard.press('Tab');
                await menu.waitFor({ state: 'hidden' });
                assert.equal(await focused(page), 'StringGrid1', key);
            }
            // A press elsewhere closes it, the focus going where the user put it; Enter runs a command.
            await grid.click({ button: 'right' });
            await page.locator('#Edit4').click();
            await menu.waitFor({ state: 'hidden' });
            assert.equal(await focused(page), 'Edit4');
            await grid.click({ button: 'right' });
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('Enter'); // Сохранить как… with no rows
            await closeErrorBox(page, 'Error', inputError);
            assert.equal(await focused(page), 'StringGrid1');
            // On the star page the grid is not there, nor are its chords.
            await page.locator('[role="tab"][aria-controls="v1"]').click();
            await page.locator('#Button1').focus();
            await page.keyboard.press('Control+S');
            assert.equal(await page.locator('dialog').count(), 0);
        });
    });

    test('opening replaces the rows as if they were added one by one; the resistance and result stay', async () => {
        await withCheckedPage(session, 'ru-RU', async (page) => {
            await showChainPage(page);
            await addRow(page, '7', 'ЛИЗ');
            await page.locator('#Edit4').fill('12');
            await page.locator('#Button4').click();
            await expectText(page, '#Label12', chainAccepted);

            // A spreadsheet's CSV in Windows-1251, by the chord.
            await chooseFile(page, () => page.keyboard.press('Control+O'), windows1251File);
            await expectText(page, '#Label8', 'L4=');
            assert.deepEqual(await rowTexts(page), ['1|500|ЛИВ', '2|200,5|ЛИФ-С-11', '3|1 000|ЛИР-С-11']);
            assert.deepEqual(await selectedRows(page), [3]);
            assert.deepEqual(
                await page.evaluate(() => ['Edit2', 'ComboBox5', 'Edit4'].map((id) => document.getElementById(id).value)),
                ['1 000', 'ЛИР-С-11', '12'],
            );
            assert.equal(await page.locator('#Label12').textContent(), chainAccepted);

            // A UTF-8 file with a byte-order mark and its columns swapped, from the menu: the third row is
            // blanked, the grid keeping its three body rows.
            await chooseFile(page, () => fromMenu(page, 'Открыть…'), join(rowsFolder, 'utf8_bom_swapped_columns.csv'));
            await expectText(page, '#Label8', 'L3=');
            assert.deepEqual(await rowTexts(page), ['1|500|ЛИВ', '2|200.5|ЛИФ-С-11', '||']);
            assert.deepEqual(await selectedRows(page), [2]);
        });
    });

    test('saving downloads the rows as a spreadsheet reads them, and they open back the same', async () => {
        await withCheckedPage(session, 'ru-RU', async (page) => {
            await showChainPage(page);
            await addRow(page, '500', 'ЛИВ');
            await addRow(page, '12,5', 'ЛИФ-С-11');
            const byChord = await download(page, () => page.keyboard.press('Control+S'));
            assert.equal(byChord.name, 'chain.csv');
            const expected = Buffer.concat([byteOrderMark, Buffer.from('Длина, м;Тип датчика\r\n500;ЛИВ\r\n12,5;ЛИФ-С-11\r\n')]);
            assert.deepEqual(byChord.bytes, expected);
            const byMenu = await download(page, () => fromMenu(page, 'Сохранить как…'));
            assert.deepEqual(byMenu, byChord);

            await page.locator('#Button3').click();
            await page.locator('#Button3').click();
            await expectText(page, '#Label8', 'L1=');
            await chooseFile(page, () => page.keyboard.press('Control+O'), {
                name: 'chain.csv',
                mimeType: 'text/csv',
                buffer: byChord.bytes,
            });
            await expectText(page, '#Label8', 'L3=');
            assert.deepEqual(await rowTexts(page), ['1|500|ЛИВ', '2|12,5|ЛИФ-С-11', '||']);
        });
    });

    test('pasting appends, copying gives the rows as a spreadsheet takes them; by chord and from the menu', async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                await showChainPage(page);
                await writeClipboard(page, '500\tЛИВ\n12,5\tlif\n');
                await page.locator('#StringGrid1').focus();
                await page.keyboard.press('Control+V');
                await expectText(page, '#Label8', 'L3=');
                assert.deepEqual(
                    await page.evaluate(() => ['Edit2', 'ComboBox5'].map((id) => document.getElementById(id).value)),
                    ['12,5', 'ЛИФ-С-11'],
                );
                await page.locator('#ComboBox5').focus();
                await page.keyboard.press('Control+V');
                await expectText(page, '#Label8', 'L5=');
                assert.deepEqual(await selectedRows(page), [4]);

                const copied = '500\tЛИВ\r\n12,5\tЛИФ-С-11\r\n500\tЛИВ\r\n12,5\tЛИФ-С-11\r\n';
                await writeClipboard(page, '');
                await page.keyboard.press('Control+C');
                await expectEventually(page, () => navigator.clipboard.readText(), null, copied, 'copied by the chord');
                await writeClipboard(page, '');
                await fromMenu(page, 'Копировать строки');
                await expectEventually(page, () => navigator.clipboard.readText(), null, copied, 'copied from the menu');

                // The menu's paste opens a box to paste into; typing there counts for nothing.
                await writeClipboard(page, '3\tliz');
                await fromMenu(page, 'Вставить строки');
                const box = page.locator('dialog[open]');
                await box.waitFor();
                assert.equal(await box.locator('.caption').textContent(), 'Вставить строки');
                assert.equal(
                    await box.getByRole('textbox').getAttribute('aria-labelledby'),
                    await box.locator('.text').getAttribute('id'),
                );
                await page.keyboard.type('9');
                await page.keyboard.press('Control+V');
                await page.locator('dialog').waitFor({ state: 'detached' });
                await expectText(page, '#Label8', 'L6=');
                assert.deepEqual((await rowTexts(page)).slice(4), ['5|3|ЛИЗ']);
                assert.equal(await focused(page), 'StringGrid1');
                // Escape or the cancel button close it with nothing pasted.
                await fromMenu(page, 'Вставить строки');
                await page.keyboard.press('Escape');
                await page.locator('dialog').waitFor({ state: 'detached' });
                await fromMenu(page, 'Вставить строки');
                await page.getByRole('button', { name: 'Отмена' }).click();
                await page.locator('dialog').waitFor({ state: 'detached' });
                assert.equal(await page.locator('#Label8').textContent(), 'L6=');
                assert.equal(await readClipboard(page), '3\tliz');
            },
            clipboard,
        );
    });

    test('the chords act on the chain page only, and never in its number fields', async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                let choosers = 0;
                page.on('filechooser', () => ++choosers);
                await writeClipboard(page, '500\tЛИВ');
                await page.locator('#Button1').focus();
                await page.keyboard.press('Control+V');
                await showChainPage(page);
                assert.equal(await page.locator('#Label8').textContent(), 'L1=');
                for (const field of ['#Edit2', '#Edit4']) {
                    await page.locator(field).focus();
                    await page.keyboard.press('Control+V');
                    await page.keyboard.press('Control+O');
                    await page.keyboard.press('Control+S');
                }
                await expectValue(page, '#Edit2', '');
                await expectValue(page, '#Edit4', '10');
                assert.equal(await page.locator('#Label8').textContent(), 'L1=');
                assert.equal(await page.locator('dialog').count(), 0);
                // On a button the chords are the rows'; the file chooser now opened is the first.
                await page.locator('#Button2').focus();
                await page.keyboard.press('Control+V');
                await expectText(page, '#Label8', 'L2=');
                await Promise.all([page.waitForEvent('filechooser'), page.keyboard.press('Control+O')]);
                assert.equal(choosers, 1);
                // With a Cyrillic layout the chord is known by its key's Latin letter: Ctrl+Ы is Ctrl+S.
                await page.locator('#Button3').click();
                await page.locator('#StringGrid1').evaluate((grid) =>
                    grid.dispatchEvent(
                        new KeyboardEvent('keydown', { key: 'ы', code: 'KeyS', ctrlKey: true, bubbles: true }),
                    ),
                );
                await closeErrorBox(page, 'Error', inputError); // nothing to save
            },
            clipboard,
        );
    });

    test('a file dropped on the grid opens; a refused file or paste changes nothing and says why', async () => {
        await withCheckedPage(
            session,
            'ru-RU',
            async (page) => {
                await showChainPage(page);
                const drop = (selector, text) =>
                    page.locator(selector).evaluate((target, content) => {
                        const data = new DataTransfer();
                        data.items.add(new File([content], 'dropped.csv', { type: 'text/csv' }));
                        const init = { dataTransfer: data, bubbles: true, cancelable: true };
                        target.dispatchEvent(new DragEvent('dragover', init));
                        return target.dispatchEvent(new DragEvent('drop', init));
                    }, text);
                // Dropped beside the grid it is refused, the page staying as it is.
                assert.equal(await drop('#Button4', 'length,kind\n1,liv\n'), false);
                assert.equal(await drop('#StringGrid1', 'length,kind\n42,liz\n'), false);
                await expectText(page, '#Label8', 'L2=');
                assert.deepEqual(await rowTexts(page), ['1|42|ЛИЗ', '||', '||']);

                const refused = [
                    [
                        'bad.csv',
                        'length,kind\n1,liv\n2,ЛИВ-2\n',
                        '«bad.csv»: строка 3, столбец 2: «ЛИВ-2» - не тип датчика; возможны ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv, liz',
                    ],
                    ['long.csv', `length,kind\n${'1,liv\n'.repeat(101)}`, '«long.csv»: строк вышло бы 101, а в цепочке их не больше 100'],
                ];
                for (const [name, text, shown] of refused) {
                    await chooseFile(page, () => page.keyboard.press('Control+O'), {
                        name,
                        mimeType: 'text/csv',
                        buffer: Buffer.from(text),
                    });
                    await closeErrorBox(page, 'Error', shown);
                }
                // Pasted to the one row listed, a hundred more would be 101.
                await writeClipboard(page, '1\tliv\n'.repeat(100));
                await page.locator('#StringGrid1').focus();
                await page.keyboard.press('Control+V');
                await closeErrorBox(page, 'Error', 'строк вышло бы 101, а в цепочке их не больше 100');
                assert.deepEqual(await rowTexts(page), ['1|42|ЛИЗ', '||', '||']);
                assert.equal(await page.locator('#Label8').textContent(), 'L2=');
                assert.equal(await page.locator('#Edit2').inputValue(), '42');
            },
            clipboard,
        );
    });
});
