#pragma once
// Includes that run down: not reported.
#include <QString>

#include "engine/formulas.h"
#include "ui/shell/caption.h"
#include "ui/toolkit/style.h"
