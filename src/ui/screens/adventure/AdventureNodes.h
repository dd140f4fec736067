#pragma once
// Node helpers of the adventure screens: the ones the other screens share.
#include "ui/framework/Show.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI::adventure {

using social::Ensure;
using social::Find;
using social::SetText;
using TzUI::Show;
using TzUI::ShowOf;

}  // namespace TzUI::adventure
