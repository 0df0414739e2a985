#include "backends/web/LocalStorage.h"

#include <emscripten.h>

#include <algorithm>

// Keys and values cross as bytes with their length, never as C strings: a key holding U+0000
// would otherwise end at it (and a list of keys holding one would be cut to nothing).
// Copies the item's text into `buf` (cut to `cap` bytes); returns its full length in bytes,
// -1 when there is no such item, -2 when there is no storage.
// clang-format off
EM_JS(int, pw_js_storage_get, (const char* key, int keyLen, char* buf, int cap), {
    let value;
    try {
        const name = new TextDecoder().decode(HEAPU8.slice(key, key + keyLen));
        value = window.localStorage.getItem(name);
    } catch (e) { return -2; }
    if (value === null) return -1;
    const bytes = new TextEncoder().encode(value);
    HEAPU8.set(bytes.subarray(0, Math.min(bytes.length, cap)), buf);
    return bytes.length;
});

EM_JS(int, pw_js_storage_set, (const char* key, int keyLen, const char* value, int valueLen), {
    try {
        const decoder = new TextDecoder();
        window.localStorage.setItem(decoder.decode(HEAPU8.slice(key, key + keyLen)),
                                    decoder.decode(HEAPU8.slice(value, value + valueLen)));
        return 1;
    } catch (e) { return 0; }
});

EM_JS(void, pw_js_storage_remove, (const char* key, int keyLen), {
    try {
        window.localStorage.removeItem(new TextDecoder().decode(HEAPU8.slice(key, key + keyLen)));
    } catch (e) {}
});
// clang-format on

namespace pw::web::local {

int getItem(const std::string& key, std::string& out, size_t cap) {
    std::string buf(std::min<size_t>(256, cap), '\0');
    int n = pw_js_storage_get(key.data(), int(key.size()), buf.data(), int(buf.size()));
    // Read whole only when it is not bigger than the caller takes: a huge item is refused by
    // its length, never copied.
    if (n > int(buf.size()) && size_t(n) <= cap) {
        buf.assign(size_t(n), '\0');
        n = pw_js_storage_get(key.data(), int(key.size()), buf.data(), int(buf.size()));
    }
    if (n >= 0) out.assign(buf.data(), size_t(std::min(n, int(buf.size()))));
    return n;
}

bool setItem(const std::string& key, const std::string& value) {
    return pw_js_storage_set(key.data(), int(key.size()), value.data(), int(value.size())) != 0;
}

void removeItem(const std::string& key) { pw_js_storage_remove(key.data(), int(key.size())); }

}  // namespace pw::web::local
