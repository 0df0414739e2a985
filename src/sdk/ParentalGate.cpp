#include "sdk/ParentalGate.h"

#include <cmath>

#include "platform/gate.h"

namespace pw {

void GrownUpGate::ask(Component& asker, const std::string& why, std::function<void()> passed) {
    // The question can stay up long after this call returns, so the asker is looked up again when
    // it is answered; if it is gone by then, `passed` is dropped.
    Ref<Component> owner(&asker);
    sdk::ParentalGate::current()->ask(why, [owner, passed = std::move(passed)] {
        if (Component* c = owner.get()) Engine::current().guard(c, passed);
    });
}

}  // namespace pw

namespace pw::sdk {

namespace {
// Weak, so that this static does not keep a gate alive past the run whose engine holds it.
std::weak_ptr<ParentalGate>& currentGate() {
    static std::weak_ptr<ParentalGate> g;
    return g;
}

constexpr Color kInk{0.29f, 0.18f, 0.13f, 1};
constexpr Color kDigitFace{1, 0.79f, 0.24f, 1};
constexpr Rect kTyped{760, 590, 400, 70};
// The reason and the question each on a line of its own, across the whole panel: the longest
// question ("What is seven times seven, plus seven hundred?") fits on one line there.
constexpr Rect kWhy{280, 760, 1360, 60}, kQuestion{280, 675, 1360, 70};
// Keys a grown-up's finger hits without a second look: 170 reference pixels, 50 apart.
constexpr float kDigitSize = 170, kDigitGap = 50, kDigitsLeft = 960 - (5 * 170 + 4 * 50) / 2.0f;
constexpr float kTopRowY = 370, kBottomRowY = 150;  // clear of the panel's rim

std::vector<PromptButton> makeButtons() {
    std::vector<PromptButton> b;
    // 1 2 3 4 5 on the top row, 6 7 8 9 0 below: the order of a phone's keypad, in two rows.
    for (int i = 0; i < 10; ++i) {
        int digit = (i + 1) % 10;
        float x = kDigitsLeft + float(i % 5) * (kDigitSize + kDigitGap);
        float y = i < 5 ? kTopRowY : kBottomRowY;
        b.push_back({digit,
                     {x, y, kDigitSize, kDigitSize},
                     std::to_string(digit),
                     "sprites/btn_round.svg",
                     kDigitFace,
                     64,
                     kInk});
    }
    b.push_back({ParentalGate::kCancel,
                 {1450, 775, 170, 170},
                 "",
                 "sprites/btn_close.svg",
                 {1, 0.37f, 0.37f, 1},
                 40,
                 kInk});
    return b;
}
}  // namespace

std::shared_ptr<ParentalGate> ParentalGate::existing() {
    if (!Engine::exists()) return nullptr;
    auto g = currentGate().lock();
    // A gate still alive from another engine does not count, since its overlay is on that engine;
    // current() then makes a new one.
    return g && g->engine_ == &Engine::current() ? g : nullptr;
}

std::shared_ptr<ParentalGate> ParentalGate::current() {
    if (auto g = existing()) return g;
    auto g = std::make_shared<ParentalGate>(Engine::current());
    currentGate() = g;
    // Cannot move into the constructor: shared_from_this needs an owning shared_ptr. Without this
    // call the gate would end with the caller's pointer.
    g->postBeat();
    return g;
}

// Its own random numbers, so the game's sequence is the same whether or not a grown-up was
// asked; from the run's seed, so a run with a given seed asks the same questions.
ParentalGate::ParentalGate(Engine& engine) : engine_(&engine), rng_(&engine.randomStream("gate")) {
    engine_->addOverlay(this);
}

ParentalGate::~ParentalGate() {
    // Leaves the engine it was added to, unless that one is gone or another has taken its place.
    if (Engine::exists() && &Engine::current() == engine_) engine_->removeOverlay(this);
}

void ParentalGate::postBeat() {
    engine_->post([self = shared_from_this()] { self->engine_->postAgain(); });
}

bool ParentalGate::locked() const { return engine_->unscaledTime() < lockedUntil_; }

const std::string& ParentalGate::lockedMessage() const {
    const int left = int(std::ceil(lockedUntil_ - engine_->unscaledTime()));
    if (left != lockedShown_) {
        lockedShown_ = left;
        lockedText_ = "That was not right three times.\nPlease try again in " +
                      std::to_string(left) + (left == 1 ? " second." : " seconds.");
    }
    return lockedText_;
}

void ParentalGate::ask(std::string why, std::function<void()> passed) {
    question_ = GateQuestion::draw(*rng_);
    why_ = std::move(why);
    // Put together once: the gate is drawn every frame it is up, with no allocation.
    question_text_ = question();
    passed_ = std::move(passed);
    typed_.clear();
    showing_ = true;
    panel_.reset();
}

void ParentalGate::close() {
    showing_ = false;
    passed_ = nullptr;
    typed_.clear();
}

void ParentalGate::press(int button) {
    if (!showing_) return;
    if (button == kCancel) return close();
    if (button < 0 || button > 9 || locked()) return;
    typed_ += char('0' + button);
    if (typed_.size() < size_t(GateQuestion::kDigits)) return;
    bool right = typed_ == std::to_string(answer());
    auto passed = std::move(passed_);
    close();
    answered(right);
    if (right && passed) passed();
}

void ParentalGate::answered(bool right) {
    // A wrong answer closes the gate, and a new question comes with the next ask; the third in
    // a row shuts it for a while, the game's own clock telling how long, so a run replays the
    // same.
    if (right) {
        wrongInARow_ = 0;
        return;
    }
    if (++wrongInARow_ < kWrongBeforeLock) return;
    wrongInARow_ = 0;
    lockedUntil_ = engine_->unscaledTime() + kLockSeconds;
}

// ---- on the screen ---------------------------------------------------------------------------

const std::vector<PromptButton>& ParentalGate::buttons() {
    static const std::vector<PromptButton> b = makeButtons();
    return b;
}

Rect ParentalGate::buttonRect(int button) const {
    for (const PromptButton& b : buttons())
        if (b.id == button)
            return PromptPanel::toScreen(b.ref, engine_->screenWidth(), engine_->screenHeight());
    return {};
}

// Answers true for the click that closes the gate as well, so that click does not also reach the
// game underneath.
bool ParentalGate::routePointer(const PointerFrame& p) {
    if (!showing_) return false;
    int clicked = panel_.route(buttons(), p, engine_->screenWidth(), engine_->screenHeight());
    if (clicked >= 0) press(clicked);
    return true;
}

void ParentalGate::appendDraw(DrawList& out, int w, int h) const {
    if (!showing_) return;
    static const std::string kHeading = "For grown-ups", kTypedBack = "sprites/bar_back.svg";
    if (locked()) {
        PromptPanel::drawFrame(out, kHeading, lockedMessage(), w, h);
        PromptPanel::drawButtons(out, {buttons().back()}, w, h, panel_.pressed());
        return;
    }
    static const std::string kNone;
    PromptPanel::drawFrame(out, kHeading, kNone, w, h);
    PromptPanel::drawText(out, why_, kWhy, 42, kInk, w, h);
    PromptPanel::drawText(out, question_text_, kQuestion, 44, kInk, w, h);
    PromptPanel::drawPicture(out, kTypedBack, kTyped, {0.54f, 0.35f, 0.24f, 1}, w, h);
    std::string shown = typed_;
    while (shown.size() < size_t(GateQuestion::kDigits)) shown += '_';
    for (size_t i = shown.size() - 1; i > 0; --i) shown.insert(i, " ");  // "3 4 _": places to fill
    PromptPanel::drawText(out, shown, kTyped, 64, {1, 1, 1, 1}, w, h);
    PromptPanel::drawButtons(out, buttons(), w, h, panel_.pressed());
}

}  // namespace pw::sdk
