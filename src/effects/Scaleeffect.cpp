#include "effects/Scaleeffect.h"

PW_TYPE(Scaleeffect)

void Scaleeffect::describe(pw::TypeBuilder<Scaleeffect>& t) {
    t.op("start", &Scaleeffect::start).op("stop", &Scaleeffect::stop);
}

// Kept callable so that scene bindings to them stay valid.
void Scaleeffect::start() {}
void Scaleeffect::stop() {}
