#include "sdk/ParentalGate.h"

#include "platform/gate.h"
#include "sdk/RatingPrompt.h"

namespace pw {

void GrownUpGate::ask(Component& asker, const std::string& why, std::function<void()> passed) {
    Ref<Component> owner(&asker);
    sdk::ParentalGate::current()->ask(why, [owner, passed = std::move(passed)] {
        if (Component* c = owner.get()) Engine::current().guard(c, passed);
    });
}

}  // namespace pw

namespace pw::sdk {

namespace {
std::weak_ptr<ParentalGate>& currentGate() {
    static std::weak_ptr<ParentalGate> g;
    return g;
}

constexpr Color kInk{0.29f, 0.18f, 0.13f, 1};
constexpr Color kDigitFace{1, 0.79f, 0.24f, 1};
constexpr Rect kTyped{760, 550, 400, 90};
// Keys a finger fits: 150 reference pixels, 40 apart.
constexpr float kDigitSize = 150, kDigitGap = 40, kDigitsLeft = 960 - (5 * 150 + 4 * 40) / 2.0f;
constexpr float kTopRowY = 370, kBottomRowY = 180;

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
                 {1390, 780, 150, 150},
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
    return g && g->engine_ == &Engine::current() ? g : nullptr;
}

std::shared_ptr<ParentalGate> ParentalGate::current() {
    if (auto g = existing()) return g;
    auto g = std::make_shared<ParentalGate>(Engine::current());
    currentGate() = g;
    g->postBeat();
    return g;
}

// Its own random numbers, so the game's sequence is the same whether or not a grown-up was
// asked; from the run's seed, so a run with a given seed asks the same sums.
ParentalGate::ParentalGate(Engine& engine) : engine_(&engine), rng_(&engine.randomStream("gate")) {
    engine_->addOverlay(this);
}

ParentalGate::~ParentalGate() {
    if (Engine::exists() && &Engine::current() == engine_) engine_->removeOverlay(this);
}

void ParentalGate::postBeat() {
    engine_->post([self = shared_from_this()] { self->engine_->postAgain(); });
}

std::string ParentalGate::numberWord(int n) {
    static const char* const words[] = {"zero", "one", "two",   "three", "four",
                                        "five", "six", "seven", "eight", "nine"};
    return n >= 0 && n <= 9 ? words[n] : std::to_string(n);
}

std::string ParentalGate::question() const {
    return "What is " + numberWord(a_) + " plus " + numberWord(b_) + "?";
}

void ParentalGate::ask(std::string why, std::function<void()> passed) {
    // Two numbers from 3 to 9 whose sum is at least 10: always two digits to type.
    // Plain modulo, as the game's own draws: the same sums for a seed on every standard
    // library, the browser build's included.
    a_ = 3 + int((*rng_)() % 7);
    b_ = 10 - a_ + int((*rng_)() % uint32_t(a_));
    why_ = std::move(why);
    // Put together once: the gate is drawn every frame it is up, with no allocation.
    message_ = why_ + "\n" + question();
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
    if (button < 0 || button > 9) return;
    typed_ += char('0' + button);
    if (typed_.size() < 2) return;
    bool right = typed_ == std::to_string(answer());
    auto passed = std::move(passed_);
    close();
    // A wrong answer just closes the gate: a child pressing at random gets one try in a
    // hundred each time, and a new question after that.
    if (!right) return;
    if (passed) passed();
    if (auto prompt = RatingPrompt::existing()) prompt->grownUpPassed();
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

bool ParentalGate::routePointer(const PointerFrame& p) {
    if (!showing_) return false;
    int clicked = panel_.route(buttons(), p, engine_->screenWidth(), engine_->screenHeight());
    if (clicked >= 0) press(clicked);
    return true;
}

void ParentalGate::appendDraw(DrawList& out, int w, int h) const {
    if (!showing_) return;
    static const std::string kHeading = "For grown-ups", kTypedBack = "sprites/bar_back.svg";
    PromptPanel::drawFrame(out, kHeading, message_, w, h);
    PromptPanel::drawPicture(out, kTypedBack, kTyped, {0.54f, 0.35f, 0.24f, 1}, w, h);
    std::string shown = typed_;
    while (shown.size() < 2) shown += '_';
    shown.insert(1, " ");  // "1 _": two places to fill
    PromptPanel::drawText(out, shown, kTyped, 64, {1, 1, 1, 1}, w, h);
    PromptPanel::drawButtons(out, buttons(), w, h, panel_.pressed());
}

}  // namespace pw::sdk
