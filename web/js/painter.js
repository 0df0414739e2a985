'use strict';
// Draws the program's draw list on the canvas, item by item as the program calls. Positions
// come in view pixels with the origin at the lower left and y up; the view is the letterboxed
// part of the canvas. Sprites are SVG pictures drawn by the browser, rasterised at the size
// they are drawn so they stay crisp, and kept while that size stays about the same. The first
// scene's pictures are read from their own files from the start (readEarly, with the list of
// js/first-pictures.js), the others from the program's data package when it first draws them.
window.PizzaWeb = window.PizzaWeb || {};

PizzaWeb.painter = (function() {
    const canvas = document.getElementById('game');
    const screen = canvas.getContext('2d', {alpha: false});
    const FONT = '"DejaVu Sans", Verdana, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif';
    const LINE_HEIGHT = 1.17;  // of the font size, as the desktop's font spaces its lines
    const REUSE_RATIO = 1.15;  // a raster serves sizes up to 15 % away from its own
    const MAX_SIDE = 4096;
    const KEEP_FRAMES = 180;  // rasters not drawn for this long are let go
    const TINTS_PER_RASTER = 4;

    const images = [];  // by the program's id: {img, ready, failed, rasters, part (in a sheet)}
    const early = new Map();  // picture path -> entry, read before the program asks

    // Read and laid out: the browser says so at once (`complete`), its load event comes a task
    // later, after a frame that would otherwise go without the picture.
    function ready(entry) {
        if (!entry.ready && !entry.failed && entry.img.complete && entry.img.naturalWidth > 0)
            entry.ready = true;
        return entry.ready;
    }

    function entryFor(src, onFail) {
        const entry = {img: new Image(), ready: false, failed: false, rasters: []};
        entry.img.onload = () => {
            entry.ready = true;
        };
        entry.img.onerror = () => {
            entry.failed = true;
            onFail();
        };
        entry.img.src = src;
        return entry;
    }

    const view = {x: 0, y: 0, w: 0, h: 0};
    const layer = document.createElement('canvas');  // a masked group is drawn here first
    const layerCtx = layer.getContext('2d');
    const wraps = new Map();  // laid-out lines of texts by text, size and width
    let target = screen;
    let region = null;
    let frame = 0;
    let whole = true;

    const css = (r, g, b, a = 1) =>
        `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;
    const ratio = (a, b) => (a > b ? a / b : b / a);
    const side = (n) => Math.max(1, Math.min(MAX_SIDE, Math.ceil(n)));

    // The turned, mirrored frame a quad is drawn in, centred on the quad.
    function place(ctx, cx, cy, rot, flipX, flipY) {
        const t = -rot * Math.PI / 180;  // counterclockwise with y up is clockwise here
        const c = Math.cos(t), s = Math.sin(t);
        const sx = flipX ? -1 : 1, sy = flipY ? -1 : 1;
        ctx.setTransform(c * sx, s * sx, -s * sy, c * sy, view.x + cx, view.y + view.h - cy);
    }

    function raster(entry, w, h) {
        for (const r of entry.rasters) {
            if (ratio(r.w, w) <= REUSE_RATIO && ratio(r.h, h) <= REUSE_RATIO) {
                r.used = frame;
                return r;
            }
        }
        const c = document.createElement('canvas');
        c.width = side(w);
        c.height = side(h);
        const ctx = c.getContext('2d');
        if (entry.part) ctx.drawImage(entry.img, ...entry.part, 0, 0, c.width, c.height);
        else ctx.drawImage(entry.img, 0, 0, c.width, c.height);
        const r = {canvas: c, w, h, used: frame, tints: new Map()};
        entry.rasters.push(r);
        return r;
    }

    // The raster multiplied by a colour, its alpha kept: what the desktop's colour mod does.
    function tinted(r, red, green, blue) {
        if (red >= 0.999 && green >= 0.999 && blue >= 0.999) return r.canvas;
        const key = css(red, green, blue);
        let c = r.tints.get(key);
        if (!c) {
            c = document.createElement('canvas');
            c.width = r.canvas.width;
            c.height = r.canvas.height;
            const t = c.getContext('2d');
            t.drawImage(r.canvas, 0, 0);
            t.globalCompositeOperation = 'multiply';
            t.fillStyle = key;
            t.fillRect(0, 0, c.width, c.height);
            t.globalCompositeOperation = 'destination-in';
            t.drawImage(r.canvas, 0, 0);
            if (r.tints.size >= TINTS_PER_RASTER) r.tints.delete(r.tints.keys().next().value);
            r.tints.set(key, c);
        }
        return c;
    }

    // Draws part of a picture over the quad. The program has cut both to what the view shows:
    // the quad is that part's, `fullW` x `fullH` the whole picture's drawn size (which raster
    // serves it), and `u`, `v`, `uw`, `vh` the part of the picture (fractions, from its top
    // left): its left part when only some of it is filled in, less when it reaches past the view.
    function picture(
        ctx, id, cx, cy, w, h, rot, flipX, flipY, r, g, b, a, fullW, fullH, u, v, uw, vh) {
        const entry = images[id];
        if (!entry || entry.failed || fullW < 0.5 || fullH < 0.5 || !(w > 0 && h > 0)) return;
        if (!ready(entry)) {
            whole = false;
            return;
        }
        const src = tinted(raster(entry, fullW, fullH), r, g, b);
        place(ctx, cx, cy, rot, flipX, flipY);
        ctx.globalAlpha = a;
        if (u === 0 && v === 0 && uw >= 1 && vh >= 1) {
            ctx.drawImage(src, -w / 2, -h / 2, w, h);
        } else {
            const sw = Math.max(1, src.width * uw), sh = Math.max(1, src.height * vh);
            ctx.drawImage(src, src.width * u, src.height * v, sw, sh, -w / 2, -h / 2, w, h);
        }
    }

    function lines(text, px, width) {
        const key = `${px}|${width}|${text}`;
        let out = wraps.get(key);
        if (out) return out;
        out = [];
        for (const paragraph of text.split('\n')) {
            let line = '';
            for (const word of paragraph.split(' ')) {
                const next = line ? line + ' ' + word : word;
                if (line && width > 0 && target.measureText(next).width > width) {
                    out.push(line);
                    line = word;
                } else {
                    line = next;
                }
            }
            out.push(line);
        }
        if (wraps.size > 500) wraps.clear();
        wraps.set(key, out);
        return out;
    }

    function forgetUnused() {
        for (const entry of images) {
            if (entry) entry.rasters = entry.rasters.filter((r) => frame - r.used <= KEEP_FRAMES);
        }
    }

    return {
        view,
        frames: () => frame,  // how many frames have been drawn (tests see the game stop)

        // Starts reading the first scene's pictures, all in one sheet: `parts` gives each
        // picture's place in it (js/first-pictures.js calls this as the page opens). If the
        // sheet cannot be read the program hands the pictures over itself; one that fails after
        // the program took it stays blank, as a picture whose SVG the browser cannot read does.
        readEarly({file, parts}) {
            const sheet = entryFor(file, () => {
                console.warn(`cannot read the first pictures' sheet ${file}`);
                for (const path of Object.keys(parts)) early.get(path).failed = true;
            });
            for (const [path, part] of Object.entries(parts)) {
                if (!early.has(path)) early.set(path, {img: sheet.img, part, ready: false, failed: false, rasters: []});
            }
        },

        // Keeps the backing store at the canvas's CSS size times the device pixel ratio.
        sync() {
            const dpr = window.devicePixelRatio || 1;
            const box = canvas.getBoundingClientRect();
            const w = Math.max(1, Math.round(box.width * dpr));
            const h = Math.max(1, Math.round(box.height * dpr));
            if (canvas.width !== w || canvas.height !== h) {
                canvas.width = w;
                canvas.height = h;
            }
            return [w, h];
        },

        // The program's picture `id` is the one at `path` read as the page opened, if it was
        // among those and could be read: true. Else the program hands its SVG text over.
        useReadImage(id, path) {
            const read = early.get(path);
            if (!read || read.failed) return false;
            images[id] = read;
            return true;
        },

        defineImage(id, svg) {
            const url = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
            images[id] = entryFor(url, () => {
                console.warn(`cannot draw picture ${id}: the browser could not read its SVG`);
            });
        },

        beginFrame(x, y, w, h, r, g, b) {
            Object.assign(view, {x, y, w, h});
            // The first frame drawn, whole or not (for the start-up's timings).
            if (frame === 0) window.pizzaStartup.firstDraw = performance.now();
            frame++;
            whole = true;
            target = screen;
            screen.setTransform(1, 0, 0, 1, 0, 0);
            screen.globalAlpha = 1;
            screen.globalCompositeOperation = 'source-over';
            // The letterbox bars, if any: a whole-canvas fill costs a phone at 3x a few ms a frame.
            if (x > 0 || y > 0 || w < canvas.width || h < canvas.height) {
                screen.fillStyle = '#000';
                screen.fillRect(0, 0, canvas.width, canvas.height);
            }
            screen.fillStyle = css(r, g, b);
            screen.fillRect(x, y, w, h);
            // Nothing drawn spills onto the letterbox bars.
            screen.save();
            screen.beginPath();
            screen.rect(x, y, w, h);
            screen.clip();
        },

        sprite(id, cx, cy, w, h, rot, flipX, flipY, r, g, b, a, fullW, fullH, u, v, uw, vh) {
            picture(
                target, id, cx, cy, w, h, rot, flipX, flipY, r, g, b, a, fullW, fullH, u, v, uw,
                vh);
        },

        text(text, cx, cy, w, h, px, align, r, g, b, a) {
            target.setTransform(1, 0, 0, 1, 0, 0);
            target.globalAlpha = a;
            target.fillStyle = css(r, g, b);
            target.font = `${px}px ${FONT}`;
            target.textBaseline = 'middle';
            target.textAlign = ['left', 'center', 'right'][align];
            const laid = lines(text, px, w);
            const step = px * LINE_HEIGHT;
            const top = view.y + view.h - cy - (laid.length * step) / 2;
            const left = view.x + cx - w / 2;
            const x = align === 0 ? left : align === 2 ? left + w : view.x + cx;
            laid.forEach((line, i) => target.fillText(line, x, top + step * (i + 0.5)));
        },

        fill(cx, cy, w, h, rot, r, g, b, a) {
            place(target, cx, cy, rot, false, false);
            target.globalAlpha = 1;
            target.fillStyle = css(r, g, b, a);
            target.fillRect(-w / 2, -h / 2, w, h);
        },

        // A masked group: drawn into the layer over `region` (view pixels, y down), then cut
        // by the mask's picture (its alpha: inside keeps what is under it, outside the rest)
        // and laid over the frame.
        beginLayer(x, y, w, h) {
            if (layer.width !== canvas.width || layer.height !== canvas.height) {
                layer.width = canvas.width;
                layer.height = canvas.height;
            }
            region = {x: view.x + x, y: view.y + y, w, h};
            layerCtx.setTransform(1, 0, 0, 1, 0, 0);
            layerCtx.clearRect(region.x, region.y, w, h);
            layerCtx.save();
            layerCtx.beginPath();
            layerCtx.rect(region.x, region.y, w, h);
            layerCtx.clip();
            target = layerCtx;
        },

        endLayer(id, cx, cy, w, h, rot, flipX, flipY, inside, fullW, fullH, u, v, uw, vh) {
            const entry = images[id];
            layerCtx.globalCompositeOperation = inside ? 'destination-in' : 'destination-out';
            if (entry && ready(entry) && !(w > 0 && h > 0)) {
                // The mask lies wholly outside the view: inside it nothing shows.
                layerCtx.setTransform(1, 0, 0, 1, 0, 0);
                if (inside) layerCtx.clearRect(0, 0, layer.width, layer.height);
            } else if (entry && ready(entry)) {
                picture(
                    layerCtx, id, cx, cy, w, h, rot, flipX, flipY, 1, 1, 1, 1, fullW, fullH, u, v,
                    uw, vh);
            } else {
                if (entry && !entry.failed) whole = false;
                // No mask picture: inside shows nothing, outside everything.
                if (inside) layerCtx.clearRect(0, 0, layer.width, layer.height);
            }
            layerCtx.restore();
            layerCtx.globalCompositeOperation = 'source-over';
            layerCtx.globalAlpha = 1;
            target = screen;
            screen.setTransform(1, 0, 0, 1, 0, 0);
            screen.globalAlpha = 1;
            const {x, y, w: rw, h: rh} = region;
            screen.drawImage(layer, x, y, rw, rh, x, y, rw, rh);
        },

        // True when every picture of the frame was ready to draw.
        endFrame() {
            screen.restore();
            screen.setTransform(1, 0, 0, 1, 0, 0);
            if (frame % 60 === 0) forgetUnused();
            return whole;
        },
    };
})();
