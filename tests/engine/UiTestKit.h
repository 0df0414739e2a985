// A small UI world for the UI tests: an engine with its log collected, canvases and elements
// built in code, and the pointer driven one frame per event, as a finger would.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/UiSystem.h"
#include "platform/engine.h"

namespace pw::uitest {

// The defaults describe a 100 x 100 element centred on its parent, so a test names only the values
// it cares about.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};
};

class UiWorld {
public:
    explicit UiWorld(int width = 1920, int height = 1080) : engine(config(width, height, logs)) {}

    GameObject* canvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = engine.createObject(name);
        o->addComponent<Canvas>()->setSortingOrder(sortingOrder);
        o->addComponent<RectTransform>();
        return o;
    }
    // The size is a size delta: it is the element's real size only while both anchors are the same
    // point, as they are by default and in box().
    GameObject* element(const std::string& name, GameObject* parent, const Placement& p) {
        GameObject* o = engine.createObject(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->setAnchorMin(p.anchorMin);
        rt->setAnchorMax(p.anchorMax);
        rt->setPivot(p.pivot);
        rt->setAnchoredPosition(p.position);
        rt->setSizeDelta(p.size);
        return o;
    }
    // A fixed-size element centred `offset` reference pixels from its parent's centre.
    GameObject* box(const std::string& name, GameObject* parent, Vec2 offset, Vec2 size) {
        return element(name, parent,
                       Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size});
    }
    GameObject* image(const std::string& name, GameObject* parent, Vec2 offset, Vec2 size) {
        GameObject* o = box(name, parent, offset, size);
        o->addComponent<Image>();
        return o;
    }
    Button* button(const std::string& name, GameObject* parent, Vec2 offset,
                   Vec2 size = {200, 100}) {
        // A button is built on an image, whose raycast target is on by default, so there is
        // something for the pointer to hit.
        return image(name, parent, offset, size)->addComponent<Button>();
    }

    // Screen pixels of a reference-pixel offset from the screen centre.
    Vec2 screenAt(Vec2 offset) const {
        // Scaled by height alone, which fits 16:9 screens and a canvas of 1920 x 1080. At 1280 x
        // 720 the factor is 2/3, so an offset of {300, 0} becomes the pixel {840, 360}.
        float s = engine.screenHeight() / 1080.0f;
        return {engine.screenWidth() / 2.0f + offset.x * s,
                engine.screenHeight() / 2.0f + offset.y * s};
    }

    // The event is handed over first and the frame run after it, so its effects can be checked as
    // soon as the call returns.
    void press(Vec2 p) {
        engine.pointerDown(p);
        engine.step(kStep);
    }
    void moveTo(Vec2 p) {
        engine.pointerMove(p);
        engine.step(kStep);
    }
    void release(Vec2 p) {
        engine.pointerUp(p);
        engine.step(kStep);
    }
    void release() { release(engine.pointer().position); }
    void tap(Vec2 p) {
        press(p);
        release(p);
    }
    // Moves in `frames` equal steps, one frame each.
    void dragTo(Vec2 to, int frames) {
        // Read once before the loop, because each move changes the pointer's position. A drag of
        // 100 pixels in 5 frames goes 20 further each time and ends on the target.
        Vec2 from = engine.pointer().position;
        for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (float(i) / frames));
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(kStep);
    }
    bool logged(const std::string& part) const {
        // Looks for a part of any message since the world was built; the log is not cleared
        // between steps.
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    static constexpr float kStep = 1.0f / 60;
    // Must stay declared above engine: the engine is given a sink that writes here, so the list
    // has to exist before it and be destroyed after it.
    std::vector<std::string> logs;
    Engine engine;

private:
    static EngineConfig config(int w, int h, std::vector<std::string>& logs) {
        EngineConfig c;
        c.screenWidth = w;
        c.screenHeight = h;
        // The sink keeps a reference to this world's list. A copied or moved world would go on
        // logging into the old one, so build it in place.
        c.logSink = [&logs](const std::string& l) { logs.push_back(l); };
        return c;
    }
};

}  // namespace pw::uitest
