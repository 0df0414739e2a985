/*
 * Shows the album's kept pizzas on framed pages that are built once, on the first opening that
 * finds a pizza. Open chooses between the empty dish and the pages, build and makePage create the
 * slots, and each slot's button calls ShowLarge with its place in the whole album. That place is
 * looked up in the album again at the tap, so pages and album must stay in step; Forget drops the
 * slots and clears built_ when the album is emptied.
 */
#include "flow/PizzaGallery.h"

#include <algorithm>
#include <string>

#include "flow/PizzaPicture.h"
#include "flow/ScrollSnapRect.h"
#include "flow/SoundManager_Own.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/album.h"
#include "platform/tween.h"

PW_TYPE(PizzaGallery)

void PizzaGallery::describe(pw::TypeBuilder<PizzaGallery>& t) {
    using G = PizzaGallery;
    // The name "PressSound" must match the string makePage puts in each slot's press binding.
    t.requiredSetting("pages", &G::pages)
        .requiredSetting("content", &G::content)
        .requiredSetting("empty", &G::empty)
        .requiredSetting("large", &G::large)
        .requiredSetting("largePizza", &G::largePizza)
        .setting("sparkles", &G::sparkles)
        .setting("frame", &G::frame)
        .op("Open", &G::Open)
        .op("Close", &G::Close)
        .op("CloseLarge", &G::CloseLarge)
        .op("ShowLarge", &G::ShowLarge)
        .op("Forget", &G::Forget)
        .op("PressSound", &G::PressSound);
}

void PizzaGallery::Open() {
    const bool none = pw::Album::pizzas().empty();
    // The pages are made once per visit to the menu: nothing is baked while it shows.
    if (!none && !built_) build();
    // The pages are made before this point because ScrollSnapRect counts the content's children
    // once, in its onStart; a page added later would get no position.
    gameObject().setActive(true);
    large->setActive(false);
    empty->setActive(none);
    // Until the view's onStart has run, its _container is empty and the SetPage below is skipped,
    // as there are no page positions to read yet; that onStart then shows startingPage by itself.
    pages->setActive(!none);
    if (!none)
        if (auto* view = pages->getComponent<ScrollSnapRect>(); view && view->_container)
            view->SetPage(0);  // the newest pizza first, whenever the gallery opens
}

void PizzaGallery::Close() {
    large->setActive(false);
    gameObject().setActive(false);
}

void PizzaGallery::Forget() {
    for (pw::GameObject* page : content->gameObject().children()) page->setActive(false);
    slots_.clear();
    built_ = false;
}

void PizzaGallery::build() {
    built_ = true;
    const int count = int(pw::Album::pizzas().size());
    // Rounds up to whole pages: 7 pizzas give pages 0, 1 and 2, as 6 < 7 but 9 is not.
    for (int page = 0; page * kPerPage < count; ++page) makePage(page);
}

void PizzaGallery::makePage(int page) {
    const std::vector<pw::PizzaRecord>& pizzas = pw::Album::pizzas();
    pw::GameObject* p =
        pw::createObject("GalleryPage" + std::to_string(page), &content->gameObject());
    auto* rect = p->addComponent<pw::RectTransform>();
    // As the dish pages are: the view's height, one reference screen wide.
    rect->setAnchorMin({0.5f, 0});
    rect->setAnchorMax({0.5f, 1});
    rect->setSizeDelta({1920, 0});
    // Of 7 pizzas, page 2 gets min(3, 7 - 6) = 1, placed at 0. A full page has its three at -470,
    // 0 and 470, and a pair sits at -235 and 235.
    const int onPage = std::min(kPerPage, int(pizzas.size()) - page * kPerPage);
    for (int j = 0; j < onPage; ++j) {
        const int index = page * kPerPage + j;
        pw::GameObject* slot = pw::createObject("GalleryPizza" + std::to_string(index), p);
        auto* r = slot->addComponent<pw::RectTransform>();
        r->setSizeDelta({kSlot, kSlot});
        // A page of fewer pizzas has them in its middle.
        r->setAnchoredPosition({(float(j) - float(onPage - 1) / 2) * kSlotGap, 0});
        slot->addComponent<pw::Image>()->setSprite(frame);
        auto* b = slot->addComponent<pw::Button>();
        // Heard as the finger lands, as every button of the menu is.
        b->setPressBindings(
            {pw::ClickBinding{pw::Ref<pw::GameObject>(&gameObject()), "PressSound"}});
        // The listener keeps its own copy of index, counted over the whole album and not within
        // the page.
        b->onClick().addListener([this, index] { ShowLarge(index); }, this);
        PizzaPicture::draw(pizzas[size_t(index)], *slot, kPizzaSide);
        slots_.push_back(pw::Ref<pw::GameObject>(slot));
    }
}

void PizzaGallery::ShowLarge(int index) {
    const std::vector<pw::PizzaRecord>& pizzas = pw::Album::pizzas();
    if (index < 0 || index >= int(pizzas.size())) return;
    // PizzaPicture::draw only adds parts, so the pizza shown before has to go first.
    for (pw::GameObject* old : largePizza->children()) old->destroy();
    PizzaPicture::draw(pizzas[size_t(index)], *largePizza, kLargeSide);
    large->setActive(true);
    twinkle();
    if (SoundManager_Own::Instance) SoundManager_Own::Instance->Celebration_s();
}

void PizzaGallery::twinkle() {
    // Each sparkle swings between 0.4 and full size without end. The delays repeat as 0, 0.15 and
    // 0.3 s, so neighbours do not pulse together.
    for (size_t i = 0; i < sparkles.size(); ++i) {
        pw::Transform& t = sparkles[i]->transform();
        t.setLocalScale({0.4f, 0.4f, 1});
        pw::tween::scale(t, {1, 1, 1}, kTwinkleSeconds)
            .delay(float(i % 3) * kTwinkleSeconds / 3)
            .loops(-1, pw::LoopType::Yoyo);
    }
}

void PizzaGallery::PressSound() {
    if (SoundManager_Own::Instance) SoundManager_Own::Instance->btn_sound();
}

void PizzaGallery::CloseLarge() { large->setActive(false); }
