// Every component type of the game, registered by name for the scene files. The order here
// is the order of the class-level fields in the trace, so append new types at the end.
#include "app/App.h"
#include "app/demo/DemoButtonLog.h"
#include "app/demo/DemoDragItem.h"
#include "app/demo/DemoPlate.h"
#include "flow/BgSoundController.h"
#include "flow/CameraController.h"
#include "flow/SoundManager_Own.h"

namespace pw {

void registerGameTypes() {
    registerType<DemoDragItem>();
    registerType<DemoPlate>();
    registerType<DemoButtonLog>();
    registerType<SoundManager_Own>();
    registerType<BgSoundController>();
    registerType<CameraController>();
}

}  // namespace pw
