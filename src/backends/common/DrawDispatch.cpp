/*
 * Walks the list once in order, sending unmasked items to the painter's method for their kind and
 * masked runs to drawMaskedGroup().
 */
#include "backends/common/DrawDispatch.h"

#include "backends/common/MaskGroups.h"

namespace pw {

void DrawDispatch::dispatch(const DrawList& list, int viewW, int viewH) {
    for (size_t i = 0; i < list.items.size();) {
        if (list.items[i].mask == MaskMode::None) {
            drawItem(list.items[i++]);
            continue;
        }
        // The index jumps to this end, so it must lie past i; a group of items 2 to 4 gives 5.
        const size_t end = maskGroupEnd(list, i);
        drawMaskedGroup(list, i, end, maskGroupRegion(list, i, end, viewW, viewH));
        i = end;
    }
}

void DrawDispatch::drawItem(const DrawItem& item) {
    if (item.color.a <= 0) return;
    switch (item.kind) {
        case DrawItem::Kind::Sprite:
            drawSprite(item);
            break;
        case DrawItem::Kind::Text:
            drawText(item);
            break;
        case DrawItem::Kind::Fill:
            drawFill(item);
            break;
    }
}

}  // namespace pw
