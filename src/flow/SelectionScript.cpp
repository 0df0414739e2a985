#include "flow/SelectionScript.h"

#include "ads/MobAdsNetwork.h"
#include "flow/Dishes.h"
#include "flow/ScrollSnapRect.h"
#include "flow/SoundManager_Own.h"
#include "platform/rating.h"

int32_t SelectionScript::Counter = 0;
int32_t SelectionScript::madeDish = -1;

PW_TYPE(SelectionScript)

void SelectionScript::describe(pw::TypeBuilder<SelectionScript>& t) {
    t.classField("Counter", &SelectionScript::Counter, 0)
        .classField("madeDish", &SelectionScript::madeDish, -1)
        .op("OnClickButton", &SelectionScript::OnClickButton)
        .op("OnClickHome", &SelectionScript::OnClickHome);
}

// Before the pages lay themselves out on their first frame: they start on the made dish's.
void SelectionScript::onCreate() {
    const int32_t dish = madeDish;
    madeDish = -1;
    if (dish < 0) return;
    ScrollSnapRect* pages = pw::findComponent<ScrollSnapRect>();
    if (!pages) return;
    const int32_t page = pageOfDish(*pages, dish);
    if (page >= 0) openOnPage(*pages, page);
}

namespace {

bool choosesDish(const pw::GameObject& o, int32_t dish) {
    if (const auto* b = o.getComponent<pw::Button>())
        for (const pw::ClickBinding& c : b->bindings())
            if (c.op == "OnClickButton" && c.arg == pw::ClickBinding::Arg::Int && c.intArg == dish)
                return true;
    for (const pw::GameObject* child : o.children())
        if (choosesDish(*child, dish)) return true;
    return false;
}

void setInteractable(const pw::Ref<pw::GameObject>& o, bool on) {
    if (auto* b = o ? o->getComponent<pw::Button>() : nullptr) b->setInteractable(on);
}

}  // namespace

int32_t SelectionScript::pageOfDish(const ScrollSnapRect& pages, int32_t dish) {
    const pw::ScrollRect* view = pages.getComponent<pw::ScrollRect>();
    const pw::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return -1;
    const auto& list = content->gameObject().children();
    for (size_t i = 0; i < list.size(); ++i)
        if (choosesDish(*list[i], dish)) return static_cast<int32_t>(i);
    return -1;
}

// The page buttons look as they would had the child paged there: no going back from the first
// page, no going on from the last.
void SelectionScript::openOnPage(ScrollSnapRect& pages, int32_t page) {
    pages.startingPage = page;
    const pw::ScrollRect* view = pages.getComponent<pw::ScrollRect>();
    const int32_t count =
        view && view->content()
            ? static_cast<int32_t>(view->content()->gameObject().children().size())
            : 0;
    setInteractable(pages.prevButton, page > 0);
    setInteractable(pages.nextButton, page < count - 1);
}

void SelectionScript::onStart() {
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
}

void SelectionScript::OnClickButton(int num) {
    SoundManager_Own::Instance->btn_sound();
    // Each press has its own wait; the dish is recorded only when it ends, and only a dish
    // that exists leaves the scene.
    startRoutine(kSceneDelay, [num] {
        if (!dishes::exists(num)) return;
        Counter = num;
        pw::Scenes::load(kLoadingScene);
    });
    pw::Rating::showIfConditionsMet();
    pw::Rating::countCustomEvent();
}

void SelectionScript::OnClickHome() {
    SoundManager_Own::Instance->btn_sound();
    startRoutine(kSceneDelay, [] { pw::Scenes::load(kMenuScene); });
}
