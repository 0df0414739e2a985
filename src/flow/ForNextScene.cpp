#include "flow/ForNextScene.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "flow/CameraController.h"
#include "flow/Dishes.h"
#include "flow/SelectionScript.h"
#include "flow/SoundManager_Own.h"
#include "sauce/Whisk.h"

int32_t ForNextScene::scene_counter = 0;
int32_t ForNextScene::doughshape1 = 0;
int32_t ForNextScene::scene = 0;

PW_TYPE(ForNextScene)

void ForNextScene::describe(pw::TypeBuilder<ForNextScene>& t) {
    using F = ForNextScene;
    t.classField("scene_counter", &F::scene_counter, 0)
        .requiredSetting("basket", &F::basket)
        .requiredSetting("shopping", &F::shopping)
        .requiredSetting("doughmaking", &F::doughmaking)
        .requiredSetting("doughshape", &F::doughshape)
        .requiredSetting("doughshapegrid", &F::doughshapegrid)
        .requiredSetting("MakeSause", &F::MakeSause)
        .requiredSetting("MakeSauseid", &F::MakeSauseid)
        .requiredSetting("Cutting", &F::Cutting)
        .requiredSetting("Cuttingid", &F::Cuttingid)
        .requiredSetting("topping", &F::topping)
        .requiredSetting("toppingcanvas", &F::toppingcanvas)
        .setting("oven", &F::oven)
        .requiredSetting("next", &F::next)
        .classField("doughshape1", &F::doughshape1, 0)
        .classField("scene", &F::scene, 0)
        .requiredSetting("loadingPanel", &F::loadingPanel)
        .requiredSetting("fillingBar", &F::fillingBar)
        .op("OnClickNext", &F::OnClickNext);
}

// ---- level start --------------------------------------------------------------------------

void ForNextScene::onStart() {
    isFilling = false;
    readDishKind();
    // A level left half-way keeps its values until here, the next level's start.
    scene_counter = 0;
    doughshape1 = 0;
    // A sauce whisked in an earlier level must not end this level's first crank.
    Whisk::completesouse = false;
}

namespace {

// The dish a level's marker names: "Scene" the first, "Scene1", "Scene2" ... the others; -1
// for a name that names none of the dishes.
int dishOfMarker(const std::string& name) {
    if (name == "Scene") return 0;
    for (int dish = 1; dish < dishes::kCount; ++dish)
        if (name == "Scene" + std::to_string(dish)) return dish;
    return -1;
}

}  // namespace

void ForNextScene::readDishKind() {
    // The level says which dish it is by the name of the camera's first child.
    pw::Ref<pw::GameObject> marker = transform().child(0);
    const int dish = dishOfMarker(marker->name());
    if (dish >= 0) scene = dish;
}

// ---- next presses -------------------------------------------------------------------------

void ForNextScene::OnClickNext() {
    SoundManager_Own::Instance->btn_sound();
    transform().setPosition({0, 0, -10});
    // Panning belongs to the shopping stage only; every later stage fits the fixed view.
    pw::Ref<CameraController> panning = getComponent<CameraController>();
    panning->setEnabled(false);
    ++scene_counter;
    openStage(scene_counter);
}

void ForNextScene::openStage(int32_t counter) {
    switch (counter) {
        case 1:
            next->setActive(false);
            basket->setActive(false);
            shopping->setActive(false);
            startLoadingPanel();
            doughmaking->setActive(true);
            break;
        case 2:
            next->setActive(false);
            // The standard banner shows for the dough-shaping stage only.
            if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
            doughmaking->setActive(false);
            startLoadingPanel();
            doughshape->setActive(true);
            doughshapegrid->setActive(true);
            break;
        case 3:
            next->setActive(false);
            if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
            doughshape->setActive(false);
            doughshapegrid->setActive(false);
            startLoadingPanel();
            MakeSause->setActive(true);
            MakeSauseid->setActive(true);
            break;
        case 4:
            next->setActive(false);
            MakeSause->setActive(false);
            MakeSauseid->setActive(false);
            startLoadingPanel();
            Cutting->setActive(true);
            Cuttingid->setActive(true);
            break;
        case 5:
            next->setActive(false);
            Cutting->setActive(false);
            Cuttingid->setActive(false);
            startLoadingPanel();
            topping->setActive(true);
            toppingcanvas->setActive(true);
            break;
        case 6:
            // Back to the dish selection, on the page of the dish just made.
            SelectionScript::madeDish = scene;
            pw::Scenes::load(1);
            break;
        default:
            break;
    }
}

// ---- loading panel ------------------------------------------------------------------------

void ForNextScene::startLoadingPanel() {
    // A press while the bar is still filling starts it again from empty.
    fillingBar->setSize({0, kBarHeight});
    loadingPanel->setActive(true);
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowCustomBanner();
    isFilling = true;
}

void ForNextScene::onUpdate() {
    if (!isFilling) return;
    float width = fillingBar->size().x;
    if (width < kBarFull) {
        // One world unit per second of game time: it waits while the game is paused.
        fillingBar->setSize({width + pw::Time::deltaTime(), kBarHeight});
        return;
    }
    isFilling = false;
    loadingPanel->setActive(false);
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideCustomBanner();
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
}
