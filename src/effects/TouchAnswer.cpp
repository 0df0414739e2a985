#include "effects/TouchAnswer.h"

#include <cstring>

#include "flow/SoundManager_Own.h"

PW_TYPE(TouchAnswer)

namespace {

using Sound = TouchAnswer::Sound;

// The first component of the touched thing named here decides. Things that are dragged pluck
// as they come up and tock as they go down; the shop's pan surface is the whole screen and a
// swipe over it is no touch of a thing; a sprite button bounces by itself.
constexpr TouchAnswer::Answer kAnswers[] = {
    {"Drag", Sound::Lift, Sound::Drop, true},
    {"Item_drag", Sound::Lift, Sound::Drop, true},
    {"ItemsMouseDownUp", Sound::Lift, Sound::Drop, true},
    {"handleRotation", Sound::Lift, Sound::Drop, true},
    {"Drag_Shop", Sound::None, Sound::None, false},
    {"MyButton", Sound::Tap, Sound::None, false},
};
constexpr TouchAnswer::Answer kAnyOther{"", Sound::Tap, Sound::None, true};

}  // namespace

void TouchAnswer::describe(pw::TypeBuilder<TouchAnswer>& t) {
    t.setting("tap", &TouchAnswer::tap)
        .setting("lift", &TouchAnswer::lift)
        .setting("drop", &TouchAnswer::drop)
        .setting("refused", &TouchAnswer::refused);
}

TouchAnswer::Answer TouchAnswer::answerFor(const pw::GameObject& touched) {
    for (const Answer& a : kAnswers)
        for (pw::Component* c : touched.components())
            if (c->isActiveAndEnabled() && c->type().name == a.type) return a;
    return kAnyOther;
}

void TouchAnswer::onStart() { voice_ = getComponent<pw::AudioSource>(); }

void TouchAnswer::onUpdate() {
    // Pointer hooks run before every-frame hooks: this frame's touch, and what it did, are in.
    const pw::Input::Touch& t = pw::Input::touch();
    if (t.kind != pw::Input::Touch::Kind::None && t.target) answer(t);
}

void TouchAnswer::answer(const pw::Input::Touch& t) {
    pw::GameObject& touched = *t.target;
    if (t.refused) {
        // A button shakes by itself; a thing of the world is shown shaking here.
        if (!t.ui) pw::Input::showLook(touched, pw::Input::Look::Wiggle);
        play(refused);
        return;
    }
    const Answer a = t.ui ? kAnyOther : answerFor(touched);
    const bool press = t.kind == pw::Input::Touch::Kind::Press;
    const Sound s = press ? a.press : a.release;
    if (s == Sound::None) return;
    // A button shows its press by its pressed colour; a thing of the world bounces up as it
    // is pressed and squashes as it is put down.
    if (!t.ui && a.look)
        pw::Input::showLook(touched, press ? pw::Input::Look::Tap : pw::Input::Look::Settle);
    SoundManager_Own* stage = SoundManager_Own::Instance.get();
    if (stage && stage->soundedThisFrame()) return;
    play(clipOf(s));
}

pw::AudioClip TouchAnswer::clipOf(Sound s) const {
    switch (s) {
        case Sound::Tap:
            return tap;
        case Sound::Lift:
            return lift;
        case Sound::Drop:
            return drop;
        case Sound::None:
            break;
    }
    return {};
}

void TouchAnswer::play(pw::AudioClip clip) {
    if (clip.empty()) return;
    if (voice_) {
        voice_->setClip(clip);
        if (SoundManager_Own::soundsOn()) voice_->play();
    }
    pw::trace("sound", clip.name());
}
