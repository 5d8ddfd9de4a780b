// The figures the page shows against the command line's --json of the same day, month,
// comparison and search: two front ends of one library must never disagree.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
    dayDrawn, dayFields, expectedFields, go, newPage, open, quelvandor, random, randomDates,
    ruleQuery, setUp,
} from './harness.mjs';

const rules = ['sahagun', 'duran', 'vaillant', 'caso', '05-01'];

let world;
let page;
before(async () => {
    world = await setUp();
    page = await newPage(world.browser);
    await open(page, world.server.origin, '#/day/2024-06-15');
});
after(async () => world?.close());

async function showDay(date, rule) {
    await go(page, `#/day/${date}?${ruleQuery(rule)}`, dayDrawn, { date, rule });
    return dayFields(page);
}

describe('the day view against day --json', () => {
    for (const rule of rules) {
        test(`40 random dates under ${rule}`, async () => {
            const dates = randomDates(random(0x5eed + rules.indexOf(rule)), 40);
            for (const date of dates) {
                const shown = await showDay(date, rule);
                const day = quelvandor('day', date, '--rule', rule);
                assert.deepEqual(pick(shown, expectedFields(day)), expectedFields(day),
                    `${date} under ${rule}`);
            }
        });
    }

    // The days where the count stops or the months run out, and the edges of the range.
    const cases = [
        { date: '1997-02-01', rule: 'sahagun', why: 'the uncounted day' },
        { date: '2026-10-01', rule: 'caso', why: "Caso's Nemontemi" },
        { date: '2026-09-27', rule: 'caso', why: "the first day of Caso's Nemontemi" },
        { date: '2024-02-01', rule: 'sahagun', why: 'the eve of the new year' },
        { date: '2024-02-29', rule: 'duran', why: 'a leap day under another rule' },
        { date: '1940-01-01', rule: 'sahagun', why: 'the first date' },
        { date: '2099-12-31', rule: 'vaillant', why: 'the last date' },
        { date: '1521-08-13', rule: 'caso', why: 'a Julian date under Caso' },
        { date: '-0586-07-15', rule: 'caso', why: 'a year before 1 under Caso' },
    ];
    for (const { date, rule, why } of cases) {
        test(`${why}: ${date} under ${rule}`, async () => {
            const day = quelvandor('day', date, '--rule', rule);
            const shown = await showDay(date, rule);
            assert.deepEqual(pick(shown, expectedFields(day)), expectedFields(day));
        });
    }

    test('the uncounted day shows no count at all', async () => {
        const shown = await showDay('1997-02-01', 'sahagun');
        assert.equal(shown.uncounted, 'true');
        for (const field of ['number', 'sign', 'sign_name', 'solar_month', 'solar_month_day'])
            assert.equal(shown[field], undefined, `${field} on the uncounted day`);
    });

    test('a counted day carries no uncounted mark', async () => {
        const shown = await showDay('1997-02-02', 'sahagun');
        assert.notEqual(shown.uncounted, 'true');
    });

    test('the number is drawn as dots, one a unit in groups of five, hidden from readers',
        async () => {
            for (const date of ['2024-06-15', '2027-09-10', '2024-06-25']) {
                await showDay(date, 'sahagun');
                const { number, number_name: name, sign_name: sign } = quelvandor('day', date);
                const dots = await page.$eval('main [data-field="dots"]', (e) => ({
                    hidden: e.getAttribute('aria-hidden'),
                    text: e.textContent,
                    marks: e.querySelectorAll('*:not(:has(*))').length,
                }));
                assert.equal(dots.hidden, 'true', date);
                // One dot a unit, whether the dots are characters or elements of their own.
                const characters = [...dots.text.replace(/\s/g, '')].length;
                assert.ok(characters === number || dots.marks === number,
                    `${date}: ${number} dots, found ${characters} characters, ${dots.marks} marks`);
                // What a screen reader gets: the number itself, never the dots.
                const reader = await page.locator('main').ariaSnapshot();
                assert.ok(new RegExp(`\\b(${number}|${name})\\s+${sign}\\b`, 'i').test(reader),
                    `${date}: ${number} for a reader in\n${reader}`);
                const glyphs = [...new Set(dots.text.replace(/\s/g, ''))];
                for (const glyph of glyphs)
                    assert.ok(!reader.includes(glyph), `${date}: the dot ${glyph} read aloud`);
            }
        });
});

