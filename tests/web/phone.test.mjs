// The page on a phone, in chromium's phone emulation (touch, a device scale of 3), upright and on its side: both
// calculations done by taps and typing alone, an error box closed by a tap, the rows' menu by touch, and at every
// step the narrow layout's promises: one column in the window's Tab order with each field's label beside it,
// every control a fingertip square, legible text, nothing to scroll sideways. At the window's width and wider
// the page is the window's replica (page.test.mjs).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { closeErrorBox, expectFitsAPhone, expectText, sharedBrowser, withCheckedPage } from './browser.mjs';

const lengthPrefix = 'Максимальная длина кабеля (Lmax) составит  ';
const powerExceeded = 'Допустимая мощность превышена! Уменьшите количество датчиков или увеличьте сечение кабеля';
const chainAccepted = 'Данный вариант подключения допустим';
const nbsp = '\u00a0';
const phones = [
    ['upright', { width: 390, height: 844 }],
    ['on its side', { width: 844, height: 390 }],
];

const session = sharedBrowser();

function onPhone(viewport, work, options = {}) {
    const context = { viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true, ...options.context };
    return withCheckedPage(session, 'ru-RU', work, { ...options, context });
}

// The page's controls that take the focus, in the order they stand from top to bottom (left to right on a row),
// and in the order Tab walks them.
function standingAndTabOrder(page, panel) {
    return page.evaluate((id) => {
        const focusable = [...document.getElementById(id).querySelectorAll('*')].filter(
            (e) => e.tabIndex >= 0 && e.checkVisibility(),
        );
        const standing = [...focusable].sort((a, b) => {
            const [boxA, boxB] = [a.getBoundingClientRect(), b.getBoundingClientRect()];
            return boxA.top - boxB.top || boxA.left - boxB.left;
        });
        return [standing.map((e) => e.id || e.textContent), focusable.map((e) => e.id || e.textContent)];
    }, panel);
}

// Each field's labels stand on its row, its name before it and its unit after it.
function besideTheirFields(page) {
    return page.evaluate(() =>
        [...document.querySelectorAll('label.label')]
            .filter((label) => label.checkVisibility() && label.textContent !== '')
            .map((label) => {
                const field = label.htmlFor ? document.getElementById(label.htmlFor) : label.previousElementSibling;
                const [own, other] = [label.getBoundingClientRect(), field.getBoundingClientRect()];
                const sameRow = own.top >= other.top && own.bottom <= other.bottom;
                const side = label.htmlFor ? own.right <= other.left : own.left >= other.right;
                return `${label.textContent} ${field.id}: ${sameRow && side}`;
            }),
    );
}

// Picks an item of a drop-down list as a phone does: a tap opens the phone's own list, keys choose in it.
async function pickByTap(page, selector, steps) {
    await page.locator(selector).tap();
    for (let step = 0; step < steps; ++step) {
        await page.keyboard.press('ArrowDown');
    }
    await page.keyboard.press('Enter');
}

// Taps a field and types its new text over the old, deleting that key by key.
async function retype(page, selector, text) {
    const field = page.locator(selector);
    await field.tap();
    await page.keyboard.press('End');
    for (let left = (await field.inputValue()).length; left > 0; --left) {
        await page.keyboard.press('Backspace');
    }
    await page.keyboard.type(text);
}

