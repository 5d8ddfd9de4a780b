// The phone and desktop layouts measured from element boxes: nothing cut at the viewport's
// edge, no text over other text, no sideways scroll, large text, readable colours, and nothing
// fetched from anywhere but the page's own folder.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { newPage, open, setUp } from './harness.mjs';

let world;
before(async () => { world = await setUp(); });
after(async () => world?.close());

const views = [
    '#/day/2024-06-15', '#/day/1997-02-01', '#/day/2026-10-01?rule=caso', '#/month/2024-06',
    '#/month/1997-02', '#/compare/2024-06-15?rule=05-01',
    '#/find?number=1&sign=13&from=2024-01-01&count=5',
];
const sizes = [
    { name: 'phone', viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true },
    { name: 'desktop', viewport: { width: 1280, height: 800 } },
];

// Runs in the page: what lies outside the viewport's width and which sibling texts overlap.
function boxProblems() {
    const width = document.documentElement.clientWidth;
    // Text for screen readers alone: a box of a pixel or clipped away, as .sr-only does.
    const forReaders = (e) => {
        for (let n = e; n; n = n.parentElement) {
            const box = n.getBoundingClientRect();
            const { clip, clipPath } = getComputedStyle(n);
            if ((box.width <= 1 && box.height <= 1) || /rect\(0(px)?,? 0(px)?,? 0(px)?,? 0(px)?\)/.test(clip) ||
                clipPath.startsWith('inset(50%')) return true;
        }
        return false;
    };
    const visible = (e) => {
        const style = getComputedStyle(e);
        const box = e.getBoundingClientRect();
        return style.visibility !== 'hidden' && style.display !== 'none' && box.width > 0 &&
            box.height > 0 && !forReaders(e);
    };
    const name = (e) => e.tagName.toLowerCase() + (e.id ? `#${e.id}` : '') +
        (e.dataset.field ? `[data-field=${e.dataset.field}]` : '') +
        (e.dataset.date ? `[data-date=${e.dataset.date}]` : '') +
        ` "${(e.textContent ?? '').trim().slice(0, 24)}"`;
    const problems = [];
    const all = [...document.querySelectorAll('main *')].filter(visible);
    for (const e of all) {
        const box = e.getBoundingClientRect();
        if (box.left < -0.5 || box.right > width + 0.5)
            problems.push(`${name(e)} spans ${box.left.toFixed(1)}..${box.right.toFixed(1)} of ${width}`);
    }
    // Text its own box hides: clipped, cut with an ellipsis, or left to a scroll bar.
    for (const e of all) {
        const style = getComputedStyle(e);
        const sideways = style.overflowX !== 'visible' && e.scrollWidth > e.clientWidth + 1;
        const down = !['visible', 'auto', 'scroll'].includes(style.overflowY) &&
            e.scrollHeight > e.clientHeight + 1;
        if ((sideways || down) && (e.textContent ?? '').trim() !== '')
            problems.push(`${name(e)} is cut: ${e.scrollWidth} x ${e.scrollHeight} shown in ` +
                `${e.clientWidth} x ${e.clientHeight} (overflow ${style.overflowX} ${style.overflowY})`);
    }
    const texty = (e) => (e.textContent ?? '').trim() !== '';
    for (const parent of [document.querySelector('main'), ...all]) {
        const children = [...parent.children].filter((e) => visible(e) && texty(e));
        for (let i = 0; i < children.length; ++i)
            for (let j = i + 1; j < children.length; ++j) {
                const a = children[i].getBoundingClientRect();
                const b = children[j].getBoundingClientRect();
                const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
                const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
                if (across > 1 && down > 1)
                    problems.push(`${name(children[i])} overlaps ${name(children[j])}`);
            }
    }
    const root = document.documentElement;
    if (root.scrollWidth > root.clientWidth)
        problems.push(`the page scrolls sideways: ${root.scrollWidth} > ${root.clientWidth}`);
    return problems;
}

describe('nothing cut or overlapping', () => {
    for (const { name, ...options } of sizes) {
        test(`at ${name} size, ${options.viewport.width} x ${options.viewport.height}`, async () => {
            const page = await newPage(world.browser, options);
            const found = [];
            for (const lang of ['en', 'es'])
                for (const hash of views) {
                    await open(page, world.server.origin,
                        `${hash}${hash.includes('?') ? '&' : '?'}lang=${lang}`);
                    for (const problem of await page.evaluate(boxProblems))
                        found.push(`${hash} ${lang}: ${problem}`);
                }
            assert.deepEqual(found, []);
            await page.context().close();
        });
    }

    test('text at twice the size still fits the desktop width', async () => {
        const page = await newPage(world.browser);
        const found = [];
        for (const hash of views) {
            await open(page, world.server.origin, hash);
            await page.addStyleTag({ content: 'html { font-size: 200% !important; }' });
            const sizes = await page.evaluate(() => ({
                root: getComputedStyle(document.documentElement).fontSize,
                scroll: document.documentElement.scrollWidth,
                client: document.documentElement.clientWidth,
            }));
            assert.equal(sizes.root, '32px', 'the larger text took');
            if (sizes.scroll > sizes.client)
                found.push(`${hash}: scrolls sideways, ${sizes.scroll} > ${sizes.client}`);
        }
        assert.deepEqual(found, []);
        await page.context().close();
    });
});

