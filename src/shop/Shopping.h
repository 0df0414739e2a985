// The shop's list of goods still to buy. Each of them blinks from the first frame on, so the
// child can see what goes into the basket; a good leaves the list when it lands there.
#pragma once

#include <vector>

#include "platform/engine.h"

class Shopping : public pw::Component {
    PW_COMPONENT(Shopping)
public:
    void onStart() override;

    // Scene setting: the goods to put into the basket, in the order they start blinking.
    std::vector<pw::Ref<pw::GameObject>> blinkeffects;

    // Whether that good is still waiting to be bought.
    bool wants(const pw::GameObject& good) const;
    void forget(const pw::GameObject& good);
};
