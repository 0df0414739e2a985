#include "sauce/Whisk.h"

bool Whisk::completesouse = false;

PW_TYPE(Whisk)

void Whisk::describe(pw::TypeBuilder<Whisk>& t) {
    t.classField("completesouse", &Whisk::completesouse, false);
}
