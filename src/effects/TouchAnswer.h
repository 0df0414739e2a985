// Answers every touch a child makes on something that can be touched, in the frame it lands:
// a sound on a voice of its own (over whatever the stage plays) and a short look drawn over
// the touched thing. A press the game takes ticks and bounces; picking a thing up plucks,
// putting it down tocks; a press the game cannot take now (a greyed-out button, a topping's
// button while its piece is on its way, the jug while the flour still pours) sounds soft and
// shakes. When the stage already made a sound for the press in that frame, the stage's sound
// is the answer and this one stays quiet.
//
// What answers how is one small table, keyed by the kind of component that took the touch
// (see TouchAnswer.cpp); anything the table does not name ticks and bounces.
#pragma once

#include "platform/engine.h"

class TouchAnswer : public pw::Component {
    PW_COMPONENT(TouchAnswer)
public:
    void onStart() override;
    void onUpdate() override;

    // How a kind of touched thing answers a press and a release.
    enum class Sound { None, Tap, Lift, Drop };
    struct Answer {
        const char* type;  // the component's type name
        Sound press, release;
        bool look;  // false: the thing has a bounce of its own
    };
    static Answer answerFor(const pw::GameObject& touched);

    // Scene settings: the clips, and the audio source they play on (this object's).
    pw::AudioClip tap;
    pw::AudioClip lift;
    pw::AudioClip drop;
    pw::AudioClip refused;

private:
    void answer(const pw::Input::Touch& t);
    void play(pw::AudioClip clip);
    pw::AudioClip clipOf(Sound s) const;

    pw::Ref<pw::AudioSource> voice_;
};
