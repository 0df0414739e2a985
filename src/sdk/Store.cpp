// The store opener. Links out of a children's game go behind a parental gate: in a window the
// address is opened only once a grown-up has answered the gate's question. Headless runs have
// nobody to ask, so there the address goes straight to the log (and is kept for tests).
//
// Opening is the same log line and record in every case; a backend that can open addresses
// (the browser) also hands it on through the opener it set.
#include "platform/store.h"

#include "platform/engine.h"
#include "sdk/ParentalGate.h"

namespace pw {

namespace {
std::string& last() {
    static std::string a;
    return a;
}

std::function<void(const std::string&)>& opener() {
    static std::function<void(const std::string&)> o;
    return o;
}

void openNow(const std::string& address) {
    last() = address;
    Debug::log("store: " + address);
    if (opener()) opener()(address);
}
}  // namespace

void Store::open(const std::string& address) {
    if (Application::platform() == PlatformKind::Headless) return openNow(address);
    sdk::ParentalGate::current()->ask("To open the store, please answer:",
                                      [address] { openNow(address); });
}

const std::string& Store::lastAddress() { return last(); }

void Store::setOpener(std::function<void(const std::string&)> o) { opener() = std::move(o); }

}  // namespace pw
