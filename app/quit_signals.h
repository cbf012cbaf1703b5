#pragma once
// SIGTERM, SIGINT and SIGHUP ask the program to end as Ctrl+Q does. The
// handler only writes the signal's number to a pipe; a notifier reads it on
// the window thread, where caught() is emitted. One instance at a time; its
// end gives the signals back their earlier handlers.

#include <QObject>

class QSocketNotifier;

namespace trix {

class QuitSignals : public QObject {
  Q_OBJECT
 public:
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

  // False when the pipe could not be made: the signals keep their handlers.
  bool listening() const { return notifier_ != nullptr; }

 signals:
  void caught(int signal);

 private:
  void readPipe();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace trix
