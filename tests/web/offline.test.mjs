// Once loaded and its service worker active, the page works with no network and no server.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { dayDrawn, launchBrowser, newPage, open, ready, requireTools, startServer } from './harness.mjs';

let browser;
before(async () => {
    requireTools();
    browser = await launchBrowser();
});
after(async () => browser?.close());

test('a reload offline still draws the day, and the month beside it', async () => {
    // A server of its own: it is stopped below, since the browser's offline switch does not
    // reach a service worker's own fetches.
    const server = await startServer();
    const page = await newPage(browser);
    try {
        await open(page, server.origin, '#/day/2024-06-15?rule=caso');
        const scope = await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.ready;
            const worker = registration.active;
            if (worker.state !== 'activated')
                await new Promise((done) => worker.addEventListener('statechange', () => {
                    if (worker.state === 'activated') done();
                }));
            return registration.scope;
        });
        assert.equal(scope, `${server.origin}/`);
        // Loaded once more under the worker, as a visitor's second visit would be.
        await page.reload();
        await ready(page, 'day');
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true,
            'the worker controls the page after a reload');

        await page.context().setOffline(true);
        await server.close();
        await page.reload();
        await page.waitForFunction(dayDrawn, { date: '2024-06-15', rule: 'caso' });
        const number = await page.getAttribute('main [data-field="number"]', 'data-value');
        assert.match(number, /^([1-9]|1[0-3])$/);

        await page.evaluate(() => { location.hash = '#/month/2024-07?rule=caso'; });
        await page.waitForSelector('main[data-ready="1"] table[data-month="2024-07"]');
        assert.equal(await page.locator('table[data-month="2024-07"] a[data-date]').count(), 31);
        await page.evaluate(() => { location.hash = '#/day/2024-06-16?rule=caso&lang=es'; });
        await page.waitForFunction(() => document.querySelector(
            'main[data-ready="1"] [data-field="date"][data-value="2024-06-16"]') &&
            document.querySelector('select#lang').value === 'es');
        assert.deepEqual(page.errors, []);
    } finally {
        await page.context().close();
        await server.close().catch(() => {});
    }
});
