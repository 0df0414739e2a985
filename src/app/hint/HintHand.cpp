#include "app/hint/HintHand.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/StageHelpers.h"
#include "engine/Assets.h"
#include "platform/ScreenCover.h"
#include "sdk/SimAds.h"

namespace pw::hint {

namespace {

// A showing, slowly, as a grown-up would show it: the hand fades in over the thing, presses,
// does the move, lets go and fades out.
constexpr float kAppear = 0.5f, kPress = 0.3f, kHold = 0.4f, kRelease = 0.3f, kFade = 0.5f;
constexpr float kDragSeconds = 1.6f;
// A stroke round a crank or over the grater goes at two thirds of the autoplay's pace.
constexpr float kStrokeBeat = 1.5f / 60;
// Steps add up in floating point; a time met within a tenth of a millisecond is met.
constexpr double kSlack = 1e-4;

// The picture, in its own pixels (y down), and the fingertip in it; drawn at the UI's
// reference scale, where the screen is 1080 pixels high.
constexpr const char* kPicture = "sprites/hint_hand.svg";
constexpr const char* kRing = "sprites/circle.svg";
constexpr float kPictureW = 200, kPictureH = 260, kTipX = 92, kTipY = 14;
constexpr float kRingSize = 110;
constexpr float kReferenceHeight = 1080;
constexpr float kPressedScale = 0.9f;

// What the hint asks the players: the child's own choices, and no demonstrations.
const autoplay::Choices kChildsChoices{std::nullopt, std::nullopt, false};

float smooth(float t) { return t * t * (3 - 2 * t); }

Vec2 along(const autoplay::Path& path, float t) {
    if (path.size() < 2) return path.empty() ? Vec2{} : path.front();
    const float at = std::clamp(t, 0.0f, 1.0f) * float(path.size() - 1);
    const size_t i = std::min(size_t(at), path.size() - 2);
    const float f = at - float(i);
    return {path[i].x + (path[i + 1].x - path[i].x) * f,
            path[i].y + (path[i + 1].y - path[i].y) * f};
}

}  // namespace

HintHand::HintHand(Engine& engine)
    : engine_(engine), look_(engine), players_(autoplay::allStagePlayers()) {
    engine_.addOverlay(this);
}

HintHand::~HintHand() { engine_.removeOverlay(this); }

// A panel over the screen or an ad: the child is not stuck, the game is busy or not theirs.
bool HintHand::blocked() const {
    return ScreenCover::active() || autoplay::loadingPanelCovers() ||
           sdk::SimAds::fullScreenAdShowing();
}

void HintHand::afterStep() {
    const PointerFrame& p = engine_.pointer();
    if (p.pressed || p.held || blocked()) {
        idle_ = 0;
        nextAt_ = kIdleSeconds;
        move_.reset();
        return;
    }
    const double dt = engine_.unscaledDeltaTime();
    idle_ += dt;
    if (move_) {
        shownFor_ += dt;
        if (shownFor_ + kSlack < length()) return;
        move_.reset();
        nextAt_ = idle_ + kAgainSeconds;
    }
    if (idle_ + kSlack >= nextAt_) start();
}

void HintHand::start() {
    std::optional<autoplay::Pick> pick = autoplay::pickMove(players_, look_, kChildsChoices);
    if (!pick || !pick->move.forChild || pick->move.path.empty()) return;
    move_ = std::move(pick->move);
    shownFor_ = 0;
    const float below = (kPictureH - kTipY) * float(engine_.screenHeight()) / kReferenceHeight;
    fromAbove_ =
        std::any_of(move_->path.begin(), move_->path.end(), [&](Vec2 p) { return p.y < below; });
}

float HintHand::moving() const {
    switch (move_->kind) {
        case autoplay::Move::Kind::Drag:
            return kDragSeconds;
        case autoplay::Move::Kind::Turn:
        case autoplay::Move::Kind::Rub:
            return kStrokeBeat * float(move_->path.size());
        default:
            return kHold;
    }
}

float HintHand::length() const { return kAppear + kPress + moving() + kRelease + kFade; }

std::optional<HintHand::Finger> HintHand::finger() const {
    if (!move_) return std::nullopt;
    const autoplay::Path& path = move_->path;
    const float travel = moving();
    float t = static_cast<float>(shownFor_);
    Finger f;
    f.at = path.front();
    if (t < kAppear) {
        f.opacity = smooth(t / kAppear);
        return f;
    }
    t -= kAppear + kPress;
    f.pressing = true;
    if (t < 0) return f;
    if (t < travel) {
        const float part = t / travel;
        f.at = move_->kind == autoplay::Move::Kind::Drag ? along(path, smooth(part))
                                                         : along(path, part);
        return f;
    }
    f.at = path.back();
    t -= travel;
    if (t < kRelease) return f;
    f.pressing = false;
    t -= kRelease;
    f.opacity = 1 - smooth(std::min(t / kFade, 1.0f));
    return f;
}

Sprite HintHand::picture(std::optional<Sprite>& slot, const char* path) const {
    if (!slot) slot = engine_.assets().sprite(path);
    return *slot;
}

void HintHand::appendDraw(DrawList& out, int, int screenHeight) const {
    std::optional<Finger> f = finger();
    if (!f) return;
    const float s = float(screenHeight) / kReferenceHeight;
    if (f->pressing) {
        if (Sprite ring = picture(ring_, kRing); ring.drawable()) {
            DrawItem it;
            it.sprite = ring.asset();
            it.quad = Quad{f->at, {kRingSize * s, kRingSize * s}};
            it.color = Color{1, 1, 1, 0.45f * f->opacity};
            out.items.push_back(it);
        }
    }
    Sprite hand = picture(hand_, kPicture);
    if (!hand.drawable()) return;
    // The fingertip stays on the point; a press makes the hand a little smaller around it.
    const float k = s * (f->pressing ? kPressedScale : 1.0f);
    const float down = fromAbove_ ? -1.0f : 1.0f;
    DrawItem it;
    it.sprite = hand.asset();
    it.quad =
        Quad{{f->at.x + (kPictureW / 2 - kTipX) * k, f->at.y - down * (kPictureH / 2 - kTipY) * k},
             {kPictureW * k, kPictureH * k}};
    it.quad.flipY = fromAbove_;
    it.color = Color{1, 1, 1, f->opacity};
    out.items.push_back(it);
}

}  // namespace pw::hint
