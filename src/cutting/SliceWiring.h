// The cutting board's scene wiring, checked when a scene loads: a slip that would leave a
// child with a grid button that does nothing, a piece that never gets cut or a knife that
// never comes back is a load fault with the setting that is wrong.
#pragma once

#include "platform/describe.h"

class ItemsSlice;

namespace slicing {

void checkWiring(const ItemsSlice& s, pw::WireReport& r);

}  // namespace slicing
