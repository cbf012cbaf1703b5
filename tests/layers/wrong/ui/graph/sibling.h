#pragma once
// Reaches into a sibling window's folder.
#include "ui/print/print_sheet.h"
