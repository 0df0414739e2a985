// The UI components' scene settings: their names, how their values are read, and the fill
// amount that never leaves 0 to 1.
#include <gtest/gtest.h>

#include <map>

#include "UiTestKit.h"

using namespace pw;
using pw::uitest::UiWorld;

namespace {

// Width and height differ, so a mix-up of the two would show in the native size test.
SpriteAsset g_icon{"sprites/icon.svg", 300, 120, true};

// Answers the lookups a setting makes while it is read. A test puts an object into ids under the
// name its reference will use, and it must do so before the assign.
class FakeLoad : public LoadContext {
public:
    std::map<std::string, GameObject*> ids;
    GameObject* object(const std::string& id) override {
        // An unknown id gives null, which the reading side turns into the "no object with id"
        // error checked further down.
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    }
    // Any path gives the same icon, so these tests show that a sprite setting reaches its
    // component, not that a path is looked up correctly.
    Sprite sprite(const std::string&) override { return Sprite(&g_icon); }
    AudioClip clip(const std::string&) override { return AudioClip(); }
    // Follows the failure convention of the readers: null as the result and the reason in err.
    const Value* dataFile(const std::string&, std::string& err) override {
        err = "no data files here";
        return nullptr;
    }
};

Value vec(float x, float y) {
    Value v = Value::array();
    v.push(Value::number(x));
    v.push(Value::number(y));
    return v;
}

// A reference is an object with the single key "ref", not a bare string.
Value ref(const std::string& id) {
    Value v = Value::object();
    v.set("ref", Value::string(id));
    return v;
}

// Reads one setting into a component, as the scene loader does.
template <class T>
bool assign(T& c, const char* name, const Value& v, LoadContext& ctx, std::string& err) {
    const FieldInfo* f = typeInfo<T>().field(name);
    // Three things end here: an unknown name, a field that is not a scene setting, and one that
    // has no way to be assigned. A misspelt name thus fails the test with a message instead of
    // dereferencing null.
    if (!f || !f->setting || !f->assign) {
        err = std::string("no setting ") + name;
        return false;
    }
    return f->assign(c, v, ctx, err);
}

class UiSettings : public ::testing::Test {
protected:
    UiWorld w;
    FakeLoad ctx;
    std::string err;
    // Members are initialised in the order they are declared, so w has to stay above root, which
    // is built from it.
    GameObject* root = w.canvas("canvas");
};

TEST_F(UiSettings, FillAmountIsClampedOnEveryWrite) {
    Image* img = w.image("bar", root, {0, 0}, {100, 10})->getComponent<Image>();
    // The table has values below, on, inside and above the limits. 1.0035 is what a bar overshoots
    // to when it is filled by one more step of 0.0035.
    const struct {
        float written, stored;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.0035f, 1}, {7, 1}};
    // Each value is written by the setter and through the scene setting, since both ways must keep
    // the amount within 0 to 1.
    for (auto& c : cases) {
        img->setFillAmount(c.written);
        EXPECT_FLOAT_EQ(c.stored, img->fillAmount()) << "set " << c.written;
        ASSERT_TRUE(assign(*img, "fillAmount", Value::number(c.written), ctx, err)) << err;
        EXPECT_FLOAT_EQ(c.stored, img->fillAmount()) << "scene " << c.written;
    }
    // A bar filled a little each frame ends on exactly 1, so "full" can be tested with ==.
    img->setFillAmount(0);
    // 285 steps of 0.0035 give 0.9975, still short of full. Step 286 would give 1.001 and is
    // stored as 1, which ends the loop.
    int frames = 0;
    while (img->fillAmount() < 1) {
        img->setFillAmount(img->fillAmount() + 0.0035f);
        ++frames;
    }
    EXPECT_EQ(286, frames);
    // Compared exactly, not with a tolerance, because game code is meant to be able to test for
    // full with ==.
    EXPECT_EQ(1.0f, img->fillAmount());
}

TEST_F(UiSettings, SetNativeSizeTakesThePicturesPixels) {
    // The anchors are spread apart on both axes, so the element stretches with its parent until
    // the native size is taken.
    GameObject* o =
        w.element("icon", root, {{0.2f, 0.3f}, {0.8f, 0.9f}, {.5f, .5f}, {0, 0}, {0, 0}});
    auto* img = o->addComponent<Image>();
    img->setNativeSize();  // no picture: nothing changes
    EXPECT_EQ((Vec2{0.8f, 0.9f}), o->getComponent<RectTransform>()->anchorMax());
    img->setSprite(Sprite(&g_icon));
    img->setNativeSize();
    auto* rt = o->getComponent<RectTransform>();
    EXPECT_EQ((Vec2{300, 120}), rt->sizeDelta());
    // The size delta equals the real size only when both anchors meet in one point. That is why
    // the anchors must be brought together and not just the size set.
    EXPECT_EQ(rt->anchorMin(), rt->anchorMax()) << "a native size does not stretch";
    EXPECT_EQ((Vec2{300, 120}), rt->size());
}

