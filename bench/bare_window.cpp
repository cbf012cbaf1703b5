// The yardstick of bench/startup.sh: a bare Qt window showing one label.
#include <QApplication>
#include <QLabel>

#include "platform/qt/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  trix::reportFirstPaintWhenAsked();
  QLabel label(QStringLiteral("T.R.I.X."));
  label.show();
  return app.exec();
}
