'use strict';
// Touch, mouse and pen as one kind of pointer: events are queued as they come and the program
// takes them once a frame. Positions are fractions of the canvas (0 to 1, y down); the program
// maps them into its letterboxed view.
window.PizzaWeb = window.PizzaWeb || {};

PizzaWeb.pointer = (function () {
    const canvas = document.getElementById('game');
    const DOWN = 0, MOVE = 1, UP = 2;
    const FIELDS = 5;  // kind, device, pointer id, x, y
    const devices = {mouse: 0, pen: 1, touch: 2};
    const queue = [];

    function push(kind, e) {
        const box = canvas.getBoundingClientRect();
        queue.push(kind, devices[e.pointerType] ?? devices.touch, e.pointerId,
                   (e.clientX - box.left) / box.width, (e.clientY - box.top) / box.height);
    }

    canvas.addEventListener('pointerdown', (e) => {
        if (e.pointerType === 'mouse' && e.button !== 0) return;
        e.preventDefault();
        // A drag that leaves the canvas still belongs to it, and its release still arrives.
        try { canvas.setPointerCapture(e.pointerId); } catch (_) { /* the pointer is gone */ }
        PizzaWeb.sound.unlock();
        push(DOWN, e);
    });
    canvas.addEventListener('pointermove', (e) => {
        if (e.pointerType === 'mouse' && e.buttons === 0) return;  // hovering is not a drag
        e.preventDefault();
        push(MOVE, e);
    });
    canvas.addEventListener('pointerup', (e) => {
        e.preventDefault();
        PizzaWeb.sound.unlock();  // some browsers let sound start only on a release
        push(UP, e);
    });
    canvas.addEventListener('pointercancel', (e) => push(UP, e));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // No scrolling, no pinch or double-tap zoom, whatever the browser thinks of touch-action.
    for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'])
        document.addEventListener(type, (e) => e.preventDefault(), {passive: false});

    return {
        // Moves up to `max` events into heap[at...]; returns how many it moved.
        take(heap, at, max) {
            const n = Math.min(max, queue.length / FIELDS);
            for (let i = 0; i < n * FIELDS; i++) heap[at + i] = queue[i];
            queue.splice(0, n * FIELDS);
            return n;
        },
    };
})();
