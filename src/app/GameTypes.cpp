// Every component type of the game, registered by name for the scene files. The order here
// is the order of the class-level fields in the trace, so append new types at the end.
#include "app/App.h"
#include "ads/AdsCallingScript.h"
#include "ads/AppOpenAdManager.h"
#include "ads/MarloAdsManager2020.h"
#include "ads/NAScript.h"
#include "ads/RewardedVideo.h"
#include "ads/VexadMediation.h"
#include "ads/MobAdsNetwork.h"
#include "app/demo/DemoButtonLog.h"
#include "app/demo/DemoDragItem.h"
#include "app/demo/DemoPlate.h"
#include "flow/BgSoundController.h"
#include "flow/CameraController.h"
#include "flow/ForNextScene.h"
#include "flow/SoundManager_Own.h"
#include "flow/AdsConsent.h"
#include "flow/MainMenu.h"
#include "flow/GrownUpsCorner.h"
#include "flow/PizzaGallery.h"
#include "flow/PolicyPanel.h"
#include "flow/ScrollSnapRect.h"
#include "flow/SelectionScript.h"
#include "flow/loading.h"
#include "dough/Doughfunctions.h"
#include "dough/Doughmaking.h"
#include "dough/handleRotation.h"
#include "dough/BreadRoller.h"
#include "dough/Punch.h"
#include "dough/RollerMouseDownup.h"
#include "effects/MyButton.h"
#include "effects/ScaleBtnEffect.h"
#include "effects/Scaleeffect.h"
#include "effects/TouchAnswer.h"
#include "effects/fadeinout.h"
#include "shop/Drag.h"
#include "shop/Drag_Shop.h"
#include "shop/Item_drag.h"
#include "shop/ItemsMouseDownUp.h"
#include "shop/Shopping.h"
#include "sauce/SouseMake.h"
#include "sauce/SouseSelection.h"
#include "sauce/Whisk.h"
#include "shop/UiFollowWorld.h"
#include "cutting/ItemsSlice.h"
#include "topping/Cheese.h"
#include "topping/Oven.h"
#include "topping/Topping.h"
#include "topping/button.h"
#include "topping/sausebowl.h"

namespace pw {

// Hands the game's component types to the engine's registry, one call per type, so that scene
// files can refer to them by name. It has to run before a scene naming one of them is loaded or
// validated; runValidate and runGame do not call it themselves. A new type needs its header above,
// where the order is free, and its call below, where the order counts.
void registerGameTypes() {
    // The demo types are registered unconditionally and hold the first three places, so taking
    // them out would move up everything behind them.
    registerType<DemoDragItem>();
    registerType<DemoPlate>();
    registerType<DemoButtonLog>();
    registerType<SoundManager_Own>();
    registerType<BgSoundController>();
    registerType<CameraController>();
    registerType<Drag>();
    registerType<Item_drag>();
    registerType<Drag_Shop>();
    registerType<fadeinout>();
    registerType<ScaleBtnEffect>();
    registerType<Scaleeffect>();
    registerType<MyButton>();
    registerType<MobAdsNetwork>();
    registerType<MarloAdsManager2020>();
    registerType<AdsCallingScript>();
    registerType<RewardedVideo>();
    registerType<NAScript>();
    // This type adds no members of its own, yet it needs its call like the others: a scene
    // carrying it looks the name up too.
    registerType<VexadMediation>();
    // No header above bears this type's name, so search for the class rather than for a file.
    registerType<OpenAppDemoScript>();
    registerType<ForNextScene>();
    registerType<Shopping>();
    registerType<ItemsMouseDownUp>();
    registerType<UiFollowWorld>();
    registerType<MainMenu>();
    registerType<AdsConsent>();
    registerType<SelectionScript>();
    registerType<loading>();
    registerType<ScrollSnapRect>();
    registerType<PolicyPanel>();
    registerType<GrownUpsCorner>();
    registerType<PizzaGallery>();
    registerType<Doughmaking>();
    registerType<Doughfunctions>();
    registerType<handleRotation>();
    registerType<Whisk>();
    registerType<SouseSelection>();
    registerType<SouseMake>();
    registerType<RollerMouseDownup>();
    registerType<BreadRoller>();
    registerType<Punch>();
    registerType<ItemsSlice>();
    registerType<Topping>();
    registerType<Cheese>();
    registerType<Oven>();
    registerType<button>();
    registerType<sausebowl>();
    // Stands apart from the other effects on purpose of order: placed after MyButton, it would
    // push MobAdsNetwork and all later types down one place. The next new type goes below it.
    registerType<TouchAnswer>();
}

}  // namespace pw
