/*
 * Defines a component type whose description lists no fields or operations.
 */
#include "ads/VexadMediation.h"

PW_TYPE(VexadMediation)

void VexadMediation::describe(pw::TypeBuilder<VexadMediation>&) {}
