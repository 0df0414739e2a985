/*
 * Gives PressProbe its engine type hooks, with an empty description.
 */
#include "sdk/PressProbe.h"

PW_TYPE(PressProbe)

void PressProbe::describe(pw::TypeBuilder<PressProbe>&) {}
