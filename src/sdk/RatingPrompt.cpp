#include "sdk/RatingPrompt.h"

#include <climits>

#include "platform/rating.h"
#include "platform/store.h"

namespace pw {

void Rating::showIfConditionsMet() { sdk::RatingPrompt::current()->showIfConditionsMet(); }
void Rating::countCustomEvent() { sdk::RatingPrompt::current()->countCustomEvent(); }
bool Rating::due() {
    auto p = sdk::RatingPrompt::existing();
    return p && p->due();
}
void Rating::showDue() {
    if (auto p = sdk::RatingPrompt::existing()) p->showDue();
}

}  // namespace pw

namespace pw::sdk {

namespace {
// Does not own the prompt; the call posted by postBeat does.
std::weak_ptr<RatingPrompt>& currentPrompt() {
    static std::weak_ptr<RatingPrompt> p;
    return p;
}

// Stored under kAnsweredKey, where 0 stands for no answer yet, so neither value may be 0.
constexpr int kRated = 1, kDeclined = 2;
constexpr Color kInk{0.29f, 0.18f, 0.13f, 1};

const char* const kHeading = "For grown-ups";
const char* const kMessage =
    "If Pizza Workshop has made your child smile, a rating in the store helps other families "
    "find it and helps us make more games.";
}  // namespace

std::shared_ptr<RatingPrompt> RatingPrompt::existing() {
    if (!Engine::exists()) return nullptr;
    auto p = currentPrompt().lock();
    // A prompt that belongs to another engine is not this run's, so it is not handed out.
    return p && p->engine_ == &Engine::current() ? p : nullptr;
}

std::shared_ptr<RatingPrompt> RatingPrompt::current() {
    if (auto p = existing()) return p;
    auto p = std::make_shared<RatingPrompt>(Engine::current());
    currentPrompt() = p;
    // Needs the shared pointer made above, as shared_from_this fails on an object that none owns.
    p->postBeat();
    return p;
}

RatingPrompt::RatingPrompt(Engine& engine) : engine_(&engine) { engine_->addOverlay(this); }

RatingPrompt::~RatingPrompt() {
    // At the end of a run the engine is already gone; otherwise leave it no stale overlay.
    if (Engine::exists() && &Engine::current() == engine_) engine_->removeOverlay(this);
}

void RatingPrompt::postBeat() {
    // The beat keeps the prompt alive for the engine's run, coming back every frame.
    engine_->post([self = shared_from_this()] { self->engine_->postAgain(); });
}

// ---- conditions ------------------------------------------------------------------------------

bool RatingPrompt::conditionsMet() const {
    // Either stored answer blocks the prompt for good. Four counted events are too few, five are
    // enough.
    return !shownThisRun_ && Prefs::getInt(kAnsweredKey) == 0 &&
           Prefs::getInt(kEventsKey) >= kEventsNeeded;
}

void RatingPrompt::showIfConditionsMet() {
    // Sets the flag and does not clear it, so a later ask that fails the conditions leaves an
    // earlier one standing.
    if (conditionsMet()) due_ = true;
}

void RatingPrompt::showDue() {
    // Checked again: the answers kept in the preferences may have changed since it fell due.
    if (!due()) return;
    due_ = false;
    showing_ = shownThisRun_ = true;
    panel_.reset();
    Debug::log("rating prompt: shown");
}

void RatingPrompt::countCustomEvent() {
    // Once answered the count means nothing any more; don't keep writing it.
    if (Prefs::getInt(kAnsweredKey) != 0) return;
    int n = Prefs::getInt(kEventsKey);
    // A negative stored count starts again at 1, and INT_MAX stays put, since adding 1 to it would
    // overflow.
    Prefs::setInt(kEventsKey, n < 0 ? 1 : (n < INT_MAX ? n + 1 : n));
}

void RatingPrompt::choose(Choice c) {
    if (!showing_) return;
    // Cleared before the choice is acted on, so the prompt is already down when the store is asked
    // for, and a second choice does nothing.
    showing_ = false;
    switch (c) {
        case Choice::Rate:
            Debug::log("rating prompt: rate");
            Prefs::setInt(kAnsweredKey, kRated);
            Store::open(kStorePage);
            break;
        case Choice::NotNow:
            Debug::log("rating prompt: not now");
            // shownThisRun_ stays set, so even five new events bring the prompt back in a later
            // run at the earliest.
            Prefs::setInt(kEventsKey, 0);
            break;
        case Choice::Never:
            Debug::log("rating prompt: don't ask again");
            Prefs::setInt(kAnsweredKey, kDeclined);
            break;
    }
}

// ---- on the screen ---------------------------------------------------------------------------

const std::vector<PromptButton>& RatingPrompt::buttons() {
    static const std::vector<PromptButton> b = {
        {int(Choice::Rate),
         {560, 440, 800, 170},
         "Rate it in the store",
         "sprites/menu/btn_wide_green.svg",
         {0.36f, 0.8f, 0.37f, 1},
         52,
         {1, 1, 1, 1}},
        {int(Choice::NotNow),
         {300, 220, 620, 170},
         "Not now",
         "sprites/menu/btn_wide_yellow.svg",
         {1, 0.79f, 0.24f, 1},
         52,
         kInk},
        {int(Choice::Never),
         {1000, 220, 620, 170},
         "Don't ask again",
         "sprites/menu/btn_wide_blue.svg",
         {0.29f, 0.7f, 1, 1},
         44,
         {1, 1, 1, 1}},
    };
    return b;
}

// Gives a default Rect for a choice that has no button.
Rect RatingPrompt::buttonRect(Choice c) const {
    for (const PromptButton& b : buttons())
        if (b.id == int(c))
            return PromptPanel::toScreen(b.ref, engine_->screenWidth(), engine_->screenHeight());
    return {};
}

bool RatingPrompt::routePointer(const PointerFrame& p) {
    if (!showing_) return false;
    int clicked = panel_.route(buttons(), p, engine_->screenWidth(), engine_->screenHeight());
    if (clicked >= 0) choose(Choice(clicked));
    return true;  // the game under the prompt gets nothing while it is up
}

void RatingPrompt::appendDraw(DrawList& out, int w, int h) const {
    if (!showing_) return;
    // Made once: the prompt is drawn every frame it is up, with no allocation.
    static const std::string heading = kHeading, message = kMessage;
    PromptPanel::drawFrame(out, heading, message, w, h);
    PromptPanel::drawButtons(out, buttons(), w, h, panel_.pressed());
}

}  // namespace pw::sdk
