#pragma once
// Paints the printed page from its data, as vectors, in the sheet's pixels.

#include <QPainter>

#include "ui/print/sheet_page.h"
#include "engine/curve.h"

namespace trix {

// The white page, the rule under the title, then every element back to
// front; the chart shows `segments`.
void paintSheet(QPainter& p, const SheetPage& page, const curve::Segments& segments);

}  // namespace trix
