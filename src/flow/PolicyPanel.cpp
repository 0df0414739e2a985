#include "flow/PolicyPanel.h"

#include "flow/SoundManager_Own.h"

PW_TYPE(PolicyPanel)

void PolicyPanel::describe(pw::TypeBuilder<PolicyPanel>& t) { t.op("Close", &PolicyPanel::Close); }

void PolicyPanel::Close() {
    // Hidden first: a scene without a sound service still gets its panel closed.
    gameObject().setActive(false);
    SoundManager_Own::Instance->btn_sound();
}
