// Opens the app's page in the store (rating, "more games"). In a window a parental gate asks a
// grown-up first and opens the address only on the right answer; headless runs write it to the
// log at once.
#pragma once

#include <functional>
#include <string>

namespace pw {

struct Store {
    // Logs "store: <address>" and remembers the address once it is opened.
    static void open(const std::string& address);
    // The last address opened in this process; empty before the first.
    static const std::string& lastAddress();
    // How the backend hands an address on once it may be opened (the browser opens it in a
    // new tab); none: it is only logged and recorded.
    static void setOpener(std::function<void(const std::string&)> opener);
};

}  // namespace pw
