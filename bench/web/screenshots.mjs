// The day and month views at phone and desktop size, for the README.
import { fileURLToPath } from 'node:url';
import { launchBrowser, open, requireTools, startServer } from '../../tests/web/harness.mjs';

const doc = fileURLToPath(new URL('../../doc/', import.meta.url));
const sizes = {
    phone: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    desktop: { viewport: { width: 1280, height: 800 } },
};
// A day of twelve dots, and its month; the clock held so no cell is today's.
const views = { day: '#/day/2027-09-21', month: '#/month/2027-09' };

requireTools();
const server = await startServer();
const browser = await launchBrowser();
for (const [size, options] of Object.entries(sizes)) {
    const context = await browser.newContext({ ...options, locale: 'en-US', colorScheme: 'light',
        serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.clock.setFixedTime(new Date('2026-12-25T12:00:00Z'));
    for (const [view, hash] of Object.entries(views)) {
        await open(page, server.origin, hash);
        const path = `${doc}web-${view}-${size}.png`;
        await page.screenshot({ path, fullPage: size === 'phone', animations: 'disabled' });
        console.log(path);
    }
    await context.close();
}
await browser.close();
await server.close();
