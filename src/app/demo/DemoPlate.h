// Demo scene: the plate takes a dragged item that touches it, hops it into place, bursts
// stars and bounces (the bounce clip calls OnBounce back at its peak).
#pragma once

#include "platform/engine.h"

class DemoPlate : public pw::Component {
    PW_COMPONENT(DemoPlate)
public:
    static int placed;  // items put on a plate in this run

    void onTriggerEnter(pw::BoxCollider2D& other) override;
    void OnBounce();

private:
    void settle(pw::GameObject& item);
    pw::Ref<pw::ParticleSystem> burst_;
    pw::Ref<pw::Animator> animator_;
};
