// The web program: boots the game once the page has loaded its data package, and answers the
// page's pizzaLocate(name). The browser keeps the run going after main() returns.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "app/web/WebApp.h"

namespace {
pw::web::WebApp* app = nullptr;  // lives as long as the page
}

// "left bottom width height" in the game's screen pixels (y up), or "" when not found.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pw_web_locate(const char* name) {
    static std::string answer;
    answer.clear();
    if (!app || !name) return answer.c_str();
    if (auto r = app->locate(name)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%g %g %g %g", double(r->x), double(r->y), double(r->w),
                      double(r->h));
        answer = buf;
    }
    return answer.c_str();
}

int main() {
    app = new pw::web::WebApp();
    return app->start() ? 0 : 1;
}
