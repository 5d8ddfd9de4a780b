// Addresses: a deep link opens its view, every move writes the address, Back goes back; the
// keyboard reaches every control and steps the days.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { dayDrawn, newPage, open, ready, setUp } from './harness.mjs';

let world;
before(async () => { world = await setUp(); });
after(async () => world?.close());

async function fresh(hash, options) {
    const page = await newPage(world.browser, options);
    await open(page, world.server.origin, hash);
    return page;
}

const hashOf = (page) => page.evaluate(() => location.hash);
const shownDate = (page) => page.getAttribute('main [data-field="date"]', 'data-value');

describe('deep links', () => {
    const links = [
        { hash: '#/day/2024-06-15', view: 'day', check: 'main [data-field="date"][data-value="2024-06-15"]' },
        { hash: '#/day/2024-06-15?rule=caso&lang=es', view: 'day',
          check: 'main [data-field="date"][data-value="2024-06-15"]', rule: 'caso', lang: 'es' },
        { hash: '#/day/2024-06-15?rule=05-01', view: 'day',
          check: 'main [data-field="date"][data-value="2024-06-15"]', rule: 'custom', newYear: '05-01' },
        { hash: '#/day/-0586-07-15?rule=caso', view: 'day',
          check: 'main [data-field="date"][data-value="-0586-07-15"]', rule: 'caso' },
        { hash: '#/month/1997-02', view: 'month', check: 'table[data-month="1997-02"]' },
        { hash: '#/month/2026-10?rule=duran', view: 'month', check: 'table[data-month="2026-10"]',
          rule: 'duran' },
        { hash: '#/compare/2024-06-15', view: 'compare', check: 'table[data-compare] tr[data-rule="caso"]' },
        { hash: '#/find?sign=13&count=2&from=2024-01-01', view: 'find', check: 'ol#found > li[data-date]' },
    ];
    for (const { hash, view, check, rule = 'sahagun', lang = 'en', newYear } of links) {
        test(hash, async () => {
            const page = await fresh(hash);
            assert.equal(await page.getAttribute('main', 'data-view'), view);
            assert.ok(await page.locator(check).count() > 0, check);
            assert.equal(await page.inputValue('select#rule'), rule);
            assert.equal(await page.inputValue('select#lang'), lang);
            if (newYear) assert.equal(await page.inputValue('input#new-year'), newYear);
            await page.context().close();
        });
    }
});

