// The engine's own component types, known to scene files by these names.
#include "engine/BuiltinTypes.h"

#include "platform/engine.h"

namespace pw {

void registerBuiltinTypes() {
    registerType<Transform>();
    registerType<SpriteRenderer>();
    registerType<SpriteMask>();
    registerType<BoxCollider2D>();
    registerType<Camera>();
    registerType<AudioSource>();
    registerType<Animator>();
    registerType<ParticleSystem>();
    registerType<RectTransform>();
    registerType<Canvas>();
    registerType<Image>();
    registerType<Text>();
    registerType<Button>();
    registerType<ScrollRect>();
    registerType<ScreenCover>();
}

}  // namespace pw
