// The store opener: for now the address only goes to the log (and is kept for tests); a
// parental gate will stand in front of it before it opens anything for real.
#include "platform/store.h"

#include "platform/engine.h"

namespace pw {

namespace {
std::string& last() {
    static std::string a;
    return a;
}
}  // namespace

void Store::open(const std::string& address) {
    last() = address;
    Debug::log("store: " + address);
}

const std::string& Store::lastAddress() { return last(); }

}  // namespace pw