// Runs in the page: each text's colour against the background behind it, composed through
// the ancestors' backgrounds onto white; colours read through a canvas, whatever their syntax.
function lowContrast() {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 1;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const rgba = (colour) => {
        context.clearRect(0, 0, 1, 1);
        context.fillStyle = '#000';
        context.fillStyle = colour;
        context.fillRect(0, 0, 1, 1);
        const [r, g, b, a] = context.getImageData(0, 0, 1, 1).data;
        return [r, g, b, a / 255];
    };
    const over = ([r, g, b, a], [R, G, B]) =>
        [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a)];
    const background = (e) => {
        const layers = [];
        for (let n = e; n; n = n.parentElement) layers.push(rgba(getComputedStyle(n).backgroundColor));
        return layers.reverse().reduce((under, layer) => over(layer, under), [255, 255, 255]);
    };
    const luminance = (rgb) => {
        const [r, g, b] = rgb.map((v) => {
            const c = v / 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const found = [];
    for (const e of document.querySelectorAll('body *')) {
        const own = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== '');
        const style = getComputedStyle(e);
        if (!own || style.visibility === 'hidden' || style.display === 'none' ||
            e.closest('.sr-only, [aria-hidden="true"]') || e.getClientRects().length === 0) continue;
        const back = background(e);
        const text = over(rgba(style.color), back);
        const [light, dark] = [luminance(text), luminance(back)].sort((a, b) => b - a);
        const ratio = (light + 0.05) / (dark + 0.05);
        if (ratio < 4.5)
            found.push(`${e.tagName.toLowerCase()} "${e.textContent.trim().slice(0, 24)}" ` +
                `${style.color} on ${back.map(Math.round)}: ${ratio.toFixed(2)}`);
    }
    return found;
}

describe('colours', () => {
    for (const scheme of ['light', 'dark']) {
        test(`text stands out from its background, ${scheme} scheme`, async () => {
            const page = await newPage(world.browser, { colorScheme: scheme });
            const found = [];
            for (const hash of views) {
                await open(page, world.server.origin, hash);
                for (const problem of await page.evaluate(lowContrast))
                    found.push(`${hash}: ${problem}`);
            }
            assert.deepEqual(found, []);
            await page.context().close();
        });
    }
});

test('nothing is requested from another origin', async () => {
    const page = await newPage(world.browser);
    const elsewhere = [];
    page.context().on('request', (request) => {
        const url = request.url();
        if (!/^(data|blob|about):/.test(url) && !url.startsWith(`${world.server.origin}/`))
            elsewhere.push(url);
    });
    for (const hash of views) await open(page, world.server.origin, hash);
    assert.deepEqual(elsewhere, []);
    await page.context().close();
});

// The checks above see faults when there are some: a planted one must be found.
test('the checks find a planted fault', async () => {
    const page = await newPage(world.browser, { viewport: { width: 360, height: 740 } });
    await open(page, world.server.origin, '#/day/2024-06-15');
    await page.evaluate(() => {
        const main = document.querySelector('main');
        const wide = Object.assign(document.createElement('p'), { textContent: 'wide' });
        wide.style.cssText = 'width: 500px; margin: 0';
        const faint = Object.assign(document.createElement('p'), { textContent: 'faint' });
        faint.style.cssText = 'color: #bbb; background: #fff; margin: 0';
        const over = Object.assign(document.createElement('p'), { textContent: 'over' });
        over.style.cssText = 'margin: -1.2em 0 0 0';
        const cut = Object.assign(document.createElement('p'), { textContent: 'cut text here' });
        cut.style.cssText = 'width: 3em; overflow: hidden; white-space: nowrap; margin: 0';
        main.append(wide, faint, over, cut);
    });
    const boxes = await page.evaluate(boxProblems);
    assert.ok(boxes.some((p) => p.startsWith('p "wide" spans')), boxes.join('\n'));
    assert.ok(boxes.some((p) => /p "faint" overlaps p "over"/.test(p)), boxes.join('\n'));
    assert.ok(boxes.some((p) => p.startsWith('the page scrolls sideways')), boxes.join('\n'));
    assert.ok(boxes.some((p) => p.startsWith('p "cut text here" is cut')), boxes.join('\n'));
    const colours = await page.evaluate(lowContrast);
    assert.ok(colours.some((p) => p.startsWith('p "faint"')), colours.join('\n'));
    await page.context().close();
});
