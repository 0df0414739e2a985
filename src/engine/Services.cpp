// The program-wide services of platform/engine.h, answered by the running engine.
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/PizzaAlbum.h"
#include "engine/PrefsStore.h"
#include "platform/album.h"

namespace pw {

namespace {
// Asked for again on each call, so nothing here keeps a pointer to an engine. It yields a
// reference, with no null to test for: these services need an engine to be current.
Engine& E() { return Engine::current(); }
}  // namespace

float Time::deltaTime() { return E().deltaTime(); }
float Time::unscaledDeltaTime() { return E().unscaledDeltaTime(); }
float Time::time() { return E().time(); }
float Time::unscaledTime() { return E().unscaledTime(); }
float Time::timeScale() { return E().timeScale(); }
void Time::setTimeScale(float s) { E().setTimeScale(s); }
int Time::frameCount() { return E().frameCount(); }

bool Input::pressed() { return E().pointer().pressed; }
bool Input::held() { return E().pointer().held; }
bool Input::released() { return E().pointer().released; }
// The pointer is a 2D position; z is filled with 0.
Vec3 Input::pointerPosition() {
    Vec2 p = E().pointer().position;
    return {p.x, p.y, 0};
}
bool Input::cursorVisible() { return E().cursorVisible(); }
void Input::setCursorVisible(bool on) { E().setCursorVisible(on); }
bool Input::multiTouch() { return E().multiTouch(); }
void Input::setMultiTouch(bool on) { E().setMultiTouch(on); }
const Input::Touch& Input::touch() { return E().touchLooks().touch(); }
void Input::showLook(GameObject& o, Look look) { E().touchLooks().show(o, look); }

int Screen::width() { return E().screenWidth(); }
int Screen::height() { return E().screenHeight(); }
int Screen::sleepTimeout() { return E().sleepTimeout(); }
void Screen::setSleepTimeout(int t) { E().setSleepTimeout(t); }

Reachability Application::reachability() { return E().reachability(); }
void Application::setReachability(Reachability r) { E().setReachability(r); }
PlatformKind Application::platform() { return E().platform(); }

void Scenes::load(int buildIndex) { E().requestScene(buildIndex); }
int Scenes::current() { return E().currentScene(); }

int Prefs::getInt(const std::string& key, int fallback) {
    return E().prefs().getInt(key, fallback);
}
void Prefs::setInt(const std::string& key, int value) { E().prefs().setInt(key, value); }
bool Prefs::hasKey(const std::string& key) { return E().prefs().hasKey(key); }
void Prefs::deleteKey(const std::string& key) { E().prefs().deleteKey(key); }

// The record comes in by value and is moved onward, so a caller that passes a temporary pays for
// no extra copy here.
void Album::keep(PizzaRecord pizza) { E().album().keep(std::move(pizza)); }
const std::vector<PizzaRecord>& Album::pizzas() { return E().album().pizzas(); }
void Album::clear() { E().album().clear(); }
// Uses the same asset call as a scene setting that names a sprite.
Sprite Album::picture(const std::string& path) { return E().assets().sprite(path); }

void Debug::log(const std::string& line) { E().log(line); }

// An empty or reversed range gives minInclusive and takes no number from the generator, so it does
// not shift the sequence that follows.
int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Plain modulo of the seeded generator, so a seed gives the same numbers on every
    // standard library (the browser build's included).
    uint32_t span = static_cast<uint32_t>(int64_t(maxExclusive) - minInclusive);
    // For range(-2, 3) the span is 5; a draw of 13 leaves 3, which gives 1. The remainder stays
    // below the span, so maxExclusive itself is not returned.
    return minInclusive + static_cast<int>(E().rng()() % span);
}

// With a 32-bit draw, dropping the low 8 bits leaves 24, which a float holds exactly. A draw of
// 0x80000000 becomes 8388608 and gives 0.5; the largest gives 16777215/16777216, so rounding
// cannot reach 1. It draws from the same generator as range(), so for a given seed the order of
// calls to both decides the results.
float Random::value() { return static_cast<float>(E().rng()() >> 8) * (1.0f / 16777216.0f); }

void trace(const std::string& kind, const std::string& text) { E().trace(kind, text); }
GameObject* find(const std::string& name) { return E().find(name); }
GameObject* createObject(const std::string& name, GameObject* parent) {
    return E().createObject(name, parent);
}
Camera* mainCamera() { return E().mainCamera(); }

namespace detail {
void forEachComponent(const std::function<bool(Component&)>& visit) { E().forEachComponent(visit); }
}  // namespace detail

}  // namespace pw
