// Every component type of the game, registered by name for the scene files. The order here
// is the order of the class-level fields in the trace, so append new types at the end.
#include "app/App.h"
#include "app/demo/DemoButtonLog.h"
#include "app/demo/DemoDragItem.h"
#include "app/demo/DemoPlate.h"

namespace pw {

void registerGameTypes() {
    registerType<DemoDragItem>();
    registerType<DemoPlate>();
    registerType<DemoButtonLog>();
}

}  // namespace pw
