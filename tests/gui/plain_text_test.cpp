// What the user typed, or named, comes back in message boxes exactly as
// typed: never read as markup.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/main/main_window.h"
#include "ui/print/sheet_printer.h"

using namespace trix;

namespace {

struct Shown {
  QString text;             // the box's text
  Qt::TextFormat format{};  // how its label reads it
  bool plainLabel = false;  // the label inside shows it as plain text
};

// Runs `show`, which opens a modal box, and reads the box as it stands.
Shown boxShownBy(const std::function<void()>& show) {
  Shown shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.text = box->text();
      shown.format = box->textFormat();
      const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      shown.plainLabel =
          label && label->textFormat() == Qt::PlainText && label->text() == box->text();
      box->close();
    }
  });
  show();
  return shown;
}

TEST(PlainText, APastedLoadOfMarkupIsShownAsTyped) {
  for (const char* pasted : {"<b>1", "<hr>"}) {
    SCOPED_TRACE(pasted);
    MainWindow w;  // with its own message box
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* load = w.findChild<QLineEdit*>(QStringLiteral("T1"));
    auto* reps = w.findChild<QComboBox*>(QStringLiteral("C1"));
    QGuiApplication::clipboard()->setText(pasted);
    QTest::mouseClick(load, Qt::LeftButton);
    load->paste();
    ASSERT_EQ(load->text(), QString::fromLatin1(pasted));

    const Shown shown = boxShownBy([&] {
      QTest::mouseClick(reps, Qt::LeftButton);
      reps->view()->setCurrentIndex(reps->model()->index(2, 0));
      QTest::keyClick(reps->view(), Qt::Key_Return);
    });
    EXPECT_EQ(shown.text,
              QStringLiteral("« %1 » n'est pas un poids.\nTapez un nombre de kilos avec "
                             "au plus une virgule, par exemple 102,5.")
                  .arg(QString::fromLatin1(pasted)));
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_TRUE(shown.plainLabel);
  }
}

TEST(PlainText, PrintBoxesShowNamesOfPrintersAndFilesAsTheyAre) {
  const PrintServices print = PrintServices::system();
  const QString named = QStringLiteral("L'impression sur l'imprimante « <i>Bureau</i> » a échoué.");
  for (const auto& show : std::initializer_list<std::function<void()>>{
           [&] { print.offerPdf(nullptr, named); }, [&] { print.tell(nullptr, named); },
           [&] { print.inform(nullptr, named); }}) {
    const Shown shown = boxShownBy(show);
    EXPECT_EQ(shown.text, named);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_TRUE(shown.plainLabel);
  }
}

}  // namespace
