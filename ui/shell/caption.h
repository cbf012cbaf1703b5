#pragma once
// The text face of the program's own buttons (image buttons, formula
// captions, menu options): plain text drawn as a label draws it, in the
// widget's font and its palette's window-text colour, greyed when disabled.
// Unlike a label that takes the focus, it keeps no text document or editing
// control behind the text.

#include <QString>
#include <QWidget>

namespace trix {

class Caption : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  explicit Caption(const QString& text, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  Qt::Alignment alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment alignment);

  // The text's size in the widget's font, as a label computes it.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString text_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace trix
