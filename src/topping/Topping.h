// The topping stage's controller, on the stage's own object. The shaped dough sits on its
// dish; each press of a piece button (green and red capsicum, chicken, carrot) hides one
// waiting piece and pops the matching piece up on the dish, while the count on the button goes
// down. Sauce and cheese are one press each: the sauce bowl pours (its sausebowl reports back
// through OffSausebowl) and the grater comes out for the cheese block (its Cheese reports back
// through close_cheese_crusher). When every topping of the dish kind is done the buttons
// shrink away and the closed oven door blinks, which is what the Oven waits for.
//
// Which toppings a dish uses, and so how many must be done, follows the dish kind
// ForNextScene::scene; the dish base shown follows the dough shape ForNextScene::doughshape1.
// There is one Topping in the stage: the bowl and the cheese find it as the first of its kind.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

class Topping : public pw::Component {
    PW_COMPONENT(Topping)
public:
    void onStart() override;

    // Bound to the topping buttons.
    void OnClickGreenCap();
    void OnClickRedCap();
    void OnclickCHicken();
    void OnclickCarrot();
    void OnClickSause();
    void OnclickCheese();
    // The sauce is on the dish (from the bowl).
    void OffSausebowl();
    // The cheese layer is full (from the cheese block).
    void close_cheese_crusher();
    // The completion check, after every finished topping.
    void itemsDisable();

    std::vector<pw::Ref<pw::GameObject>> GreenCaps;        // on the dish, one per press
    std::vector<pw::Ref<pw::GameObject>> GreenCaps_items;  // waiting, hidden one per press
    std::vector<pw::Ref<pw::GameObject>> RedCaps;
    std::vector<pw::Ref<pw::GameObject>> RedCaps_items;
    std::vector<pw::Ref<pw::GameObject>> Chicken;
    std::vector<pw::Ref<pw::GameObject>> Chicken_tems;
    std::vector<pw::Ref<pw::GameObject>> Dish;  // one dish base per dough shape
    std::vector<pw::Ref<pw::GameObject>> Btns;  // shrink away when the stage is complete
    std::vector<pw::Ref<pw::GameObject>> Carrot;
    std::vector<pw::Ref<pw::GameObject>> Carrot_items;
    // The topping buttons still in play; a finished topping leaves by its button's name.
    std::vector<pw::Ref<pw::GameObject>> totalBtns;
    pw::Ref<pw::Text> GreenCapText;
    pw::Ref<pw::Text> RedCapText;
    pw::Ref<pw::Text> ChickenText;
    pw::Ref<pw::Text> SauseText;
    pw::Ref<pw::Text> CheeseText;
    pw::Ref<pw::Text> Carrot_text;
    pw::Ref<pw::Button> GreenCapbtn;
    pw::Ref<pw::Button> RedCapbtn;
    pw::Ref<pw::Button> Chickenbtn;
    pw::Ref<pw::Button> Sausebtn;
    pw::Ref<pw::Button> Cheesebtn;
    pw::Ref<pw::Button> CarrotBtn;
    pw::Ref<pw::GameObject> sausebowll;      // the pouring bowl, with its sausebowl
    pw::Ref<pw::GameObject> oldbowl;         // the resting bowl, before and after the pour
    pw::Ref<pw::GameObject> crusher;         // the grater
    pw::Ref<pw::GameObject> Cheese_toCrush;  // the cheese block, with its Cheese
    pw::Ref<pw::GameObject> DoorClose;       // the closed oven door: it blinks at the end
    pw::Ref<pw::GameObject> dish;            // every placed piece goes under it
    static int32_t counter;                  // toppings done in this level
    int32_t x = 0, y = 0, z = 0, z1 = 0;     // placed: green, red, chicken, carrot
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;  // shown: green, red, chicken, sauce,
                                                       // cheese, carrot

    // Button object names.
    static constexpr const char* kSauseName = "Sause";
    static constexpr const char* kCheeseName = "Cheese";
    static constexpr const char* kGreenCapName = "GreenCap";
    static constexpr const char* kRedCapName = "RedCap";
    static constexpr const char* kChickenName = "Chicken";
    static constexpr const char* kCarrotName = "Carrot";

    // Pieces per topping.
    static constexpr int kGreenCaps = 5;
    static constexpr int kRedCaps = 5;
    static constexpr int kChickens = 6;
    static constexpr int kCarrots = 8;

    // A piece pops up on the dish this long after its press.
    static constexpr float kPopDelay = 0.35f;
    // At the end the buttons shrink away one after another.
    static constexpr float kShrinkSeconds = 1;
    static constexpr float kShrinkDelay = 0.3f;
    static constexpr float kShrinkStagger = 0.1f;

    // Toppings done that complete the stage, by dish kind.
    static int toppingsOf(int dishKind);

private:
    // One piece topping: its lists, counters, text, button and how its pieces pop up.
    struct Piece {
        std::vector<pw::Ref<pw::GameObject>>* onDish;
        std::vector<pw::Ref<pw::GameObject>>* waiting;
        int32_t* placed;
        int32_t* remaining;
        pw::Ref<pw::Text>* text;
        pw::Ref<pw::Button>* button;
        int total;
        float scale;
        float seconds;
        const char* name;
    };
    Piece greenCap();
    Piece redCap();
    Piece chicken();
    Piece carrot();
    void place(const Piece& p);
    void placed(const Piece& p, pw::Ref<pw::GameObject> piece);
    void finished(pw::Button& button, const char* name);
    static pw::GameObject* entry(const std::vector<pw::Ref<pw::GameObject>>& list, int32_t i);
    void removeBtn(const std::string& name);
    void setAllInteractable(bool on);
    void show(const pw::Ref<pw::Text>& text, int32_t count);
    void showDish();
    void shrinkButtons();

    static void checkPieces(const Topping& t, pw::WireReport& r);
    static void checkButtons(const Topping& t, pw::WireReport& r);
    static void checkObjects(const Topping& t, pw::WireReport& r);

    bool complete_ = false;  // the oven has been invited, once
};
