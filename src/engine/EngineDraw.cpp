// Step 11: the frame's draw list. World sprites and particles are sorted by sorting order,
// then depth (farther first), then creation order; the UI comes after the world, and what
// lies under an active screen cover comes after the UI, sorted the same way among itself.
#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/UiSystem.h"

namespace pw {

namespace {

// The size's sign becomes a flip, so the quad's width and height are never negative. At 100 pixels
// per unit, a width of -2 gives 200 pixels with fx inverted; if fx was already true, the two
// mirrorings cancel out.
Quad screenQuad(const Camera& cam, Vec3 worldCenter, Vec2 worldSize, float rotation, bool fx,
                bool fy) {
    float ppu = cam.pixelsPerUnit();
    Vec3 s = cam.worldToScreen(worldCenter);
    return {{s.x, s.y},
            {std::abs(worldSize.x) * ppu, std::abs(worldSize.y) * ppu},
            rotation,
            fx != (worldSize.x < 0),
            fy != (worldSize.y < 0)};
}

Quad spriteQuad(const Camera& cam, const SpriteRenderer& r, const TouchLooks::Drawn& look) {
    Vec2 s = r.size();
    Vec2 pv = r.pivot();
    Transform& t = r.transform();
    // A quad is placed by its middle, a sprite by its pivot: for a 2 by 1 sprite with pivot (0,
    // 0.5), the middle lies at local (1, 0).
    Vec3 center = t.transformPoint({(0.5f - pv.x) * s.x, (0.5f - pv.y) * s.y, 0});
    Vec3 scale = t.lossyScale();
    // A touch's look grows the sprite about the touched object's point.
    center = look.pivot + (center - look.pivot) * look.scale;
    Quad q = screenQuad(cam, center, {s.x * scale.x * look.scale, s.y * scale.y * look.scale},
                        t.worldRotation(), r.flipX(), r.flipY());
    // The shift is given for a screen 1080 pixels high, so 9 becomes 6 at 720. It is added after
    // projection, which keeps it independent of the camera's zoom.
    q.center.x += look.shift * float(Engine::current().screenHeight()) / 1080.0f;
    return q;
}

// Picks the first mask in list order whose bounds overlap the sprite's. An item carries one mask,
// so further overlapping masks have no effect on it.
const SpriteMask* maskFor(const SpriteRenderer& r, const std::vector<const SpriteMask*>& masks) {
    Rect b = r.bounds();
    for (auto* m : masks)
        if (m->bounds().overlaps(b)) return m;
    return nullptr;
}

}  // namespace

// The result is the engine's own list, emptied and refilled by the next call. Without a camera the
// world and the cover's backdrop are left out, but the UI and overlays are still added.
const DrawList& Engine::drawList() {
    // spriteQuad reads the screen height through Engine::current(), which must be this engine when
    // several live side by side.
    Use use(*this);
    drawList_.reset();
    Camera* cam = mainCamera();
    if (cam) {
        Color bg = cam->background();
        drawList_.clear = bg;
        appendWorldDraw(false);
    }
    ui_->refresh();
    ui_->appendDraw(drawList_);
    if (cam && ScreenCover::active()) {
        // Placed here, the backdrop lies over the world and the UI but under the covered objects.
        appendCoverBackdrop();
        appendWorldDraw(true);
    }
    for (Overlay* o : overlays_) o->appendDraw(drawList_, screenW_, screenH_);
    return drawList_;
}

void Engine::appendCoverBackdrop() {
    const Color c = ScreenCover::active()->backdrop();
    if (c.a <= 0) return;
    DrawItem it;
    it.kind = DrawItem::Kind::Fill;
    const float w = float(screenW_), h = float(screenH_);
    it.quad = {{w / 2, h / 2}, {w, h}};
    it.color = c;
    drawList_.items.push_back(it);
}

// Needs a main camera, which drawList() checks first. With a cover active it runs twice in a
// frame, and each component falls to exactly one of the two passes.
void Engine::appendWorldDraw(bool covered) {
    Camera& cam = *mainCamera();
    std::vector<const SpriteMask*>& masks = drawMasks_;
    masks.clear();
    for (SpriteMask* m : lists_.masks)
        if (!m->removed_ && m->isActiveAndEnabled() && m->sprite().drawable()) masks.push_back(m);

    // Most frames have no cover: then nobody needs to look up their parents for one.
    const bool anyCover = ScreenCover::active() != nullptr;
    std::vector<DrawItem>& out = worldDraw_;
    std::vector<DrawKey>& keys = worldKeys_;
    out.clear();
    keys.clear();
    auto add = [&](int order, float z, uint64_t seq, DrawItem&& it) {
        // The key is made before the item is pushed, so the list's size is still the index the
        // item is about to get.
        keys.push_back({order, z, seq, uint32_t(out.size())});
        out.push_back(std::move(it));
    };
    for (const LiveLists::Drawn& d : lists_.drawn) {
        Component* c = d.component;
        if (c->removed_ || !c->isActiveAndEnabled()) continue;
        const bool lifted = anyCover && ScreenCover::covers(c->gameObject());
        if (lifted != covered) continue;
        if (SpriteRenderer* r = d.sprite) {
            if (!r->sprite().drawable() || r->color().a <= 0) continue;
            DrawItem it;
            it.sprite = r->sprite().asset();
            TouchLooks::Drawn look;
            if (touchLooks_.any()) touchLooks_.lookOf(c->gameObject(), look);
            it.quad = spriteQuad(cam, *r, look);
            it.color = r->color();
            if (r->maskInteraction() != MaskInteraction::None) {
                const SpriteMask* m = maskFor(*r, masks);
                // With no mask overlapping, a sprite visible only inside masks is dropped, while
                // one visible outside them is drawn whole.
                if (!m && r->maskInteraction() == MaskInteraction::VisibleInsideMask) continue;
                if (m) {
                    it.mask = r->maskInteraction() == MaskInteraction::VisibleInsideMask
                                  ? MaskMode::Inside
                                  : MaskMode::Outside;
                    it.maskSprite = m->sprite().asset();
                    Transform& mt = m->transform();
                    Vec3 ms = mt.lossyScale();
                    it.maskQuad = screenQuad(
                        cam, mt.position(),
                        {m->sprite().worldWidth() * ms.x, m->sprite().worldHeight() * ms.y},
                        mt.worldRotation(), false, false);
                }
            }
            add(r->sortingOrder(), r->transform().position().z, c->order_, std::move(it));
        } else if (ParticleSystem* p = d.particles) {
            if (!p->sprite().drawable()) continue;
            for (auto& part : p->particles()) {
                DrawItem it;
                it.sprite = p->sprite().asset();
                float w = p->sprite().worldWidth() * part.size, h = p->sprite().worldHeight() * part.size;
                it.quad = screenQuad(cam, part.position, {w, h}, part.rotation, false, false);
                it.color = part.color;
                // Particles of one system share order and creation number, so at equal depth they
                // keep their order in the system's list.
                add(p->sortingOrder(), part.position.z, c->order_, std::move(it));
            }
        }
    }
    // The place each item came in breaks the last ties, so a plain sort gives what a stable
    // one would, without the stable sort's scratch buffer. A depth of NaN counts as nearest.
    auto depth = [](float z) { return z != z ? -std::numeric_limits<float>::infinity() : z; };
    // Keys of (order, z) come out as (0, 5), (0, 2), (1, 9): sorting order outranks depth. Raw NaN
    // depths would break the consistent ordering std::sort requires, hence the mapping above.
    std::sort(keys.begin(), keys.end(), [&](const DrawKey& a, const DrawKey& b) {
        if (a.order != b.order) return a.order < b.order;
        float za = depth(a.z), zb = depth(b.z);
        if (za != zb) return za > zb;
        if (a.seq != b.seq) return a.seq < b.seq;
        return a.at < b.at;
    });
    // Each index occurs in one key, so no item is moved from twice. The emptied items stay in the
    // working list until the next call clears it.
    for (const DrawKey& k : keys) drawList_.items.push_back(std::move(out[k.at]));
}

}  // namespace pw
