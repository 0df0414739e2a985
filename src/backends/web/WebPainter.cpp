#include "backends/web/WebPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "backends/common/ViewClip.h"

// Positions are view pixels with the origin at the lower left, y up, as the draw list has
// them; painter.js turns them into canvas coordinates.
// clang-format off
EM_JS(void, pw_js_canvas_sync, (int* size), {
    const s = PizzaWeb.painter.sync();
    HEAP32[size >> 2] = s[0];
    HEAP32[(size >> 2) + 1] = s[1];
});
EM_JS(int, pw_js_use_read_image, (int id, const char* path), {
    return PizzaWeb.painter.useReadImage(id, UTF8ToString(path)) ? 1 : 0;
});
EM_JS(void, pw_js_define_image, (int id, const char* svg, int bytes), {
    PizzaWeb.painter.defineImage(id, UTF8ToString(svg, bytes));
});
EM_JS(void, pw_js_begin_frame, (int x, int y, int w, int h, float r, float g, float b), {
    PizzaWeb.painter.beginFrame(x, y, w, h, r, g, b);
});
EM_JS(void, pw_js_sprite, (int id, const float* at, int flipX, int flipY, float r, float g,
                           float b, float a), {
    const v = HEAPF32.subarray(at >> 2, (at >> 2) + 11);
    PizzaWeb.painter.sprite(id, v[0], v[1], v[2], v[3], v[4], !!flipX, !!flipY, r, g, b, a,
                            v[5], v[6], v[7], v[8], v[9], v[10]);
});
EM_JS(void, pw_js_text, (const char* text, float cx, float cy, float w, float h, float px,
                         int align, float r, float g, float b, float a), {
    PizzaWeb.painter.text(UTF8ToString(text), cx, cy, w, h, px, align, r, g, b, a);
});
EM_JS(void, pw_js_fill, (float cx, float cy, float w, float h, float rot, float r, float g,
                         float b, float a), {
    PizzaWeb.painter.fill(cx, cy, w, h, rot, r, g, b, a);
});
EM_JS(void, pw_js_begin_layer, (int x, int y, int w, int h), {
    PizzaWeb.painter.beginLayer(x, y, w, h);
});
EM_JS(void, pw_js_end_layer, (int id, const float* at, int flipX, int flipY, int inside), {
    const v = HEAPF32.subarray(at >> 2, (at >> 2) + 11);
    PizzaWeb.painter.endLayer(id, v[0], v[1], v[2], v[3], v[4], !!flipX, !!flipY, !!inside,
                              v[5], v[6], v[7], v[8], v[9], v[10]);
});
EM_JS(int, pw_js_end_frame, (void), { return PizzaWeb.painter.endFrame() ? 1 : 0; });
// clang-format on

