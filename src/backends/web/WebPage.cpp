/*
 * Carries calls between the game and the page's JavaScript: each method wraps one small EM_JS
 * function. Text crosses as NUL-terminated UTF-8, so it ends at its first NUL. Most calls go to
 * PizzaWeb.page, which must exist before they are made.
 */
#include "backends/web/WebPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, pw_js_query, (char* buf, int cap), {
    const q = window.location.search || "";
    stringToUTF8(q, buf, cap);
    return lengthBytesUTF8(q);
});
EM_JS(void, pw_js_trace, (const char* line), { PizzaWeb.page.trace(UTF8ToString(line)); });
EM_JS(void, pw_js_log, (const char* line), { console.log(UTF8ToString(line)); });
// HEAP32 is indexed in 4-byte ints, so the byte address is shifted: address 4096 is index 1024.
EM_JS(int, pw_js_hidden, (int* hides), {
    HEAP32[hides >> 2] = PizzaWeb.page.hides;
    return document.hidden ? 1 : 0;
});
EM_JS(int, pw_js_reachability, (void), { return PizzaWeb.page.reachability(); });
EM_JS(void, pw_js_first_frame, (void), { PizzaWeb.page.firstFrameShown(); });
EM_JS(void, pw_js_keep_screen_on, (int on), { PizzaWeb.page.keepScreenOn(!!on); });
// With "noopener" the opened page gets no handle back to the game's window.
EM_JS(void, pw_js_open_address, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener");
});
EM_JS(void, pw_js_autoplay_done, (int code, const char* message), {
    PizzaWeb.page.autoplayFinished(code, UTF8ToString(message));
});
// clang-format on

namespace pw::web {

std::string WebPage::query() const {
    std::string buf(512, '\0');
    int n = pw_js_query(buf.data(), int(buf.size()));
    // The length returned leaves out the closing NUL, which also needs room: a 511-byte query fits
    // in 512, but one of 512 was cut and is read again into 513.
    if (n >= int(buf.size())) {
        buf.assign(size_t(n) + 1, '\0');
        n = pw_js_query(buf.data(), int(buf.size()));
    }
    // Drops the closing NUL and the unused padding.
    buf.resize(size_t(n));
    return buf;
}

void WebPage::trace(const std::string& line) const { pw_js_trace(line.c_str()); }

void WebPage::log(const std::string& line) const { pw_js_log(line.c_str()); }

void WebPage::openAddress(const std::string& address) const { pw_js_open_address(address.c_str()); }

WebPage::Visibility WebPage::visibility() const {
    Visibility v;
    // One call fills both fields: the count through the pointer, the hidden state as the result.
    v.hidden = pw_js_hidden(&v.hides) != 0;
    return v;
}

Reachability WebPage::reachability() const {
    switch (pw_js_reachability()) {
        case 0:
            return Reachability::NotReachable;
        case 1:
            return Reachability::ViaCarrier;
        // Any code but 0 and 1 counts as the local network.
        default:
            return Reachability::ViaLocalArea;
    }
}

void WebPage::firstFrameShown() const { pw_js_first_frame(); }

void WebPage::keepScreenOn(bool on) const { pw_js_keep_screen_on(on ? 1 : 0); }

void WebPage::autoplayFinished(int exitCode, const std::string& message) const {
    pw_js_autoplay_done(exitCode, message.c_str());
}

}  // namespace pw::web
