#pragma once
// Runs back up: the shell may not know the main window.
#include "ui/main/main_window.h"
