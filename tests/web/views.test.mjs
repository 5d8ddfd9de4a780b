// Each view in each language, the language and the day the page starts with, and the refusal
// of a date that does not exist.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { newPage, open, quelvandor, refusal, setUp } from './harness.mjs';

let world;
before(async () => { world = await setUp(); });
after(async () => world?.close());

// A text of each view that only its language has (the Spanish ones are po/es.po's), and the
// element it stands in.
const views = [
    { view: 'day', hash: '#/day/2024-06-15', within: 'main [data-field="sign_meaning"]',
      en: /grass/, es: /hierba/ },
    { view: 'month', hash: '#/month/2024-06', within: 'main', en: /June/, es: /junio/i },
    { view: 'compare', hash: '#/compare/2024-06-01', within: 'main table[data-compare]',
      en: /Year bearer/, es: /Portador del año/ },
    { view: 'find', hash: '#/find?number=1&sign=13&from=2024-01-01&count=3', within: 'form#find',
      en: /Search backward/, es: /Buscar hacia atrás/ },
];

describe('each view in each language', () => {
    for (const { view, hash, within, en, es } of views) {
        for (const [lang, text, other] of [['en', en, es], ['es', es, en]]) {
            test(`${view} in ${lang}`, async () => {
                const page = await newPage(world.browser);
                await open(page, world.server.origin, `${hash}${hash.includes('?') ? '&' : '?'}lang=${lang}`);
                assert.equal(await page.getAttribute('main', 'data-view'), view);
                assert.equal(await page.inputValue('select#lang'), lang);
                const shown = await page.textContent(within);
                assert.match(shown, text);
                assert.doesNotMatch(shown, other);
                for (const nav of ['day', 'month', 'compare', 'find'])
                    assert.equal(await page.locator(`a[data-nav="${nav}"]`).count() > 0, true, nav);
                assert.deepEqual(await page.$$eval('select#rule option', (o) => o.map((e) => e.value)),
                    ['sahagun', 'duran', 'vaillant', 'caso', 'custom']);
                assert.equal(await page.locator('input#new-year').count(), 1);
                assert.deepEqual(page.errors, []);
                await page.context().close();
            });
        }
    }
});

describe('the language the page starts in', () => {
    const cases = [
        ['es-MX', 'es'], ['es', 'es'], ['es-ES', 'es'], ['en-US', 'en'], ['fr-FR', 'en'],
        ['de-DE', 'en'],
    ];
    for (const [locale, lang] of cases) {
        test(`${locale} opens in ${lang}`, async () => {
            const page = await newPage(world.browser, { locale });
            await open(page, world.server.origin, '#/day/2024-06-15');
            assert.equal(await page.inputValue('select#lang'), lang);
            assert.match(await page.textContent('main [data-field="sign_meaning"]'),
                lang === 'es' ? /hierba/ : /grass/);
            await page.context().close();
        });
    }

    test('lang= in the address wins over the browser language', async () => {
        const page = await newPage(world.browser, { locale: 'es-MX' });
        await open(page, world.server.origin, '#/day/2024-06-15?lang=en');
        assert.equal(await page.inputValue('select#lang'), 'en');
        await page.context().close();
    });
});

describe('the day the page starts on', () => {
    for (const timezoneId of ['America/Mexico_City', 'Pacific/Kiritimati', 'UTC']) {
        test(`today in ${timezoneId}, under the default rule`, async () => {
            const page = await newPage(world.browser, { timezoneId });
            const today = () => new Intl.DateTimeFormat('en-CA', { timeZone: timezoneId })
                .format(new Date());
            const before = today();
            await open(page, world.server.origin, '');
            const date = await page.getAttribute('main [data-field="date"]', 'data-value');
            assert.ok([before, today()].includes(date), `${date} for ${before}`);
            assert.equal(await page.getAttribute('main', 'data-view'), 'day');
            assert.equal(await page.inputValue('select#rule'), 'sahagun');
            const day = quelvandor('day', date);
            if (!day.uncounted)
                assert.equal(await page.getAttribute('main [data-field="number"]', 'data-value'),
                    String(day.number));
            await page.context().close();
        });
    }
});

describe('a date that does not exist', () => {
    const cases = [
        { hash: '#/day/2024-02-30', args: ['day', '2024-02-30'] },
        { hash: '#/day/2023-13-01', args: ['day', '2023-13-01'] },
        { hash: '#/day/1939-12-31', args: ['day', '1939-12-31'] },
        { hash: '#/month/2024-13', args: ['month', '2024-13'] },
    ];
    for (const { hash, args } of cases) {
        for (const [lang, locale] of [['en', 'C.UTF-8'], ['es', 'es_MX.UTF-8']]) {
            test(`${hash} in ${lang}`, async () => {
                const page = await newPage(world.browser);
                await page.goto(`${world.server.origin}/${hash}?lang=${lang}`);
                const alert = page.locator('[role="alert"]');
                await alert.first().waitFor();
                const shown = (await alert.allTextContents()).join(' ');
                // The library's own reason, after the command line's phrase naming the input.
                const message = refusal(args, locale);
                const reason = message.slice(message.indexOf(':') + 1).split(';')[0].trim();
                assert.ok(shown.includes(reason), `"${shown}" should say "${reason}"`);
                await page.context().close();
            });
        }
    }
});

describe('a search refused or finding nothing', () => {
    // What the alert must say: the command line's message past the words that name the input.
    const cases = [
        { hash: '#/find?month=19&month_day=6', args: ['find', '--month', '19', '--month-day', '6'],
          reason: (m) => m.slice(m.lastIndexOf(':') + 1).trim() },
        { hash: '#/find?number=14', args: ['find', '--number', '14'],
          reason: (m) => m.slice(m.lastIndexOf(':') + 1).trim() },
        { hash: '#/find?number=1&sign=13&from=2099-12-20&count=1',
          args: ['find', '--number', '1', '--sign', '13', '--from', '2099-12-20', '--count', '1'],
          reason: (m) => m.slice(m.lastIndexOf(':') + 1).trim() },
    ];
    for (const { hash, args, reason } of cases) {
        for (const [lang, locale] of [['en', 'C.UTF-8'], ['es', 'es_MX.UTF-8']]) {
            test(`${hash} in ${lang}`, async () => {
                const page = await newPage(world.browser);
                await open(page, world.server.origin, `${hash}&lang=${lang}`);
                const shown = (await page.locator('main [role="alert"]').allTextContents()).join(' ');
                const expected = reason(refusal(args, locale));
                assert.ok(shown.includes(expected), `"${shown}" should say "${expected}"`);
                assert.equal(await page.locator('ol#found > li[data-date]').count(), 0);
                await page.context().close();
            });
        }
    }
});
