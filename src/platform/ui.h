// The UI widget set: rect transforms, canvases, texts, images, buttons and scroll views, and
// the event system's view of the pointer.
#pragma once

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"

namespace pw {

struct EventSystem {
    // The pointer is over an element that takes presses (an image, say) this frame.
    static bool isPointerOverUi();
    // The element last chosen with a press: a press on a button selects it, a press anywhere
    // else clears it.
    static GameObject* selected();
    static void setSelected(GameObject* o);
};

}  // namespace pw