TEST_F(UiSettings, EveryComponentReadsItsSettingsByName) {
    GameObject* o = w.element("o", root, {});
    auto* rt = o->getComponent<RectTransform>();
    // The fields get values that differ from each other, so a setting stored in the wrong field is
    // caught by the checks that follow.
    ASSERT_TRUE(assign(*rt, "anchorMin", vec(0, 0.5f), ctx, err)) << err;
    ASSERT_TRUE(assign(*rt, "anchorMax", vec(1, 0.5f), ctx, err)) << err;
    ASSERT_TRUE(assign(*rt, "pivot", vec(0, 1), ctx, err)) << err;
    ASSERT_TRUE(assign(*rt, "anchoredPosition", vec(5, 6), ctx, err)) << err;
    ASSERT_TRUE(assign(*rt, "sizeDelta", vec(-10, 40), ctx, err)) << err;
    EXPECT_EQ((Vec2{0, 0.5f}), rt->anchorMin());
    EXPECT_EQ((Vec2{1, 0.5f}), rt->anchorMax());
    EXPECT_EQ((Vec2{0, 1}), rt->pivot());
    EXPECT_EQ((Vec2{5, 6}), rt->anchoredPosition());
    EXPECT_EQ((Vec2{-10, 40}), rt->sizeDelta());

    auto* canvas = root->getComponent<Canvas>();
    ASSERT_TRUE(assign(*canvas, "sortingOrder", Value::integer(4), ctx, err)) << err;
    ASSERT_TRUE(assign(*canvas, "referenceResolution", vec(1280, 720), ctx, err)) << err;
    EXPECT_EQ(4, canvas->sortingOrder());
    // 1920 / 1280 and 1080 / 720 both give 1.5, so the result does not depend on which side of the
    // screen the scale is taken from.
    EXPECT_FLOAT_EQ(1.5f, canvas->scaleFactor());

    auto* text = o->addComponent<Text>();
    ASSERT_TRUE(assign(*text, "text", Value::string("12"), ctx, err)) << err;
    // The size is a float, yet a whole number in the file must be accepted for it.
    ASSERT_TRUE(assign(*text, "fontSize", Value::integer(72), ctx, err)) << err;
    ASSERT_TRUE(assign(*text, "alignment", Value::string("right"), ctx, err)) << err;
    EXPECT_EQ("12", text->text());
    EXPECT_FLOAT_EQ(72, text->fontSize());
    EXPECT_EQ(TextAlign::Right, text->alignment());
    // A word outside the known set is an error, not a silent fall back to some default. The same
    // holds for the image type "sliced" below.
    EXPECT_FALSE(assign(*text, "alignment", Value::string("middle"), ctx, err));

    auto* img = o->addComponent<Image>();
    ASSERT_TRUE(assign(*img, "sprite", Value::string("sprites/icon.svg"), ctx, err)) << err;
    ASSERT_TRUE(assign(*img, "imageType", Value::string("filled"), ctx, err)) << err;
    ASSERT_TRUE(assign(*img, "preserveAspect", Value::boolean(true), ctx, err)) << err;
    ASSERT_TRUE(assign(*img, "raycastTarget", Value::boolean(false), ctx, err)) << err;
    EXPECT_EQ(&g_icon, img->sprite().asset());
    EXPECT_EQ(ImageType::Filled, img->imageType());
    EXPECT_TRUE(img->preserveAspect());
    EXPECT_FALSE(img->raycastTarget());
    EXPECT_FALSE(assign(*img, "imageType", Value::string("sliced"), ctx, err));

    GameObject* c = w.box("content", o, {0, 0}, {10, 10});
    // The reference names an object, while the setting holds that object's RectTransform. The
    // target therefore needs one, which box() adds.
    ctx.ids["content"] = c;
    auto* scroll = o->addComponent<ScrollRect>();
    ASSERT_TRUE(assign(*scroll, "content", ref("content"), ctx, err)) << err;
    // Horizontal, inertia and the rate are set to something other than their defaults, so a
    // setting that was read but not stored would be noticed.
    ASSERT_TRUE(assign(*scroll, "horizontal", Value::boolean(false), ctx, err)) << err;
    ASSERT_TRUE(assign(*scroll, "vertical", Value::boolean(true), ctx, err)) << err;
    ASSERT_TRUE(assign(*scroll, "inertia", Value::boolean(false), ctx, err)) << err;
    ASSERT_TRUE(assign(*scroll, "decelerationRate", Value::number(0.5), ctx, err)) << err;
    EXPECT_EQ(c->getComponent<RectTransform>(), scroll->content());
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FALSE(scroll->inertia());
    EXPECT_FLOAT_EQ(0.5f, scroll->decelerationRate());
}

