// What every browser test shares: the built page served from 127.0.0.1 on a port of the
// system's choosing, Debian's Chromium, the command line as the second reading of every figure.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(fileURLToPath(new URL('.', import.meta.url)), '../..');
export const webDir = resolve(process.env.QUELVANDOR_WEB_DIR ?? join(repo, 'build/web'));
export const program = resolve(
    process.env.QUELVANDOR_PROGRAM ?? join(repo, 'build/ci/src/app/quelvandor'));
const chromiumPath = process.env.QUELVANDOR_CHROMIUM ?? '/usr/bin/chromium';

// A ceiling for a slow machine, never a measure: a healthy page is ready in milliseconds.
export const ceiling = 30_000;

// A missing page or tool is a failure with its cause, never a skip: CI must not pass without it.
export function requireTools() {
    if (!existsSync(join(webDir, 'index.html')))
        throw new Error(`no web page at ${webDir}: build it with ` +
            '`cmake --preset web && cmake --build --preset web --target web_page`');
    if (!existsSync(program))
        throw new Error(`no quelvandor program at ${program} (QUELVANDOR_PROGRAM)`);
    if (!existsSync(chromiumPath))
        throw new Error(`no Chromium at ${chromiumPath}: apt-get install chromium`);
}

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.json': 'application/json; charset=utf-8', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png',
    '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.txt': 'text/plain; charset=utf-8',
};

// A plain static server like `python3 -m http.server`: no caching headers of its own, so what
// the page keeps offline is the service worker's doing.
export async function startServer(root = webDir) {
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        let file = normalize(join(root, path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
        if (!existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            'content-type': types[extname(file)] ?? 'application/octet-stream',
        });
        response.end(readFileSync(file));
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return {
        origin,
        close() {
            const closed = new Promise((done) => server.close(done));
            server.closeAllConnections();
            return closed;
        },
    };
}

export async function launchBrowser() {
    let chromium;
    try {
        ({ chromium } = await import('playwright-core'));
    } catch (error) {
        throw new Error('playwright-core is missing: run `npm ci` in tests/web', { cause: error });
    }
    return chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
}

// The page, its browser and its server for one test file; `close` ends all three.
export async function setUp() {
    requireTools();
    const server = await startServer();
    const browser = await launchBrowser();
    return {
        server, browser,
        async close() {
            await browser.close();
            await server.close();
        },
    };
}

export async function newPage(browser, options = {}) {
    const context = await browser.newContext({
        viewport: { width: 1280, height: 800 }, locale: 'en-US', ...options,
    });
    context.setDefaultTimeout(ceiling);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.errors = errors;
    return page;
}

// Loads the page afresh at an address and waits until the view it names is fully drawn (by
// way of a blank page: a change of the hash alone would not load it again).
export async function open(page, origin, hash = '') {
    await page.goto('about:blank');
    await page.goto(`${origin}/${hash}`);
    await ready(page);
}

export async function ready(page, view) {
    const selector = view ? `main[data-view="${view}"][data-ready="1"]` : 'main[data-ready="1"]';
    await page.waitForSelector(selector, { state: 'attached' });
}

// Moves within the page by its address and waits until `drawn` holds for the new view; `drawn`
// runs in the page and names what must differ from the view before (a date, a rule).
export async function go(page, hash, drawn, argument) {
    await page.evaluate((h) => { location.hash = h; }, hash);
    await page.waitForFunction(drawn, argument);
}

// The day view's fields as the page gives them: data-field -> data-value.
export function dayFields(page) {
    return page.evaluate(() => Object.fromEntries(
        [...document.querySelectorAll('main [data-field]')]
            .filter((e) => e.hasAttribute('data-value'))
            .map((e) => [e.dataset.field, e.dataset.value])));
}

// The day view is drawn for this date and rule (select#rule, and input#new-year for a custom
// new year's day).
export function dayDrawn({ date, rule }) {
    const main = document.querySelector('main[data-view="day"][data-ready="1"]');
    if (!main) return false;
    const field = main.querySelector('[data-field="date"]');
    const select = document.querySelector('select#rule');
    if (!field || field.dataset.value !== date || !select) return false;
    if (/^\d\d-\d\d$/.test(rule))
        return select.value === 'custom' && document.querySelector('input#new-year')?.value === rule;
    return select.value === rule;
}

// The command line's reading: `quelvandor ARGS --json`, in the C locale and UTC.
export function quelvandor(...args) {
    const run = spawnSync(program, [...args, '--json'], {
        encoding: 'utf8', env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', TZ: 'UTC' },
    });
    if (run.status !== 0)
        throw new Error(`quelvandor ${args.join(' ')}: status ${run.status}: ${run.stderr}`);
    return JSON.parse(run.stdout);
}

// What the command line says of a date it refuses (its message without the program's name).
export function refusal(args, lang = 'C.UTF-8') {
    const run = spawnSync(program, args, {
        encoding: 'utf8', env: { ...process.env, LANG: lang, LC_ALL: lang, TZ: 'UTC' },
    });
    return run.stderr.trim().replace(/^quelvandor: /, '');
}

// The day fields the page shows, as the command line's JSON of that day gives them.
export function expectedFields(day) {
    if (day.uncounted) return { date: day.date, uncounted: 'true' };
    const text = (v) => (v === null || v === undefined ? '' : String(v));
    return {
        date: day.date,
        number: text(day.number),
        sign: text(day.sign),
        sign_name: day.sign_name,
        sign_meaning: day.sign_meaning,
        solar_month: text(day.solar_month),
        solar_month_name: day.solar_month_name,
        solar_month_day: text(day.solar_month_day),
        year_bearer: day.year_bearer ? `${day.year_bearer.number} ${day.year_bearer.sign_name}` : '',
        week: day.week.sign_name,
        week_ruler: day.week.ruler,
        day_ruler: day.day_ruler,
        ceremony: text(day.ceremony),
    };
}

// The address's query part for a rule: a named one, or a new year's day of one's own.
export function ruleQuery(rule) {
    return `rule=${rule}`;
}

// A small repeatable generator (mulberry32), so a failing date is the same on every run.
export function random(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// `count` dates between two ISO dates, drawn with `next` (a generator above).
export function randomDates(next, count, from = '1940-01-01', to = '2099-12-31') {
    const day = 86_400_000;
    const first = Date.parse(`${from}T00:00:00Z`) / day;
    const last = Date.parse(`${to}T00:00:00Z`) / day;
    return Array.from({ length: count }, () =>
        new Date((first + Math.floor(next() * (last - first + 1))) * day).toISOString().slice(0, 10));
}
