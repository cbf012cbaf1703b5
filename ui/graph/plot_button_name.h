#pragma once
// What screen readers call the graph window's formula buttons.

#include <QString>

namespace trix {

// The spoken name of formula f's plot button: "Tracer la courbe de la formule d'Epley".
QString plotButtonName(int f);

}  // namespace trix