// A scene file may leave settings out, so changing a default changes each scene that relies on it.
TEST_F(UiSettings, DefaultsMatchAFreshEditorWidget) {
    GameObject* o = w.element("o", root, {});
    auto* scroll = o->addComponent<ScrollRect>();
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_TRUE(scroll->vertical());
    EXPECT_TRUE(scroll->inertia());
    EXPECT_FLOAT_EQ(0.135f, scroll->decelerationRate());
    auto* img = o->addComponent<Image>();
    EXPECT_TRUE(img->raycastTarget());
    EXPECT_FLOAT_EQ(1, img->fillAmount());
    // Images take part in pointer hits by default and texts do not, so the two defaults must not
    // be unified.
    EXPECT_FALSE(o->addComponent<Text>()->raycastTarget());
    auto* b = o->addComponent<Button>();
    EXPECT_TRUE(b->interactable());
    EXPECT_EQ(1920, root->getComponent<Canvas>()->referenceResolution().x);
}

// Builds the smallest complete binding, a target and an operation. The tests add an argument or a
// wrong key to it.
Value binding(const std::string& target, const std::string& op) {
    Value v = Value::object();
    v.set("target", ref(target));
    v.set("op", Value::string(op));
    return v;
}

TEST_F(UiSettings, ButtonReadsItsClickBindings) {
    GameObject* menu = w.engine.createObject("menu");
    ctx.ids["menu"] = menu;
    auto* b = w.button("play", root, {0, 0});
    ASSERT_TRUE(assign(*b, "interactable", Value::boolean(false), ctx, err)) << err;
    EXPECT_FALSE(b->interactable());

    // One entry for each kind of argument: none, an integer and a string. Their order in the list
    // must be kept in bindings().
    Value list = Value::array();
    list.push(binding("menu", "onclicknext"));
    Value withInt = binding("menu", "OnClickButton");
    withInt.set("int", Value::integer(2));
    list.push(withInt);
    Value withString = binding("menu", "Say");
    withString.set("string", Value::string("hi"));
    list.push(withString);
    ASSERT_TRUE(assign(*b, "onClick", list, ctx, err)) << err;
    ASSERT_EQ(3u, b->bindings().size());
    EXPECT_EQ(menu, b->bindings()[0].target.get());
    EXPECT_EQ("onclicknext", b->bindings()[0].op);
    EXPECT_EQ(ClickBinding::Arg::None, b->bindings()[0].arg);
    EXPECT_EQ(ClickBinding::Arg::Int, b->bindings()[1].arg);
    EXPECT_EQ(2, b->bindings()[1].intArg);
    EXPECT_EQ(ClickBinding::Arg::String, b->bindings()[2].arg);
    EXPECT_EQ("hi", b->bindings()[2].stringArg);
    // The readable form is the target's name, a dot, the operation and the argument in brackets.
    EXPECT_EQ("menu.OnClickButton(2)", Codec<ClickBinding>::show(b->bindings()[1]));
}

// Each value breaks one rule, so that the message can be tied to its cause. The same button serves
// for all of them, which works because a rejected list leaves no binding behind.
TEST_F(UiSettings, BadClickBindingsAreRejectedWithTheirPath) {
    auto* b = w.button("play", root, {0, 0});
    ctx.ids["menu"] = w.engine.createObject("menu");
    // Either argument would be accepted alone; having both is the error, and it is reported at
    // "string".
    Value twoArgs = binding("menu", "Go");
    twoArgs.set("int", Value::integer(1));
    twoArgs.set("string", Value::string("x"));
    Value noOp = Value::object();
    noOp.set("target", ref("menu"));
    Value noTarget = Value::object();
    noTarget.set("op", Value::string("Go"));
    // Complete apart from the extra key, which shows that unknown keys are refused and not
    // skipped.
    Value stray = binding("menu", "Go");
    stray.set("method", Value::string("Go"));
    // The text "1" is not converted to a number.
    Value wrongInt = binding("menu", "Go");
    wrongInt.set("int", Value::string("1"));
    const struct {
        Value v;
        const char* error;
    } cases[] = {
        {binding("nowhere", "Go"), "target: no object with id \"nowhere\""},
        {twoArgs, "string: a click binding takes one argument at most"},
        {noOp, "a click binding needs \"op\""},
        {noTarget, "a click binding needs \"target\""},
        {stray, "method: unknown key in a click binding"},
        {wrongInt, "int: expected an integer"},
        {Value::string("menu.Go"), "expected a click binding"},
    };
    for (auto& c : cases) {
        Value list = Value::array();
        // The value is the only entry, at index 0, so the path in the error has to begin with
        // "/0".
        list.push(c.v);
        // Cleared so that a message left by the previous case cannot satisfy the checks.
        err.clear();
        EXPECT_FALSE(assign(*b, "onClick", list, ctx, err)) << c.error;
        // The path starts at the list entry.
        EXPECT_EQ(0u, err.rfind("/0", 0)) << err;
        // Searched for anywhere in the text, because the path stands in front of the message.
        EXPECT_NE(std::string::npos, err.find(c.error)) << err;
        EXPECT_TRUE(b->bindings().empty()) << "a rejected list leaves the button as it was";
    }
}

}  // namespace
