#include "ui/main/load_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

#include "engine/load_entry.h"

namespace trix {

namespace {

bool acceptsAll(const QString& text) {
  for (const QChar ch : text)
    if (!acceptsTypedChar(ch.unicode())) return false;
  return true;
}

// Every change of the text passes here, whatever its source (typing, a
// paste, a middle-click, a drop, the accessibility bus, setText), and the
// field keeps what the load's rule keeps of it.
class LoadTextRule : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& pos) const override {
    const FieldText kept =
        keptFieldText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                          static_cast<size_t>(text.size())),
                      static_cast<size_t>(std::max(pos, 0)));
    const QString keptText = QString::fromStdU16String(kept.text);
    if (keptText != text) {
      text = keptText;
      pos = static_cast<int>(kept.caret);
    }
    return Acceptable;
  }
};

}  // namespace

LoadField::LoadField(QWidget* parent) : QLineEdit(parent) {
  // The rule keeps the six characters, after dropping what takes no room.
  setValidator(new LoadTextRule(this));
}

void LoadField::keyPressEvent(QKeyEvent* e) {
  // Keys that produce no character (Delete, arrows, Home, End) edit as usual;
  // a typed character outside the accepted set, control characters included
  // (Backspace, Enter, Ctrl+C/X/V/Z), is cancelled.
  const QString text = e->text();
  if (e->key() != Qt::Key_Delete && !text.isEmpty() && !acceptsAll(text)) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void LoadField::inputMethodEvent(QInputMethodEvent* e) {
  // Composed text passes the same filter as typed text; a composition may
  // only insert, never replace or remove what the field holds. A refused
  // commit still ends the composition, leaving the text as it was.
  const bool writes = !e->commitString().isEmpty() || e->replacementLength() != 0;
  if (!writes || (e->replacementLength() == 0 && acceptsAll(e->commitString()))) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent kept(e->preeditString(), e->attributes());
  QLineEdit::inputMethodEvent(&kept);
  e->accept();
}

void LoadField::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  if (e->button() == Qt::LeftButton) emit clicked();
}

}  // namespace trix
