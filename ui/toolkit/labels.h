#pragma once
// Small helpers for the labels that windows place in twips.

#include <QLabel>
#include <QPalette>

#include "ui/toolkit/colours.h"
#include "ui/toolkit/style.h"

namespace trix {

// Sets one colour of a widget's palette.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);

// A transparent label named `name` with its own text colour and font, not
// yet placed.
QLabel* makeCaption(const QString& name, const QString& text, QWidget* parent,
                    QRgb colour = colour::kBlack, const QFont& font = windowFont());

// A transparent caption label named `name`, in `font` and `colour`, at
// tw's left and top (twips). A width of 0 sizes it to its text; otherwise it
// gets tw's size and its text is aligned in it, at the top.
QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, QRect tw,
                     Qt::Alignment align, const QFont& font, const QColor& colour);

}  // namespace trix
