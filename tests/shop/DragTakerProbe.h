// A stand-in for the stage targets (bowl, basket, oven) in the drag tests: when a dragged
// piece enters it, it ends the drag the way the targets do, by removing or disabling the
// piece's drag component, and notes where the piece was at that moment.
#pragma once

#include "platform/engine.h"

class DragTakerProbe : public pw::Component {
    PW_COMPONENT(DragTakerProbe)
public:
    enum class Mode { Remove, Disable };

    void onTriggerEnter(pw::BoxCollider2D& other) override;

    Mode mode = Mode::Remove;
    int taken = 0;
    pw::Vec3 takenAt;
};
