/*
 * Lists what a finger can press at this moment, as named boxes in reference pixels, and reports
 * boxes that are too small or too close together. A prompt or full-screen ad is looked for first
 * and, when up, replaces the scene's targets; an active screen cover leaves none. Otherwise
 * buttons and pointer-taking colliders count if the UI does not block their centre and they are
 * not settling. The names are object paths, which can be turned back into objects while the
 * hierarchy stays the same.
 */
#include "support/TouchTargets.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/TweenSystem.h"
#include "engine/UiSystem.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/ScreenCover.h"
#include "platform/describe.h"
#include "sdk/AdOverlay.h"
#include "sdk/ParentalGate.h"
#include "sdk/RatingPrompt.h"
#include "sdk/SimAdNetwork.h"

namespace pw::test {

namespace {
// Written as the reviewers measure them: reference pixels of the 1920 x 1080 canvas.
constexpr float kMinSize = 170;
// Needed along one axis only: targets far enough apart sideways may be level with each other.
constexpr float kMinGap = 50;
constexpr float kSlack = 0.01f;  // float rounding of laid-out rectangles

// Screen pixels to reference pixels: the canvas is scaled by the screen's height and centred.
struct ToReference {
    // The order matters, as left is computed from scale. A 2400 x 1080 screen gives scale 1 and
    // left 240, so screen x 240 becomes 0; on a screen narrower than 16:9 left is negative.
    float scale, left;
    explicit ToReference(const Engine& e)
        : scale(float(e.screenHeight()) / 1080.0f),
          left((float(e.screenWidth()) - 1920 * scale) / 2) {}
    Rect operator()(Rect s) const {
        return {(s.x - left) / scale, s.y / scale, s.w / scale, s.h / scale};
    }
};

// The object's names from the root down; one of several alike under one parent (the decoy
// goods of one kind) gets its place among them, so every target has a name of its own.
std::string nameOf(const GameObject& o) {
    // A root object gets its bare name, without a place among others alike.
    if (!o.parent()) return o.name();
    int alike = 0, place = 0;
    for (GameObject* sibling : o.parent()->children()) {
        if (sibling->name() != o.name()) continue;
        // Counting goes on after the object is found, since the total decides whether a number is
        // shown. Places start at 1, so the second of three Decoy siblings is "Decoy[2]".
        ++alike;
        if (sibling == &o) place = alike;
    }
    return alike > 1 ? o.name() + "[" + std::to_string(place) + "]" : o.name();
}

std::string pathOf(const GameObject& o) {
    std::string out = nameOf(o);
    for (GameObject* p = o.parent(); p; p = p->parent()) out = nameOf(*p) + "/" + out;
    return out;
}

void addPrompt(std::vector<TouchTarget>& out, const std::string& prompt,
               const std::vector<sdk::PromptButton>& buttons) {
    // The boxes are passed on unconverted, unlike the ad's close button, which goes through
    // ToReference. A button without a label is named by its id.
    for (const sdk::PromptButton& b : buttons)
        out.push_back(
            {prompt + " button " + (b.label.empty() ? std::to_string(b.id) : b.label), b.ref});
}

// A grown-up prompt or a full-screen ad takes every press; true when one is up.
bool overlayTargets(Engine& e, std::vector<TouchTarget>& out) {
    if (auto gate = sdk::ParentalGate::existing(); gate && gate->showing()) {
        addPrompt(out, "parental gate", sdk::ParentalGate::buttons());
        return true;
    }
    if (auto prompt = sdk::RatingPrompt::existing(); prompt && prompt->showing()) {
        addPrompt(out, "rating prompt", sdk::RatingPrompt::buttons());
        return true;
    }
    for (auto which : {sdk::Network::Main, sdk::Network::Second}) {
        auto net = sdk::SimAdNetwork::existing(which);
        if (!net || !net->fullScreenAd()) continue;
        Rect close = net->overlay().closeButtonRect();
        // An ad whose close button has no width adds no target, yet still returns true, so the
        // scene beneath it is not listed.
        if (close.w > 0) out.push_back({"full-screen ad close button", ToReference(e)(close)});
        return true;
    }
    return false;
}

// A thing on its way somewhere (popping in, shrinking away, hopping to its place) is
// measured once it has arrived; a pulse that loops for ever is measured at every beat.
bool settling(Engine& e, const GameObject& o) {
    // Parents are checked too, because a tween on a parent can move or scale everything below it.
    for (const GameObject* p = &o; p; p = p->parent())
        for (Component* c : p->components())
            if (e.tweens().settling(*c)) return true;
    return false;
}

bool takesPointer(const GameObject& o) {
    for (Component* c : o.components())
        if (c->isActiveAndEnabled() && c->type().takesPointer) return true;
    return false;
}

Rect screenBox(const Camera& cam, Rect world) {
    Vec3 a = cam.worldToScreen({world.x, world.y, 0});
    Vec3 b = cam.worldToScreen({world.x + world.w, world.y + world.h, 0});
    // Keeps the size positive whichever way round the corners project.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void sceneTargets(Engine& e, std::vector<TouchTarget>& out) {
    const ToReference toRef(e);
    UiSystem& ui = e.ui();
    // Laid out before any rectangle is read, so the boxes below match the current state of the UI.
    ui.layout();
    const Camera* cam = e.mainCamera();
    for (auto& owned : e.objects()) {
        GameObject& o = *owned;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        if (auto* b = o.getComponent<Button>(); b && b->isActiveAndEnabled()) {
            if (auto* rt = o.getComponent<RectTransform>()) {
                Rect r = rt->laidOutScreenRect();
                // The button must be the one found at its own centre; one covered there by another
                // is not listed.
                if (ui.buttonAt(r.center()) == b && !settling(e, o))
                    out.push_back({pathOf(o), toRef(r)});
            }
        }
        auto* box = o.getComponent<BoxCollider2D>();
        if (!cam || !box || !box->isActiveAndEnabled() || !takesPointer(o)) continue;
        Rect r = screenBox(*cam, box->bounds());
        // A collider is left out when the UI would take a press at its centre, since the finger
        // would not reach it.
        if (!ui.takesPressAt(r.center()) && !settling(e, o)) out.push_back({pathOf(o), toRef(r)});
    }
}

std::string size(Rect r) {
    std::ostringstream s;
    s << std::lround(r.w) << " x " << std::lround(r.h);
    return s.str();
}
}  // namespace

std::vector<TouchTarget> touchTargets(Engine& e) {
    std::vector<TouchTarget> out;
    // The overlay is asked before the cover, so its buttons are listed even while a cover is
    // active.
    if (overlayTargets(e, out) || ScreenCover::active()) return out;
    sceneTargets(e, out);
    return out;
}

GameObject* touchTargetObject(Engine& e, const std::string& name) {
    // Inactive objects are found too. A name holds only while its siblings stay: when one of two
    // alike goes, the other loses its number.
    for (auto& o : e.objects())
        if (!o->destroyed() && pathOf(*o) == name) return o.get();
    return nullptr;
}

std::vector<std::string> touchTargetFaults(const std::vector<TouchTarget>& targets) {
    std::vector<std::string> faults;
    for (const TouchTarget& t : targets)
        if (t.box.w < kMinSize - kSlack || t.box.h < kMinSize - kSlack)
            faults.push_back(t.name + " is " + size(t.box) + " reference pixels, under 170");
    for (size_t i = 0; i < targets.size(); ++i) {
        // Starting after i compares each pair once and never a target with itself.
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const Rect& a = targets[i].box;
            const Rect& b = targets[j].box;
            // Negative when the boxes overlap along this axis. Boxes 170 wide at x 0 and x 200
            // give 30; if they share a row gapY is -170, so the larger value, 30, is reported as
            // too close.
            float gapX = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
            float gapY = std::max(b.y - (a.y + a.h), a.y - (b.y + b.h));
            const std::string pair = targets[i].name + " and " + targets[j].name;
            // Both axes must be negative to overlap; boxes that just touch have a gap of 0 and are
            // reported as 0 pixels apart instead.
            if (gapX < 0 && gapY < 0)
                faults.push_back(pair + " overlap");
            else if (std::max(gapX, gapY) < kMinGap - kSlack)
                faults.push_back(pair + " are " +
                                 std::to_string(std::lround(std::max(gapX, gapY))) +
                                 " reference pixels apart, under 50");
        }
    }
    return faults;
}

}  // namespace pw::test
