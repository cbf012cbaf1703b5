#pragma once
// Qt in the plain C++ engine.
#include <QString>
