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
// paste, a middle-click, a drop, the accessibility bus, setText): the
// characters that no load keeps are dropped, then what passes six
// characters is cut from the end of what came last, just before the caret,
// as a field with a length limit cuts an insertion; so dropped characters
// take no room. The caret stays after what it followed.
class LoadTextRule : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& pos) const override {
    QString kept;
    kept.reserve(text.size());
    int keptPos = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (!keepsInsertedChar(text[i].unicode())) continue;  // none is a surrogate
      kept += text[i];
      if (i < pos) ++keptPos;
    }
    const int excess = static_cast<int>(kept.size()) - kLoadMaxLength;
    if (excess > 0) {
      if (keptPos >= excess) {
        kept.remove(keptPos - excess, excess);
        keptPos -= excess;
      } else {
        kept.truncate(kLoadMaxLength);
        keptPos = std::min(keptPos, kLoadMaxLength);
      }
    }
    if (kept != text) {
      text = kept;
      pos = keptPos;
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