namespace pw::web {

namespace {

// These numbers are an agreement with the page's text function: 0 left, 1 centre, 2 right. Change
// both sides together.
int alignCode(HAlign a) {
    switch (a) {
        case HAlign::Left:
            return 0;
        case HAlign::Right:
            return 2;
        case HAlign::Center:
            break;
    }
    return 1;
}

// What of a picture over `q` (its fill: the left part, kept in place) the view shows, as the
// painter takes it: the quad drawn (centre, size, rotation), the whole picture's drawn size
// (which raster to use), and the part of the picture (fractions of it, from its top left).
// False when none of it is in the view. A canvas draws only what it shows, but it still
// works on the whole of a copy, so a picture far past the screen is cut here first.
bool cutPicture(const Quad& q, float fill, bool flipX, bool flipY, int viewW, int viewH,
                float out[11]) {
    const float w = std::fabs(q.size.x), h = std::fabs(q.size.y);
    const float shift = (w * fill - w) / 2 * (flipX ? -1.0f : 1.0f);
    const float rad = q.rotation * kDeg2Rad;
    Quad part{{q.center.x + shift * std::cos(rad), q.center.y + shift * std::sin(rad)},
              {w * fill, h},
              q.rotation,
              flipX,
              flipY};
    PicturePart shown{0, 0, fill, 1};
    if (!cutToView(part, shown, viewW, viewH, false)) return false;
    const float v[11] = {
        part.center.x,  part.center.y,  part.size.x,    part.size.y,   part.rotation, w, h,
        float(shown.x), float(shown.y), float(shown.w), float(shown.h)};
    std::copy(v, v + 11, out);
    return true;
}

}  // namespace

WebPainter::WebPainter(std::string assetsDir, Logger log)
    : assetsDir_(std::move(assetsDir)), log_(std::move(log)) {}

void WebPainter::syncCanvas(int& width, int& height) {
    int size[2] = {0, 0};
    pw_js_canvas_sync(size);
    width = size[0];
    height = size[1];
}

bool WebPainter::draw(const DrawList& list, const PixelRect& view) {
    viewW_ = view.w;
    viewH_ = view.h;
    const Color& c = list.clear;
    pw_js_begin_frame(view.x, view.y, view.w, view.h, c.r, c.g, c.b);
    // An empty view skips the items but not the begin and end calls, so the page's frame is still
    // opened and closed.
    if (!view.empty()) dispatch(list, view.w, view.h);
    return pw_js_end_frame() != 0;
}

void WebPainter::drawMaskedGroup(const DrawList& list, size_t first, size_t end,
                                 const PixelRect& region) {
    const DrawItem& head = list.items[first];
    if (region.empty()) return;
    pw_js_begin_layer(region.x, region.y, region.w, region.h);
    for (size_t i = first; i < end; ++i) drawItem(list.items[i]);
    const Quad& m = head.maskQuad;
    const bool flipX = m.flipX != (m.size.x < 0), flipY = m.flipY != (m.size.y < 0);
    // A mask wholly outside the view shows nothing of its picture: a zero-sized part.
    float at[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    cutPicture(m, 1, flipX, flipY, viewW_, viewH_, at);
    pw_js_end_layer(imageId(head.maskSprite), at, flipX, flipY,
                    head.mask == MaskMode::Inside ? 1 : 0);
}

void WebPainter::drawSprite(const DrawItem& item) {
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    const int id = imageId(item.sprite);
    if (id < 0 || !(fill > 0)) return;  // a NaN fill shows nothing
    const Quad& q = item.quad;
    // A negative size is a mirrored picture.
    const bool flipX = q.flipX != (q.size.x < 0), flipY = q.flipY != (q.size.y < 0);
    const Color& c = item.color;
    float at[11];
    if (!cutPicture(q, fill, flipX, flipY, viewW_, viewH_, at)) return;
    pw_js_sprite(id, at, flipX, flipY, c.r, c.g, c.b, c.a);
}

void WebPainter::drawText(const DrawItem& item) {
    if (item.text.empty() || item.fontSize <= 0) return;
    const Quad& q = item.quad;
    const Color& c = item.color;
    pw_js_text(item.text.c_str(), q.center.x, q.center.y, std::fabs(q.size.x), std::fabs(q.size.y),
               item.fontSize, alignCode(item.align), c.r, c.g, c.b, c.a);
}

void WebPainter::drawFill(const DrawItem& item) {
    Quad q = item.quad;
    q.size = {std::fabs(q.size.x), std::fabs(q.size.y)};
    PicturePart whole{0, 0, 1, 1};
    if (!cutToView(q, whole, viewW_, viewH_, false)) return;
    const Color& c = item.color;
    pw_js_fill(q.center.x, q.center.y, std::fabs(q.size.x), std::fabs(q.size.y), q.rotation, c.r,
               c.g, c.b, c.a);
}

int WebPainter::imageId(const SpriteAsset* sprite) {
    if (!sprite || !sprite->loaded) return -1;
    auto found = ids_.find(sprite);
    if (found != ids_.end()) return found->second;
    const int id = int(ids_.size());
    ids_.emplace(sprite, id);
    // The page may have read this picture already, from its own file.
    if (pw_js_use_read_image(id, sprite->path.c_str())) return id;
    // Read in one go: copying through rdbuf() goes a character at a time in emscripten's libc++.
    std::ifstream in(assetsDir_ + "/" + sprite->path, std::ios::binary | std::ios::ate);
    std::string svg(size_t(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(svg.data(), std::streamsize(svg.size()));
    if (!in) svg.clear();
    // A picture the engine could size but not read again is left blank (and said once).
    if (svg.empty()) log_("cannot read sprite " + sprite->path + " for drawing");
    pw_js_define_image(id, svg.c_str(), int(svg.size()));
    return id;
}

}  // namespace pw::web
