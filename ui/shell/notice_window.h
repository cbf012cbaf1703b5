#pragma once
// The start-up notice: the warning that the estimates are approximate and a
// countdown of eight seconds. It hands over to the main window once, when
// the count reaches 0, at once on "OK" (click or Enter) or when the window
// manager closes it, then closes and deletes itself. It has no drag strip and cannot be moved.

#include <QPushButton>

#include "ui/shell/framed_window.h"

class QLabel;
class QTimer;

namespace trix {

// The notice's "OK": a flat face in the window's colour, a plain raised
// border, the usual focus and pressed marks.
class NoticeButton : public QPushButton {
  Q_OBJECT
 public:
  NoticeButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

class NoticeWindow : public FramedWindow {
  Q_OBJECT
 public:
  explicit NoticeWindow(QWidget* parent = nullptr);

  // The countdown's text as the timer holds it: "8" down to "0".
  QString remaining() const;

  // A window opened next to the notice leaves its countdown and "OK" in sight.
  placement::InSight keepInSight() const override;

 public slots:
  // One second of the countdown (what Timer1's timeout runs).
  void tick();

 signals:
  // The main window should open now. Emitted exactly once.
  void handOver();
  // The notice has been painted on screen for the first time.
  void firstPainted();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void confirm();
  void finish();

  QLabel* count_;
  QTimer* timer_;
  NoticeButton* ok_;
  bool handedOver_ = false;
  bool painted_ = false;
};

}  // namespace trix
