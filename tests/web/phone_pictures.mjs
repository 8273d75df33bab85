// Pictures of both pages on a phone held upright (390 × 844 CSS pixels, drawn at a device scale of 3 and kept at
// one picture pixel a CSS pixel), each after a calculation, for README:
//
//   script/web --build && (cd tests/web && npm ci) && node tests/web/phone_pictures.mjs [FOLDER]
//
// writes FOLDER/phone-star.png and FOLDER/phone-chain.png (FOLDER defaults to docs/).
import { join } from 'node:path';

import { sourceRoot, startBrowser } from './browser.mjs';

const folder = process.argv[2] ?? join(sourceRoot, 'docs');
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const session = await startBrowser();
try {
    const context = await session.browser.newContext({ locale: 'ru-RU', ...phone });
    const page = await context.newPage();
    await page.goto(session.url);
    await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
    await page.locator('#ComboBox1').selectOption('7');
    await page.locator('#ComboBox3').selectOption('2');
    await page.locator('#Button1').tap();
    await page.locator('#Label7:not(:empty)').waitFor();
    await page.screenshot({ path: join(folder, 'phone-star.png'), scale: 'css' });

    await page.locator('[role="tab"][aria-controls="TabSheet2"]').tap();
    for (const [length, kind] of [['500', 'ЛИВ'], ['200', 'ЛИФ-С-11'], ['120,5', 'ЛИР-С-11'], ['80', 'ЛИЗ']]) {
        await page.locator('#Edit2').fill(length);
        await page.locator('#ComboBox5').selectOption(kind);
        await page.locator('#Button2').tap();
    }
    await page.locator('#Button4').tap();
    await page.locator('#Label12:not(:empty)').waitFor();
    await page.screenshot({ path: join(folder, 'phone-chain.png'), scale: 'css' });
    await context.close();
} finally {
    await session.stop();
}
