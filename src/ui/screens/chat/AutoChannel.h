#pragma once
// The chat pieces live with the other social screens; this name stays for
// the hub until it includes them from there.
#include "ui/screens/social/AutoChannel.h"
