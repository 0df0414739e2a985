#include "backends/web/WebPointer.h"

#include <emscripten.h>

#include "engine/Engine.h"

// Moves up to `max` queued events into `out`, five numbers each (kind, device, pointer id, x
// and y as fractions of the canvas, y down), and returns how many it moved.
// clang-format off
EM_JS(int, pw_js_pointer_take, (float* out, int max), {
    return PizzaWeb.pointer.take(HEAPF32, out >> 2, max);
});
// clang-format on

namespace pw::web {

namespace {

enum EventKind { Down = 0, Move = 1, Up = 2 };
constexpr int kBatch = 64;
constexpr int kFields = 5;

}  // namespace

WebPointer::WebPointer(Engine& engine) : engine_(engine), tracker_(engine) {}

WebPointer::~WebPointer() = default;

void WebPointer::poll(const Letterbox& box) {
    float events[kBatch * kFields];
    int n = 0;
    do {
        n = pw_js_pointer_take(events, kBatch);
        for (int i = 0; i < n; ++i) deliver(events + i * kFields, box);
    } while (n == kBatch);
}

void WebPointer::deliver(const float* e, const Letterbox& box) {
    const FingerId id{int64_t(e[1]), int64_t(e[2])};
    switch (int(e[0])) {
        case Down:
            tracker_.fingerDown(id, e[3], e[4], box, engine_.multiTouch());
            break;
        case Move:
            tracker_.fingerMotion(id, e[3], e[4], box);
            break;
        default:
            tracker_.fingerUp(id, e[3], e[4], box);
            break;
    }
}

void WebPointer::cancel() { tracker_.cancel(); }

}  // namespace pw::web
