#pragma once
// Includes that run down: not reported.
#include <QString>

#include "ui/shell/caption.h"
#include "ui/toolkit/style.h"
#include "engine/formulas.h"
