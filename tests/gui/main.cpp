// Widget tests run on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/toolkit/french.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  trix::useFrench(app);  // as the program does: stock texts in French
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
