// One on each of the three dough cutters of the dough-shaping stage. The shape button n calls
// OnclickPunchButtons(n) on the Punch of cutter n: that cutter shows and can be dragged, the
// others hide and their buttons go grey. Dropped on the rolled dough (the object named
// "ShapeDough") the cutter glides to the cutting spot and its cutting animation plays; the
// animation's last event, addingMask, shows the cut shape, and the cutter moves aside,
// shrinks, the sparkles play and the level's next button shows, which ends the stage.
//
// The chosen shape is kept in ForNextScene::doughshape1 for the later stages, which pick their
// sauce, topping and baked-dish objects of that shape from lists of kShapes. Only a real
// shape, 0 to kShapes - 1, is ever stored there; until the child chooses, it keeps the 0 the
// level start gave it. The next button shows only after a cut, so a later stage (which the
// next button opens) reads the shape that was cut; it should still check isShape() before it
// indexes a list with it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class Punch : public pw::Component {
    PW_COMPONENT(Punch)
public:
    void onTriggerEnter(pw::BoxCollider2D& other) override;

    // Bound to the shape buttons with 0, 1 and 2.
    void OnclickPunchButtons(int punchnum);
    // The event at the end of the cutting animation.
    void addingMask();
    void punchback();

    std::vector<pw::Ref<pw::GameObject>> punches;         // the cutters, by shape
    std::vector<pw::Ref<pw::Button>> punch;               // the shape buttons, by shape
    std::vector<pw::Ref<pw::GameObject>> shapedoughMask;  // shown after the cut, by shape
    std::vector<pw::Ref<pw::GameObject>> shapedough;      // the cut dough, by shape
    pw::Ref<pw::GameObject> olddough;  // the rolled dough; loses its collider after the cut
    pw::Ref<pw::GameObject> next;      // the level's next button
    // The shape chosen on this instance; kNoShape until its button is pressed, so that a
    // contact or a stray animation event before the choice cuts nothing.
    int temp = kNoShape;

    static constexpr int kShapes = 3;
    static constexpr int kNoShape = -1;
    static bool isShape(int i) { return i >= 0 && i < kShapes; }

    // Where the cutter glides to cut (world), where it then moves aside (its parent's
    // coordinates), and how small it ends.
    static constexpr pw::Vec3 kCutSpot{0.12f, -0.84f, 0};
    static constexpr float kGlideSeconds = 1;
    static constexpr pw::Vec3 kAside{3.44f, -0.84f, 0};
    static constexpr float kAsideSeconds = 1;
    static constexpr pw::Vec3 kShrunk{0.5f, 0.5f, 0};
    static constexpr float kShrinkSeconds = 0.5f;

private:
    static void checkWiring(const Punch& p, pw::WireReport& r);
    static void checkCutter(const pw::GameObject& cutter, const std::string& at, pw::WireReport& r);
    static void checkSheet(const pw::GameObject* sheet, pw::WireReport& r);
    template <class T>
    static void checkShapes(const std::vector<pw::Ref<T>>& list, const std::string& at,
                            const char* what, pw::WireReport& r);
    void choose(int shape);
    void showChosen(pw::GameObject& cutter);
    void putAway(int shape);
    void startCutting();
    void aside();
    template <class T>
    static T& at(const std::vector<pw::Ref<T>>& list, int i);
};
