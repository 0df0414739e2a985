// Opens the app's page in the store (rating, "more games"). For now it only writes the address
// to the log; the parental gate in front of it comes later.
#pragma once

#include <string>

namespace pw {

struct Store {
    // Logs "store: <address>" and remembers the address.
    static void open(const std::string& address);
    // The last address opened in this process; empty before the first.
    static const std::string& lastAddress();
};

}  // namespace pw
