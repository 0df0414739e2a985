// What the UI hands the backend: images and texts in canvas and hierarchy order, in screen
// pixels, with fills, kept proportions, tints and font sizes worked out.
#include <gtest/gtest.h>

#include "UiTestKit.h"

using namespace pw;
using pw::uitest::UiWorld;

namespace {

// Sprites are built from the addresses of these assets, so they live at file scope and outlast
// each test's world. The 4:1 shape of the first matters to the aspect test. The last has no size
// and its flag is false.
SpriteAsset g_wide{"sprites/wide.svg", 400, 100, true};
SpriteAsset g_square{"sprites/square.svg", 64, 64, true};
SpriteAsset g_missing{"sprites/missing.svg", 0, 0, false};

// The items of one kind, by the text or sprite they show.
std::vector<std::string> labels(const DrawList& d) {
    std::vector<std::string> out;
    for (auto& it : d.items) {
        // Text is looked for first, then a sprite. What has neither is a plain panel.
        if (it.kind == DrawItem::Kind::Text)
            out.push_back("text " + it.text);
        else if (it.sprite)
            out.push_back(it.sprite->path);
        else
            out.push_back("panel");
    }
    return out;
}

// Pictures made here are all 100 by 100 in the middle of their parent. They overlap, so their
// order in the draw list is what tells which is on top.
GameObject* picture(UiWorld& w, const std::string& name, GameObject* parent, SpriteAsset& a) {
    GameObject* o = w.image(name, parent, {0, 0}, {100, 100});
    o->getComponent<Image>()->setSprite(Sprite(&a));
    return o;
}

TEST(UiDraw, CanvasesBySortingOrderThenTheHierarchy) {
    UiWorld w;
    // Created first but with the higher order, so creation order alone would give the wrong list.
    GameObject* popup = w.canvas("popup", 2);
    GameObject* main = w.canvas("main", 0);
    GameObject* panel = picture(w, "panel", main, g_wide);
    // A child of the panel: it must come right after its parent and before the label, which is the
    // panel's next sibling.
    picture(w, "icon", panel, g_square);
    GameObject* label = w.box("label", main, {0, 0}, {300, 80});
    label->addComponent<Text>()->setText("Pizza");
    picture(w, "close", popup, g_square);
    // Inactive or disabled elements draw nothing.
    picture(w, "hidden", main, g_wide)->setActive(false);
    picture(w, "off", main, g_wide)->getComponent<Image>()->setEnabled(false);
    w.step();
    EXPECT_EQ((std::vector<std::string>{"sprites/wide.svg", "sprites/square.svg", "text Pizza",
                                        "sprites/square.svg"}),
              labels(w.engine.drawList()));
    // Raising a canvas puts it on top.
    main->getComponent<Canvas>()->setSortingOrder(3);
    EXPECT_EQ((std::vector<std::string>{"sprites/square.svg", "sprites/wide.svg",
                                        "sprites/square.svg", "text Pizza"}),
              labels(w.engine.drawList()));
}

TEST(UiDraw, TheUiComesAfterTheWorld) {
    UiWorld w;
    GameObject* cam = w.engine.createObject("camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>();
    GameObject* tomato = w.engine.createObject("tomato");
    auto* r = tomato->addComponent<SpriteRenderer>();
    r->setSprite(Sprite(&g_square));
    // 100 against the canvas's -5: sorting orders of world sprites and canvases are not compared
    // with each other, and the UI still comes last.
    r->setSortingOrder(100);
    picture(w, "button", w.canvas("canvas", -5), g_wide);
    w.step();
    EXPECT_EQ((std::vector<std::string>{"sprites/square.svg", "sprites/wide.svg"}),
              labels(w.engine.drawList()));
}

TEST(UiDraw, ItemsAreInScreenPixels) {
    // At 1280 x 720 a reference pixel is two thirds of a screen pixel. The image's offset of (300,
    // -150) becomes (200, -100) from the centre at (640, 360), and its 240 x 120 becomes 160 x 80.
    UiWorld w(1280, 720);
    GameObject* root = w.canvas("canvas");
    GameObject* img = w.image("img", root, {300, -150}, {240, 120});
    img->getComponent<Image>()->setColor({1, 0, 0, 0.5f});
    GameObject* label = w.box("label", root, {-300, 0}, {600, 90});
    auto* t = label->addComponent<Text>();
    t->setText("Hello");
    t->setFontSize(60);
    t->setAlignment(TextAlign::Left);
    // Doubles the text on top of the canvas scale: font 60 * 2 * 2/3 = 80, width 600 * 2 * 2/3 =
    // 800.
    label->transform().setLocalScale({2, 2, 1});
    w.step();
    const DrawList& d = w.engine.drawList();
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(2u, d.items.size());
    const DrawItem& box = d.items[0];
    EXPECT_EQ(DrawItem::Kind::Fill, box.kind) << "an image without a picture is a plain panel";
    EXPECT_NEAR(640 + 200, box.quad.center.x, 0.01f);
    EXPECT_NEAR(360 - 100, box.quad.center.y, 0.01f);
    EXPECT_NEAR(160, box.quad.size.x, 0.01f);
    EXPECT_NEAR(80, box.quad.size.y, 0.01f);
    EXPECT_EQ((Color{1, 0, 0, 0.5f}), box.color);
    const DrawItem& text = d.items[1];
    EXPECT_EQ(DrawItem::Kind::Text, text.kind);
    EXPECT_EQ("Hello", text.text);
    EXPECT_EQ(HAlign::Left, text.align);
    EXPECT_NEAR(60 * 2 * 2.0f / 3, text.fontSize, 0.01f) << "font size follows canvas and scale";
    EXPECT_NEAR(800, text.quad.size.x, 0.01f);
}

TEST(UiDraw, FilledImagesDrawTheirFillAmount) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    // Two filled images, one with a picture and one without, because the cut is made in different
    // places for them.
    GameObject* bar = picture(w, "bar", root, g_wide);
    auto* img = bar->getComponent<Image>();
    img->setImageType(ImageType::Filled);
    img->setFillAmount(0.25f);
    GameObject* plain = w.image("plain", root, {0, 200}, {400, 40});
    plain->getComponent<Image>()->setImageType(ImageType::Filled);
    plain->getComponent<Image>()->setFillAmount(0.5f);
    w.step();
    const DrawList& d = w.engine.drawList();
    ASSERT_EQ(2u, d.items.size());
    EXPECT_FLOAT_EQ(0.25f, d.items[0].fill);
    EXPECT_FLOAT_EQ(100, d.items[0].quad.size.x)
        << "the picture keeps its quad; the backend cuts it";
    // A panel without a picture is cut here: its left edge stays put.
    EXPECT_FLOAT_EQ(200, d.items[1].quad.size.x);
    // The full panel is 400 wide around x 960, so its left edge is at 760. Half of it is 200 wide
    // and centred 100 further right. Its fill is then reported as 1, so that it is not cut a
    // second time.
    EXPECT_FLOAT_EQ(760 + 100, d.items[1].quad.center.x);
    EXPECT_FLOAT_EQ(1, d.items[1].fill);
    img->setImageType(ImageType::Simple);
    EXPECT_FLOAT_EQ(1, w.engine.drawList().items[0].fill) << "a simple image ignores the amount";
}

TEST(UiDraw, PreserveAspectFitsThePictureInsideTheRect) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    GameObject* o = w.image("o", root, {0, 0}, {200, 200});
    auto* img = o->getComponent<Image>();
    img->setSprite(Sprite(&g_wide));
    // The picture is 400 x 100 and the rect 200 x 200. Width is the tighter limit: 200 / 400 =
    // 0.5, which gives 200 x 50. The spare height is shared above and below, so the centre stays
    // at 540.
    img->setPreserveAspect(true);
    w.step();
    Quad q = w.engine.drawList().items.at(0).quad;
    EXPECT_FLOAT_EQ(200, q.size.x);
    EXPECT_FLOAT_EQ(50, q.size.y);
    EXPECT_FLOAT_EQ(540, q.center.y) << "centred";
    // Without it the picture is stretched to the full rect, whatever its own shape.
    img->setPreserveAspect(false);
    EXPECT_FLOAT_EQ(200, w.engine.drawList().items.at(0).quad.size.y);
}

