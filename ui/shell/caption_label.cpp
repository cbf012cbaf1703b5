/*
 * Creates a named label on parent with a see-through background, the given font, and the given
 * colour as its palette's window-text role, then returns it.
 */
#include "ui/shell/caption_label.h"

namespace trix {

QLabel* makeCaption(const QString& name, const QString& text, QWidget* parent, QRgb colour,
                    const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAttribute(Qt::WA_TranslucentBackground);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, QColor(colour));
  label->setPalette(pal);
  label->setFont(font);
  return label;
}

}  // namespace trix
