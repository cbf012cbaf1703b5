#pragma once
// A transparent label with its own text colour and font, as the windows'
// captions are.

#include <QLabel>

#include "platform/qt/style.h"

namespace trix {

QLabel* makeCaption(const QString& name, const QString& text, QWidget* parent,
                    QRgb colour = qRgb(0, 0, 0), const QFont& font = windowFont());

}  // namespace trix
