// One on each object of the dough stage that takes part in the mixing (the flour bag, the jug,
// the spoon) and on the object whose animation rolls the dough out later. The objects' own
// animations call its operations at fixed points: the flour pours and the fill grows, the
// water pours and fades in, the spoon's stirring fades in the mix layers, the rolled dough
// grows. The instances share their progress through the class-level fields.
//
// Pressing an ingredient that still blinks makes the bowl blink instead; letting go stops the
// bowl's blink and, if the ingredient did not reach the bowl, makes it blink again.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class Doughfunctions : public pw::Component {
    PW_COMPONENT(Doughfunctions)
public:
    void onStart() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onUpdate() override;

    // Animation events.
    void FlourVisible();
    void WaterVisible();
    void Spon();
    void changeShape();
    void _Animation();
    void ActiveTrue();
    void Intracble_btns();

    bool isFilling = false;  // the flour fill in the bowl is growing
    static bool isMaking;    // the rolled dough is growing (set by the rolling pin)
    bool isvisible = false;  // the water in the bowl is fading in
    // The mix layer being faded in; kMixLayers once they all show. The crank handle reads it
    // and starts it again from 0.
    static int ismixing;
    // Pouring milestones reached: flour shown, flour bag done, water shown, jug done.
    static int counter;
    pw::Ref<pw::GameObject> flour;  // the fill in the bowl, drawn at an explicit size
    pw::Ref<pw::GameObject> water;  // faded in through its alpha
    pw::Ref<pw::GameObject> spon;
    pw::Ref<pw::GameObject> layer;  // shown by ActiveTrue
    pw::Ref<pw::GameObject> dough;  // the unrolled dough, hidden while the rolled one grows
    pw::Ref<pw::GameObject> shapedough;
    pw::Ref<pw::GameObject> jug;
    pw::Ref<pw::GameObject> bowl;
    std::vector<pw::Ref<pw::GameObject>> mix;  // faded in one after another
    std::vector<pw::Ref<pw::Button>> btns;     // the dough-shape choices
    // The spoon has been handed over in this stage; one hand-over however the milestones
    // arrive.
    static bool sponGiven;

    static constexpr int kMilestones = 4;
    static constexpr int kMixLayers = 4;
    static constexpr float kFillWidth = 2.06f;
    static constexpr float kFillFull = 1.08f;
    static constexpr float kFillRate = 0.2f;  // height per second
    static constexpr float kWaterFull = 0.99f;
    static constexpr float kWaterRate = 0.3f;  // alpha per second
    static constexpr float kMixFull = 0.99f;
    static constexpr float kMixRate = 80;  // alpha per second of the frame, per stirring event
    static constexpr float kGrowStep = 0.1f;
    static constexpr float kGrown = 1;
    // The flat dough goes while the rolled one's width is between these (see changeShape).
    static constexpr double kHideAbove = 0.4;
    static constexpr float kHideBelow = 0.5f;

private:
    static bool isIngredient(const std::string& name);
    void growFlour();
    void fadeInWater();
    void handOverSpoon();
    void growShapedDough();
    static void stopBlink(const pw::Ref<pw::GameObject>& o);
    static void startBlink(const pw::Ref<pw::GameObject>& o);
    static pw::SpriteRenderer& spriteOf(const pw::Ref<pw::GameObject>& o);
};