describe('moving writes the address and Back returns', () => {
    test('the day steps forward and back, Back undoes each step', async () => {
        const page = await fresh('#/day/2024-02-28?rule=duran');
        const steps = [['1', '2024-02-29'], ['1', '2024-03-01'], ['-1', '2024-02-29']];
        for (const [step, date] of steps) {
            await page.click(`button[data-step="${step}"]`);
            await page.waitForFunction(dayDrawn, { date, rule: 'duran' });
            assert.match(await hashOf(page), new RegExp(`^#/day/${date}\\?(.*&)?rule=duran`));
        }
        for (const date of ['2024-03-01', '2024-02-29', '2024-02-28']) {
            await page.goBack();
            await page.waitForFunction(dayDrawn, { date, rule: 'duran' });
            assert.match(await hashOf(page), new RegExp(`^#/day/${date}`));
        }
        await page.context().close();
    });

    test('the month steps across the year and Back returns', async () => {
        const page = await fresh('#/month/2024-12');
        await page.click('button[data-step="1"]');
        await page.waitForSelector('main[data-ready="1"] table[data-month="2025-01"]');
        assert.match(await hashOf(page), /^#\/month\/2025-01/);
        await page.goBack();
        await page.waitForSelector('main[data-ready="1"] table[data-month="2024-12"]');
        assert.match(await hashOf(page), /^#\/month\/2024-12/);
        await page.context().close();
    });

    test('a day of the month opens its day view, Back returns to the month', async () => {
        const page = await fresh('#/month/2024-06?rule=vaillant');
        await page.click('a[data-date="2024-06-15"]');
        await page.waitForFunction(dayDrawn, { date: '2024-06-15', rule: 'vaillant' });
        await page.goBack();
        await page.waitForSelector('main[data-ready="1"] table[data-month="2024-06"]');
        await page.context().close();
    });

    test('choosing a language and a rule writes them into the address', async () => {
        const page = await fresh('#/day/2024-06-15?lang=en');
        await page.selectOption('select#lang', 'es');
        await page.waitForFunction(() => location.hash.includes('lang=es') &&
            document.querySelector('main[data-ready="1"]'));
        assert.match(await page.textContent('main [data-field="sign_meaning"]'), /hierba/);
        await page.selectOption('select#rule', 'caso');
        await page.waitForFunction(dayDrawn, { date: '2024-06-15', rule: 'caso' });
        assert.match(await hashOf(page), /rule=caso/);
        assert.match(await hashOf(page), /lang=es/);
        await page.goBack();
        await page.waitForFunction(dayDrawn, { date: '2024-06-15', rule: 'sahagun' });
        await page.goBack();
        await page.waitForFunction(() => location.hash.includes('lang=en') &&
            document.querySelector('main[data-ready="1"]'));
        assert.match(await page.textContent('main [data-field="sign_meaning"]'), /grass/);
        await page.context().close();
    });

    test('a custom new year read from its field', async () => {
        const page = await fresh('#/day/2024-06-15');
        await page.selectOption('select#rule', 'custom');
        await page.fill('input#new-year', '05-01');
        await page.press('input#new-year', 'Enter');
        await page.waitForFunction(dayDrawn, { date: '2024-06-15', rule: '05-01' });
        assert.match(await hashOf(page), /rule=05-01/);
        await page.context().close();
    });

    test('the navigation links open each view and keep the rule', async () => {
        const page = await fresh('#/day/2024-06-15?rule=vaillant');
        for (const view of ['month', 'compare', 'find', 'day']) {
            await page.click(`a[data-nav="${view}"]`);
            await ready(page, view);
            assert.match(await hashOf(page), new RegExp(`^#/${view}`));
            assert.equal(await page.inputValue('select#rule'), 'vaillant');
        }
        await page.context().close();
    });
});

describe('the keyboard', () => {
    test('Tab reaches every control', async () => {
        const page = await fresh('#/day/2024-06-15');
        const wanted = ['select#rule', 'select#lang', 'button[data-step="-1"]',
            'button[data-step="1"]', 'a[data-nav="day"]', 'a[data-nav="month"]',
            'a[data-nav="compare"]', 'a[data-nav="find"]'];
        const reached = new Set();
        for (let i = 0; i < 60 && reached.size < wanted.length; ++i) {
            await page.keyboard.press('Tab');
            for (const selector of await page.evaluate((list) =>
                list.filter((s) => document.activeElement?.matches(s)), wanted))
                reached.add(selector);
        }
        assert.deepEqual(wanted.filter((s) => !reached.has(s)), []);
        await page.context().close();
    });

    test('ArrowRight and ArrowLeft step a day, across a month and a year', async () => {
        const page = await fresh('#/day/2024-12-31');
        await page.locator('main').click({ position: { x: 1, y: 1 } });
        const keys = [['ArrowRight', '2025-01-01'], ['ArrowRight', '2025-01-02'],
            ['ArrowLeft', '2025-01-01'], ['ArrowLeft', '2024-12-31'], ['ArrowLeft', '2024-12-30']];
        for (const [key, date] of keys) {
            await page.evaluate(() => document.activeElement?.blur());
            await page.keyboard.press(key);
            await page.waitForFunction(dayDrawn, { date, rule: 'sahagun' });
            assert.match(await hashOf(page), new RegExp(`^#/day/${date}`));
        }
        await page.context().close();
    });

    test('ArrowRight and ArrowLeft step a month on the month view', async () => {
        const page = await fresh('#/month/2024-12');
        for (const [key, month] of [['ArrowRight', '2025-01'], ['ArrowLeft', '2024-12'],
            ['ArrowLeft', '2024-11']]) {
            await page.evaluate(() => document.activeElement?.blur());
            await page.keyboard.press(key);
            await page.waitForSelector(`main[data-ready="1"] table[data-month="${month}"]`);
            assert.match(await hashOf(page), new RegExp(`^#/month/${month}`));
        }
        await page.context().close();
    });

    test('the arrows move the caret, not the day, in a text field', async () => {
        const page = await fresh('#/day/2024-06-15?rule=05-01');
        await page.focus('input#new-year');
        await page.keyboard.press('ArrowLeft');
        await page.keyboard.press('ArrowRight');
        // A step would have been drawn by the time a round trip through the page comes back.
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
        assert.equal(await shownDate(page), '2024-06-15');
        assert.match(await hashOf(page), /^#\/day\/2024-06-15/);
        await page.context().close();
    });

    test('a sideways swipe steps a day, the other way steps back', async () => {
        const page = await fresh('#/day/2024-06-15',
            { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
        const cdp = await page.context().newCDPSession(page);
        const box = await page.locator('main').boundingBox();
        const y = box.y + Math.min(box.height / 2, 300);
        const swipe = async (from, to) => {
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from, y }] });
            for (let i = 1; i <= 8; ++i)
                await cdp.send('Input.dispatchTouchEvent',
                    { type: 'touchMove', touchPoints: [{ x: from + ((to - from) * i) / 8, y }] });
            await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        };
        const shownAfter = async (from, to, previous) => {
            await swipe(from, to);
            await page.waitForFunction((previous) => {
                const main = document.querySelector('main[data-view="day"][data-ready="1"]');
                const date = main?.querySelector('[data-field="date"]')?.dataset.value;
                return date && date !== previous;
            }, previous);
            return shownDate(page);
        };
        const leftwards = await shownAfter(300, 60, '2024-06-15');
        assert.ok(['2024-06-14', '2024-06-16'].includes(leftwards), leftwards);
        const back = await shownAfter(60, 300, leftwards);
        assert.equal(back, '2024-06-15', 'the other way undoes the step');
        await page.context().close();
    });
});
