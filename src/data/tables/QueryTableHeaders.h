#pragma once
// Headers of every built table class (see QueryTableList.h).
#include "data/tables/ParameterQueryTable.h"
#include "data/tables/RandomNameQueryTable.h"
#include "data/tables/TextLimitQueryTable.h"
#include "data/tables/TextQueryTable.h"
#include "data/tables/UINoviceQueryTable.h"
