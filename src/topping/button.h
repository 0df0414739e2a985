// The bake button of the topping stage, on the object whose animation is the bake: the Oven
// enables its animator once the dish is in, and the animation's end calls funct. The dish
// comes out baked, in the shape the child cut (ForNextScene::doughshape1), the oven light
// goes out, the sparkles play and the level's next button shows, which ends the last stage.
//
// The end runs once: a bake animation that loops, or a second event, leaves the baked dish
// as it is.
//
// Out of the oven, the pizza is shown to be admired: it comes large into the middle of the
// view over a soft veil (the showcase), drawn above the kitchen, the sparkles burst and a
// celebration sounds; only kAdmireSeconds later does the next button show. showPizza is that
// moment, once per bake, and PizzaShownEvent is raised there: whatever keeps the finished
// pizza (a gallery) listens to it.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "shop/ActionEvent.h"

class button : public pw::Component {
    PW_COMPONENT(button)
public:
    // The end of the bake animation.
    void funct();

    pw::Ref<pw::GameObject> doorclose;
    pw::Ref<pw::GameObject> dooropen;
    pw::Ref<pw::GameObject> dish;
    pw::Ref<pw::GameObject> oven;  // loses its box at the end
    pw::Ref<pw::GameObject> light;
    pw::Ref<pw::GameObject> next;  // the level's next button
    pw::Ref<pw::GameObject> particle;
    pw::Ref<pw::GameObject> icon;
    std::vector<pw::Ref<pw::GameObject>> baked;         // the baked dish, by shape
    std::vector<pw::Ref<pw::GameObject>> bakedchicken;  // dish kind 0's baked chicken
    std::vector<pw::Ref<pw::GameObject>> oldChicken;    // its raw chicken, in the same order
    std::vector<pw::Ref<pw::GameObject>> doughShape;    // the raw dough on the dish, by shape
    pw::Ref<pw::GameObject> showcase;  // the veil shown behind the pizza to admire (optional)

    // The finished pizza is shown: raised once per bake, as it starts to come forward.
    ActionEvent PizzaShownEvent;
    // The pizza comes forward to be admired; the next button follows kAdmireSeconds later.
    void showPizza();

    // The dish comes out to here (world), growing back to this size.
    static constexpr pw::Vec3 kOut{-0.073f, -1.398f, 0};
    static constexpr float kOutSeconds = 1;
    static constexpr float kOutScale = 0.8f;
    static constexpr float kOutScaleSeconds = 0.7f;
    // The pizza to admire: this big in the middle of the view (offset from the camera), in
    // front of everything of the stage, for this long before the next button shows.
    static constexpr pw::Vec3 kShowOffset{0, 0.3f, 0};
    static constexpr float kShowScale = 1.35f;
    static constexpr float kShowSeconds = 0.6f;
    static constexpr float kAdmireSeconds = 3;
    static constexpr int kShowRaise = 20;  // added to the dish's drawing orders

private:
    static void checkWiring(const button& b, pw::WireReport& r);
    void out();
    void swapChicken();

    static void raiseDrawing(pw::GameObject& o, int by);

    bool baked_ = false;  // the bake has ended, once
    bool shown_ = false;  // the pizza has been shown, once
};
