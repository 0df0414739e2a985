// Demo scene: something a child can pick up and drag. Let go anywhere but on a plate and it
// slides home.
#pragma once

#include "platform/engine.h"

class DemoDragItem : public pw::Component {
    PW_COMPONENT(DemoDragItem)
public:
    void onStart() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    pw::Vec3 pointerWorld() const;
    pw::Vec3 home_;
    pw::Vec3 offset_;
    float returnSeconds_ = 0.35f;
};
