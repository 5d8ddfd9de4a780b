// The web page's figures: its files' size, the time from navigation to the first day drawn,
// and the time to draw a month, in headless Chromium from a local server.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, requireTools, startServer, webDir } from '../../tests/web/harness.mjs';

const loads = Number(process.argv[2] ?? 21);
const months = Number(process.argv[3] ?? 48);

const files = (dir) => readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
});
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values) => `median ${median(values).toFixed(1)} ms (min ${
    Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)}; ${values.length} runs)`;

// Records, from inside the page, when main first says it is ready: performance.now() counts
// from the navigation's start.
function readyClock() {
    new MutationObserver((_, observer) => {
        if (document.querySelector('main[data-ready="1"]') && !window.firstReady) {
            window.firstReady = performance.now();
            observer.disconnect();
        }
    }).observe(document, { subtree: true, childList: true, attributes: true });
}

requireTools();
const all = files(webDir);
const sizes = all.map((path) => ({ path: relative(webDir, path), bytes: statSync(path).size,
    gzip: gzipSync(readFileSync(path), { level: 9 }).length }));
const total = sizes.reduce((sum, f) => sum + f.bytes, 0);
const totalGzip = sizes.reduce((sum, f) => sum + f.gzip, 0);
console.log(`files: ${sizes.length}, ${total} bytes (${(total / 1024).toFixed(1)} KiB), ` +
    `${totalGzip} bytes gzipped file by file`);
for (const f of sizes.sort((a, b) => b.bytes - a.bytes).slice(0, 6))
    console.log(`  ${f.path}: ${f.bytes} bytes (${f.gzip} gzipped)`);

const server = await startServer();
const browser = await launchBrowser();
const url = `${server.origin}/#/day/2024-06-15`;

// A first visit: a new context each time, so no HTTP cache and no service worker yet.
const cold = [];
for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.addInitScript(readyClock);
    await page.goto(url);
    await page.waitForFunction(() => window.firstReady);
    cold.push(await page.evaluate(() => window.firstReady));
    await context.close();
}
console.log(`first day drawn, first visit: ${spread(cold)}`);

// A later visit: the same context reloaded, its service worker and caches in place.
const context = await browser.newContext();
const page = await context.newPage();
await page.addInitScript(readyClock);
await page.goto(url);
await page.waitForFunction(() => window.firstReady);
await page.evaluate(() => navigator.serviceWorker?.ready);
const warm = [];
for (let i = 0; i < loads; ++i) {
    await page.reload();
    await page.waitForFunction(() => window.firstReady);
    warm.push(await page.evaluate(() => window.firstReady));
}
console.log(`first day drawn, later visit: ${spread(warm)}`);

// A month: from the change of address to the grid drawn and main ready again, one after
// another; and what the page itself reports of its drawing, when it does.
const drawn = [];
for (let i = 0; i < months; ++i) {
    const month = `${2024 + Math.floor(i / 12)}-${String(1 + ((i + 5) % 12)).padStart(2, '0')}`;
    drawn.push(await page.evaluate((month) => new Promise((done) => {
        const start = performance.now();
        const observer = new MutationObserver(() => {
            if (document.querySelector(`main[data-ready="1"] table[data-month="${month}"]`)) {
                observer.disconnect();
                done(performance.now() - start);
            } else if (document.querySelector('main[data-ready="1"] [role="alert"]')) {
                observer.disconnect();
                done(`refused: ${document.querySelector('[role="alert"]').textContent}`);
            }
        });
        observer.observe(document, { subtree: true, childList: true, attributes: true });
        location.hash = `#/month/${month}`;
    }), month));
    if (typeof drawn.at(-1) === 'string') throw new Error(`${month}: ${drawn.at(-1)}`);
}
console.log(`a month drawn, address to grid: ${spread(drawn)}`);
const own = await page.evaluate(() => window.quelvandorTimings ?? null);
if (own) console.log(`the page's own timings: ${JSON.stringify(own)}`);

await browser.close();
await server.close();
