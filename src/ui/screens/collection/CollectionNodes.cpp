#include "ui/screens/collection/CollectionNodes.h"

#include "engine/ui/Graphic.h"

namespace TzUI::collection {

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

}  // namespace TzUI::collection
