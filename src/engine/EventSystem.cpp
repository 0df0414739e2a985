// Game code's view of the UI event system.
#include "engine/Engine.h"
#include "engine/UiSystem.h"

namespace pw {

bool EventSystem::isPointerOverUi() { return Engine::current().ui().pointerOverUi(); }
GameObject* EventSystem::selected() { return Engine::current().ui().selected(); }
void EventSystem::setSelected(GameObject* o) { Engine::current().ui().setSelected(o); }

}  // namespace pw
