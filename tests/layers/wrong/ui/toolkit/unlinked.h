#pragma once
// Runs down the order, but to a folder the toolkit does not link.
#include "engine/formulas.h"