describe('the month grid against month --json', () => {
    const months = [
        ['2024-06', 'sahagun'], ['1997-02', 'sahagun'], ['2026-09', 'caso'],
        ['2026-10', 'caso'], ['2000-03', 'duran'], ['2024-02', 'vaillant'], ['2031-05', '05-01'],
    ];
    for (const [month, rule] of months) {
        test(`${month} under ${rule}`, async () => {
            await go(page, `#/month/${month}?${ruleQuery(rule)}`, ({ month, rule }) => {
                const table = document.querySelector(
                    `main[data-view="month"][data-ready="1"] table[data-month="${month}"]`);
                const select = document.querySelector('select#rule');
                return table && select && (select.value === rule ||
                    (select.value === 'custom' && document.querySelector('#new-year')?.value === rule));
            }, { month, rule });
            const cells = await page.$$eval('main table[data-month] a[data-date]', (links) =>
                links.map((a) => ({
                    date: a.dataset.date, number: a.dataset.number ?? '', sign: a.dataset.sign ?? '',
                    uncounted: a.dataset.uncounted === 'true', href: a.getAttribute('href'),
                })));
            const { days } = quelvandor('month', month, '--rule', rule);
            assert.deepEqual(cells.map(({ href, ...cell }) => cell), days.map((day) => ({
                date: day.date,
                number: day.uncounted ? '' : String(day.number),
                sign: day.uncounted ? '' : String(day.sign),
                uncounted: day.uncounted,
            })));
            for (const { date, href } of cells)
                assert.match(href, new RegExp(`#/day/${date}(\\?|$)`), `the link of ${date}`);
        });
    }

    test("today's cell is marked as the current date", async () => {
        const today = await page.evaluate(() => {
            const d = new Date();
            const pad = (n) => String(n).padStart(2, '0');
            return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
        });
        await open(page, world.server.origin, `#/month/${today.slice(0, 7)}`);
        const current = await page.$$eval('main [aria-current="date"]', (cells) =>
            cells.map((c) => c.querySelector('a[data-date]')?.dataset.date ?? c.dataset.date));
        assert.deepEqual(current, [today]);
    });
});

describe('the comparison against compare --json', () => {
    const cases = [
        ['2024-06-15', '05-01'], ['1997-02-01', '05-01'], ['2026-10-01', '11-20'],
        ['2024-02-29', '02-20'],
    ];
    for (const [date, custom] of cases) {
        test(`${date} with the custom new year ${custom}`, async () => {
            await open(page, world.server.origin, `#/compare/${date}?rule=${custom}`);
            const rows = await page.$$eval('main table[data-compare] tr[data-rule]', (trs) =>
                trs.map((tr) => ({
                    rule: tr.dataset.rule, number: tr.dataset.number ?? '', sign: tr.dataset.sign ?? '',
                    solar_month: tr.dataset.solarMonth ?? '',
                    solar_month_day: tr.dataset.solarMonthDay ?? '',
                    uncounted: tr.dataset.uncounted === 'true',
                })));
            const { correlations } = quelvandor('compare', date, '--rule', custom);
            const named = ['sahagun', 'duran', 'vaillant', 'caso'];
            const expected = correlations.map((c) => ({
                rule: named.includes(c.rule.name) ? c.rule.name : 'custom',
                number: c.uncounted ? '' : String(c.number),
                sign: c.uncounted ? '' : String(c.sign),
                solar_month: c.uncounted ? '' : String(c.solar_month),
                solar_month_day: c.uncounted ? '' : String(c.solar_month_day),
                uncounted: c.uncounted,
            }));
            assert.deepEqual(rows.filter((r) => expected.some((e) => e.rule === r.rule)), expected);
        });
    }
});

describe('find against find --json', () => {
    const cases = [
        { query: 'number=1&sign=13&from=2024-01-01&count=3',
          args: ['--number', '1', '--sign', '13', '--from', '2024-01-01', '--count', '3'] },
        { query: 'sign=13&previous=1&from=2000-01-01&count=5',
          args: ['--sign', '13', '--previous', '--from', '2000-01-01', '--count', '5'] },
        { query: 'month=19&month_day=5&from=2026-01-01&count=2&rule=caso',
          args: ['--month', '19', '--month-day', '5', '--from', '2026-01-01', '--count', '2',
              '--rule', 'caso'] },
        { query: 'ceremony=1&from=2024-06-15&count=4',
          args: ['--ceremony', '--from', '2024-06-15', '--count', '4'] },
        { query: 'number=13&sign=20&from=2099-01-01&count=5',
          args: ['--number', '13', '--sign', '20', '--from', '2099-01-01', '--count', '5'],
          why: 'the dates run out before the count' },
    ];
    for (const { query, args, why } of cases) {
        test(why ?? query, async () => {
            await open(page, world.server.origin, `#/find?${query}`);
            const found = await page.$$eval('ol#found > li[data-date]', (li) =>
                li.map((e) => e.dataset.date));
            const { dates } = quelvandor('find', ...args);
            assert.deepEqual(found, dates.map((d) => d.date));
        });
    }
});

// The fields of `shown` that `expected` names, so that extra fields of the page pass.
function pick(shown, expected) {
    return Object.fromEntries(Object.keys(expected).map((k) => [k, shown[k]]));
}
