// A picture of the details panel beside the window, a chain of four segments calculated with its design answers
// found, kept at one picture pixel a CSS pixel, for README:
//
//   script/web --build && (cd tests/web && npm ci) && node tests/web/details_picture.mjs [FOLDER]
//
// writes FOLDER/page-details.png (FOLDER defaults to docs/).
import { join } from 'node:path';

import { sourceRoot, startBrowser } from './browser.mjs';

const folder = process.argv[2] ?? join(sourceRoot, 'docs');
// Wide enough for the panel to stand beside the window.
const screen = { viewport: { width: 1600, height: 900 } };

const session = await startBrowser();
try {
    const context = await session.browser.newContext({ locale: 'ru-RU', ...screen });
    const page = await context.newPage();
    await page.goto(session.url);
    await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
    await page.locator('[role="tab"][aria-controls="TabSheet2"]').click();
    for (const [length, kind] of [['500', 'ЛИВ'], ['200', 'ЛИФ-С-11'], ['120,5', 'ЛИР-С-11'], ['80', 'ЛИЗ']]) {
        await page.locator('#Edit2').fill(length);
        await page.locator('#ComboBox5').selectOption(kind);
        await page.locator('#Button2').click();
    }
    await page.locator('#Button4').click();
    const panel = page.getByRole('region', { name: 'Подробности расчёта' });
    await panel.locator('.details-answers .details-line').first().waitFor();
    await panel.locator('[aria-busy="true"]').first().waitFor({ state: 'detached' });
    await panel.screenshot({ path: join(folder, 'page-details.png'), scale: 'css' });
    await context.close();
} finally {
    await session.stop();
}
