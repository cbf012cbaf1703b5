#include "ui/main/load_field.h"

#include <QKeyEvent>

#include "engine/load_entry.h"

namespace trix {

LoadField::LoadField(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(kLoadMaxLength);
}

void LoadField::keyPressEvent(QKeyEvent* e) {
  // Keys that produce no character (Delete, arrows, Home, End) edit as usual;
  // a typed character outside the accepted set, control characters included
  // (Backspace, Enter, Ctrl+C/X/V/Z), is cancelled.
  const QString text = e->text();
  if (e->key() != Qt::Key_Delete && !text.isEmpty()) {
    for (const QChar ch : text) {
      if (!acceptsTypedChar(ch.unicode())) {
        e->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(e);
}

void LoadField::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  emit clicked();
}

}  // namespace trix