describe('the page on a phone', () => {
    for (const [held, viewport] of phones) {
        test(`the star page by taps and typing, ${held}: a length, a refusal, an error box closed by a tap`, async () => {
            await onPhone(viewport, async (page) => {
                assert.equal(await page.evaluate(() => document.documentElement.className), 'narrow');
                await expectFitsAPhone(page, 'at start');
                const [standing, tabbing] = await standingAndTabOrder(page, 'v1');
                assert.deepEqual(standing, tabbing);
                assert.deepEqual(tabbing, ['ComboBox1', 'ComboBox2', 'ComboBox3', 'ComboBox4', 'Edit1', 'Button1']);
                assert.deepEqual(await besideTheirFields(page), [
                    'Кол-во датчиков ЛИР ComboBox1: true',
                    'Кол-во датчиков ЛИФ ComboBox2: true',
                    'Кол-во датчиков ЛИВ ComboBox3: true',
                    'Кол-во датчиков ЛИЗ ComboBox4: true',
                    'Сопротивление кабеля Edit1: true',
                    'Ом/км Edit1: true',
                ]);
                assert.equal(await page.locator('#Edit1').getAttribute('inputmode'), 'numeric');

                await pickByTap(page, '#ComboBox1', 1);
                await page.locator('#Button1').tap();
                await expectText(page, '#Label7', `${lengthPrefix}3${nbsp}333,33 м`);
                await pickByTap(page, '#ComboBox1', 19); // 20 ЛИР
                await pickByTap(page, '#ComboBox2', 1);
                await page.locator('#Button1').tap();
                await expectText(page, '#Label7', powerExceeded); // the longest line, wrapped to the screen
                await expectFitsAPhone(page, 'with the refusal');

                await retype(page, '#Edit1', '');
                await page.locator('#Button1').tap();
                await page.locator('dialog[open]').waitFor();
                await expectFitsAPhone(page, 'with the error box');
                await closeErrorBox(page, 'zelta7-power', "'' is not a valid floating point value.", 'tap');
                await expectText(page, '#Label7', powerExceeded);
            });
        });

        test(`the chain page by taps and typing, ${held}: rows in a list of their own, a verdict, the rows' menu`, async () => {
            await onPhone(viewport, async (page) => {
                await page.locator('[role="tab"][aria-controls="TabSheet2"]').tap();
                await page.locator('#TabSheet2').waitFor();
                await expectFitsAPhone(page, 'at start');
                const [standing, tabbing] = await standingAndTabOrder(page, 'TabSheet2');
                assert.deepEqual(standing, tabbing);
                assert.deepEqual(tabbing, ['Edit2', 'Button2', 'StringGrid1', 'Строки', 'Button3', 'Edit4', 'Button4']);
                assert.deepEqual(await besideTheirFields(page), [
                    'L1= Edit2: true',
                    ', м Edit2: true',
                    'Сопротивление кабеля Edit4: true',
                    ', Ом/км Edit4: true',
                ]);
                assert.equal(await page.locator('#Edit2').getAttribute('inputmode'), 'decimal');

                // Each kind is picked from the one the list shows, as it stays after an add.
                for (const [length, steps] of [['500', 2], ['200,5', 1], ['10', 0], ['7', 0]]) {
                    await retype(page, '#Edit2', length);
                    await pickByTap(page, '#ComboBox5', steps);
                    await page.locator('#Button2').tap();
                }
                await expectText(page, '#Label8', 'L5=');
                // The list scrolled by itself: the fourth row, current, stands whole below the header.
                const shown = await page.locator('#StringGrid1').evaluate((grid) => {
                    const row = grid.children[4];
                    const [own, header, box] = [row, grid.children[0], grid].map((e) => e.getBoundingClientRect());
                    return [row.getAttribute('aria-selected'), row.textContent, own.top >= header.bottom, own.bottom <= box.bottom];
                });
                assert.deepEqual(shown, ['true', '47ЛИЗ', true, true]);
                await page.locator('#Button4').tap();
                await expectText(page, '#Label12', chainAccepted);
                await expectFitsAPhone(page, 'with rows and a verdict');

                // The rows' menu, by the button beside the list.
                await page.getByRole('button', { name: 'Строки' }).tap();
                await page.getByRole('menu').waitFor();
                await expectFitsAPhone(page, 'with the menu open');
                const [saved] = await Promise.all([
                    page.waitForEvent('download'),
                    page.getByRole('menuitem', { name: 'Сохранить как…' }).tap(),
                ]);
                assert.equal(saved.suggestedFilename(), 'chain.csv');
                await page.getByRole('button', { name: 'Строки' }).tap();
                await page.getByRole('menuitem', { name: 'Вставить строки' }).tap();
                await page.locator('dialog[open]').waitFor();
                await expectFitsAPhone(page, 'with the paste box');
                await page.getByRole('button', { name: 'Отмена' }).tap();
                await page.locator('dialog').waitFor({ state: 'detached' });
            });
        });
    }

    test("from the window's width on, the replica; a pixel narrower, the narrow layout", async () => {
        const windowWidth = 929;
        for (const [width, height, narrow] of [
            [1280, 1000, false],
            [windowWidth, 1000, false],
            [windowWidth - 1, 1000, true],
        ]) {
            await withCheckedPage(
                session,
                'ru-RU',
                async (page) => {
                    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('narrow')), narrow);
                    const pageControl = await page.locator('#TabSheet').boundingBox();
                    assert.equal(pageControl.x === 8 && pageControl.width === 921, !narrow, `${width}`);
                    assert.equal(await page.getByRole('button', { name: 'Строки' }).isVisible(), false);
                },
                { context: { viewport: { width, height } } },
            );
        }
        // A window narrowed and widened again takes each layout in turn.
        await withCheckedPage(session, 'ru-RU', async (page) => {
            await page.setViewportSize({ width: 600, height: 1000 });
            await page.locator('html.narrow').waitFor({ state: 'attached' });
            await page.setViewportSize({ width: 1280, height: 1000 });
            await page.locator('html:not(.narrow)').waitFor({ state: 'attached' });
            assert.deepEqual(await page.locator('#Button1').boundingBox(), { x: 8 + 5 + 448, y: 8 + 25 + 480, width: 121, height: 41 });
        });
    });
});
