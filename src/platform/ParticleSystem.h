// A burst of small sprites: stars, sparkles, fire crackers. play() throws `count` particles
// out from the object's world position; they fly, fall, shrink and fade over their lifetime.
// The same seed gives the same bursts, and a warm effect allocates nothing per frame.
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/object.h"

namespace pw {

class ParticleSystem : public Component {
    PW_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vec3 position;       // world
        float size = 0;      // times the sprite's own size: 1 draws it at its picture's size
        float rotation = 0;  // degrees, counterclockwise
        Color color;
    };

    void onCreate() override;

    // A new burst from where the object is now; a burst still in flight is replaced.
    void play();
    // Ends the effect at once: every particle disappears.
    void stop();
    bool isPlaying() const { return !particles_.empty(); }

    // One frame: the engine calls it for every effect in the frame's animation step. A
    // disabled effect, or one on an inactive object, holds still.
    void advance(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    Sprite sprite() const { return sprite_; }
    int sortingOrder() const { return sortingOrder_; }

private:
    struct Motion {
        Vec3 velocity;
        float age = 0;
        float spin = 0;
    };
    void emit(Vec3 origin, float baseAngle);

    // Settings
    Sprite sprite_;
    int count_ = 20;
    float lifetime_ = 1;
    Vec2 speed_{1, 3};   // world units per second, lowest and highest
    float gravity_ = 0;  // world units per second squared, pulling down
    float startSize_ = 0.3f;
    float endSize_ = 0;
    Color startColor_;
    Color endColor_{1, 1, 1, 0};
    float spread_ = 360;  // degrees, centred on the object's up axis
    float spin_ = 0;      // degrees per second, either way at random
    bool randomRotation_ = false;
    int sortingOrder_ = 0;
    bool playOnAwake_ = false;

    // Runtime: the two lists run in step, index for index.
    std::vector<Particle> particles_;
    std::vector<Motion> motion_;
};

}  // namespace pw
