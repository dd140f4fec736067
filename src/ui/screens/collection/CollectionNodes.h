#pragma once
// Node helpers of the collection screens and their rows: the screens' shared
// ones (found, added when missing, text set) and the faded page alpha.
#include "ui/framework/Show.h"
#include "ui/screens/social/SocialNodes.h"

namespace engine {
class Graphic;
}

namespace TzUI::collection {

using social::Ensure;
using social::Find;
using social::SetText;

// The graphic's alpha replaced, its colour kept.
void SetAlpha(engine::Graphic* graphic, float alpha);

}  // namespace TzUI::collection
