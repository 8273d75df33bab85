// What the browser tests share: the built page served on 127.0.0.1 (any free port), Debian's chromium driven
// headless by playwright-core, and waits on conditions with a failure that says what was found instead.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

import { serve } from '../../web/serve.mjs';

export const sourceRoot = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const pageDirectory = process.env.ZELTA_WEB_DIR ?? join(sourceRoot, 'build', 'web');
export const exactResultsFile = join(sourceRoot, 'tests', 'data', 'exact_results.tsv');

// Nothing on the machine or the network may change what the page is tested with. Playwright gives every
// launch a fresh profile (its own --user-data-dir).
const chromiumFlags = [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

// Starts the server and the browser; stop() ends both.
export async function startBrowser() {
    const { server, url } = await serve(pageDirectory);
    const browser = await chromium.launch({
        executablePath: process.env.ZELTA_CHROMIUM ?? '/usr/bin/chromium',
        args: chromiumFlags,
    });
    return {
        url,
        browser,
        async stop() {
            await browser.close();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}

// One server and browser for the tests of a file: started before the first, stopped after the last.
export function sharedBrowser() {
    const session = {};
    before(async () => {
        Object.assign(session, await startBrowser());
    });
    after(async () => {
        await session.stop?.();
    });
    return session;
}

// A fresh context in the given browser language, on the page once its window is built. Every policy violation
// and page error is recorded for the tests to check.
export async function openPage(session, locale, options = {}) {
    const context = await session.browser.newContext({ locale, ...options.context });
    await context.addInitScript(() => {
        window.policyViolations = [];
        document.addEventListener('securitypolicyviolation', (event) => {
            window.policyViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
        });
    });
    if (options.initScript) {
        await context.addInitScript(options.initScript);
    }
    const page = await context.newPage();
    // Playwright turns its watch for the file chooser on when a first listener is added, without waiting for
    // the browser to take it: a chord sent at once could open the chooser unwatched, and a wait for it would
    // never end. Every page is watched from before it loads.
    page.on('filechooser', () => {});
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') {
            pageErrors.push(message.text());
        }
    });
    await page.goto(session.url);
    if (options.ready !== false) {
        try {
            await page.locator('html[data-ready="true"]').waitFor({ state: 'attached', timeout: 10000 });
        } catch (error) {
            error.message += `\npage errors: ${pageErrors.join('\n') || 'none'}`;
            throw error;
        }
    }
    return { context, page, pageErrors };
}

// `work` on a page opened as openPage opens it, in a context of its own that is closed afterwards; by its end the
// page must have reported no error and no policy violation.
export async function withCheckedPage(session, locale, work, options) {
    const opened = await openPage(session, locale, options);
    try {
        await work(opened.page, opened);
        assert.deepEqual(await opened.page.evaluate(() => window.policyViolations ?? []), []);
        assert.deepEqual(opened.pageErrors, []);
    } finally {
        await opened.context.close();
    }
}

// Waits until the page's value for `probe` equals `expected`, asking again at each frame the page draws;
// fails with the last value seen.
export async function expectEventually(page, probe, argument, expected, what) {
    const deadline = Date.now() + 5000;
    let value;
    do {
        value = await page.evaluate(probe, argument);
        if (JSON.stringify(value) === JSON.stringify(expected)) {
            return;
        }
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    } while (Date.now() < deadline);
    assert.deepEqual(value, expected, what);
}

export function expectText(page, selector, expected) {
    return expectEventually(page, (s) => document.querySelector(s)?.textContent, selector, expected, selector);
}

export function expectValue(page, selector, expected) {
    return expectEventually(page, (s) => document.querySelector(s)?.value, selector, expected, selector);
}

// The open error box's caption and text; then it is closed with `key` (Enter, Escape), or its OK button
// clicked ('OK') or tapped ('tap').
export async function closeErrorBox(page, caption, text, key = 'Enter') {
    const box = page.locator('dialog[open]');
    await box.waitFor();
    assert.equal(await box.getAttribute('role'), 'alertdialog');
    assert.equal(await box.locator('.caption').textContent(), caption);
    assert.equal(await box.locator('.text').textContent(), text);
    assert.equal(await box.locator('button').textContent(), 'OK');
    if (key === 'OK') {
        await box.locator('button').click();
    } else if (key === 'tap') {
        await box.locator('button').tap();
    } else {
        await page.keyboard.press(key);
    }
    // The box leaves the document in its close handler, which then gives the focus back: wait for that, not
    // only for the box to lose its open state, or keys typed next may reach the element about to regain focus.
    await page.locator('dialog').waitFor({ state: 'detached' });
}

// Types into a field key by key, as a user does.
export async function typeInto(page, selector, text) {
    await page.locator(selector).focus();
    await page.keyboard.type(text);
}

export async function clearAndType(page, selector, text) {
    await page.locator(selector).fill('');
    await typeInto(page, selector, text);
}

// What the narrow layout must never do, as found on the screen now: each list names the elements at fault.
function layoutFaults(page) {
    return page.evaluate(() => {
        const shown = (element) => element.checkVisibility() && element.getClientRects().length > 0;
        const name = (element) =>
            element.id || element.getAttribute('role') || `${element.tagName.toLowerCase()}.${element.className}`;
        const box = (element) => element.getBoundingClientRect();
        // Everything a finger hits: the fields, lists and buttons, the tabs, the grid's rows and the menu's commands.
        const hit = 'button, select, input, textarea, [role="tab"], [role="row"]:not(.header), [role="menuitem"]';
        const fingertip = 44;
        const legible = 16;
        const screen = document.documentElement.clientWidth;
        const all = [...document.querySelectorAll('body *')].filter(shown);
        const texts = all.filter((element) =>
            [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== ''),
        );
        return {
            small: all
                .filter((element) => element.matches(hit))
                .filter((element) => box(element).width < fingertip || box(element).height < fingertip)
                .map(name),
            illegible: texts.filter((element) => parseFloat(getComputedStyle(element).fontSize) < legible).map(name),
            outside: all.filter((element) => box(element).left < 0 || box(element).right > screen).map(name),
            sideways: [document.documentElement, ...all]
                .filter((element) => element.scrollWidth > element.clientWidth && getComputedStyle(element).overflowX !== 'hidden')
                .map(name),
        };
    });
}

export async function expectFitsAPhone(page, what) {
    assert.deepEqual(await layoutFaults(page), { small: [], illegible: [], outside: [], sideways: [] }, what);
}

// Holds every question the page sends its answers' worker until the test lets them go, so that a search can be
// caught under way: releaseQuestions() sends those held and lets later ones through, until holdQuestions() is
// called again.
export function holdQuestions() {
    window.holdingQuestions = true;
    if (window.heldQuestions) {
        return;
    }
    const Real = window.Worker;
    window.heldQuestions = [];
    window.Worker = class extends Real {
        postMessage(message) {
            if (window.holdingQuestions && 'question' in message) {
                window.heldQuestions.push(() => super.postMessage(message));
            } else {
                super.postMessage(message);
            }
        }
    };
    window.holdQuestions = holdQuestions;
    window.releaseQuestions = () => {
        window.holdingQuestions = false;
        window.heldQuestions.splice(0).forEach((send) => send());
    };
}