TEST(UiDraw, AMissingPictureDrawsNothingButStillTakesPresses) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    // Presses are tested against the element's rect, so a picture that cannot be drawn still
    // blocks what is behind it.
    GameObject* o = picture(w, "o", root, g_missing);
    w.moveTo(w.screenAt({0, 0}));
    EXPECT_TRUE(w.engine.drawList().items.empty());
    EXPECT_TRUE(EventSystem::isPointerOverUi());
    o->getComponent<Image>()->setColor({1, 1, 1, 0});
    EXPECT_TRUE(w.engine.drawList().items.empty());
}

TEST(UiDraw, RotationAndMirroringReachTheQuad) {
    UiWorld w;
    GameObject* root = w.canvas("canvas");
    GameObject* o = picture(w, "o", root, g_square);
    o->transform().setLocalEulerAngles({0, 0, 30});
    // The negative scale reaches the backend as a flip flag. The quad's size stays positive and
    // the angle is not changed by the mirroring.
    o->transform().setLocalScale({-1, 1, 1});
    w.step();
    Quad q = w.engine.drawList().items.at(0).quad;
    EXPECT_FLOAT_EQ(30, q.rotation);
    EXPECT_TRUE(q.flipX);
    EXPECT_FALSE(q.flipY);
    EXPECT_FLOAT_EQ(100, q.size.x);
}

}  // namespace
