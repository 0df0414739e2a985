/*
 * Decides at creation which copy stays: the first to find the static reference empty claims it.
 */
#include "ads/NAScript.h"

PW_TYPE(NAScript)

pw::Ref<NAScript> NAScript::instance;

void NAScript::describe(pw::TypeBuilder<NAScript>& t) {
    t.classField("instance", &NAScript::instance, pw::Ref<NAScript>());
}

void NAScript::onCreate() {
    if (instance) {
        gameObject().destroy();
        return;
    }
    gameObject().keepAcrossLoads();
    instance = this;
}
