/*
 * Small helpers that change a graphic's alpha and request an item's icon and frame, skipping null
 * targets.
 */
#include "ui/screens/collection/CollectionNodes.h"

#include "assets/ILoadAdapter.h"
#include "core/UtilIcons.h"
#include "data/tables/ItemQueryTable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace TzUI::collection {

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

void RequestItemIcons(ILoadAdapter* loader, const ItemQueryRow& item, const engine::Ref<engine::Image>& icon,
                      const engine::Ref<engine::Image>& frame) {
    if (loader == nullptr) return;
    // Icon and frame are checked separately, so a row with just one of the two images still gets
    // that one.
    if (icon) loader->RequestIcon(item.m_Icon.view(), icon);
    if (frame) loader->RequestIcon(Util::GetFrameImgName(item.m_ItemColor), frame);
}

}  // namespace TzUI::collection
