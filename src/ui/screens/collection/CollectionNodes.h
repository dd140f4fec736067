#pragma once
// Node helpers of the collection screens and their rows: the screens' shared
// ones (found, added when missing, text set), the faded page alpha and the
// texts formatted by their text id.
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "ui/framework/ReadTextIndex.h"
#include "ui/framework/Show.h"
#include "ui/screens/social/SocialNodes.h"

class ILoadAdapter;
class ItemQueryRow;

namespace engine {
class Graphic;
class Image;
}

namespace TzUI::collection {

using social::Ensure;
using social::Find;
using social::SetText;

// The graphic's alpha replaced, its colour kept.
void SetAlpha(engine::Graphic* graphic, float alpha);

// The item's icon and its colour's frame asked of the loader, each image that
// is there; nothing without a loader.
void RequestItemIcons(ILoadAdapter* loader, const ItemQueryRow& item, const engine::Ref<engine::Image>& icon,
                      const engine::Ref<engine::Image>& frame);

// The values written through the format of the text's ReadTextIndex; false,
// with the text kept, when the text has no such marker.
template <class... Args>
bool FormatByTextIndex(engine::Text* text, const Args&... values) {
    engine::Ref<ReadTextIndex> format = text != nullptr ? text->GetComponent<ReadTextIndex>() : nullptr;
    if (!format) return false;
    text->SetText(engine::Format(format->GetTextIndex(), values...));
    return true;
}

}  // namespace TzUI::collection
