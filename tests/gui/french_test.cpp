// The toolkit's stock texts (message boxes, the save dialog, context menus)
// show in French, whatever the process locale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/main/main_window.h"
#include "ui/print/sheet_printer.h"

using namespace trix;

namespace {

// Qt's English defaults that a French user must never see.
const QStringList kEnglish = {"Yes",
                              "No",
                              "Cancel",
                              "Save",
                              "Open",
                              "Close",
                              "Apply",
                              "Discard",
                              "Undo",
                              "Redo",
                              "Cut",
                              "Copy",
                              "Paste",
                              "Delete",
                              "Select All",
                              "Look in:",
                              "File name:",
                              "Files of type:",
                              "Back",
                              "Forward",
                              "Parent Directory",
                              "Create New Folder",
                              "List View",
                              "Detail View",
                              "Name",
                              "Size",
                              "Type",
                              "Date Modified",
                              "Show Details...",
                              "Help",
                              "Abort",
                              "Retry",
                              "Ignore",
                              "Yes to All",
                              "No to All"};

// A text as the user reads it: without its mnemonic marker and shortcut.
QString shown(QString text) {
  text = text.section(QLatin1Char('\t'), 0, 0);
  text.remove(QLatin1Char('&'));
  return text.trimmed();
}

// Every visible text of a window: labels, buttons, menu entries, tool tips of
// tool buttons.
QStringList visibleTexts(const QWidget* window) {
  QStringList texts;
  for (const QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisible()) texts << shown(l->text());
  for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->isVisible()) texts << shown(b->text()) << shown(b->toolTip());
  if (const auto* menu = qobject_cast<const QMenu*>(window))
    for (const QAction* a : menu->actions())
      if (!a->isSeparator()) texts << shown(a->text());
  texts.removeAll(QString());
  return texts;
}

void expectFrench(const QStringList& texts, const char* where) {
  ASSERT_FALSE(texts.isEmpty()) << where;
  for (const QString& t : texts)
    EXPECT_FALSE(kEnglish.contains(t)) << where << ": " << t.toStdString();
}

// Runs `open` (which blocks in a modal dialog) and checks the texts of the
// dialog it shows, then closes it.
void checkModal(const std::function<void()>& open, const char* where) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr) << where;
    seen = true;
    expectFrench(visibleTexts(dialog), where);
    dialog->close();
  });
  open();
  EXPECT_TRUE(seen) << where;
}

TEST(French, StockDialogsAndMenusSpeakFrench) {
  const PrintServices print = PrintServices::system();
  checkModal(
      [&] { print.offerPdf(nullptr, "Voulez-vous enregistrer la page dans un fichier PDF ?"); },
      "proposition du PDF");
  checkModal([&] { print.choosePdfFile(nullptr, "trix.pdf"); }, "enregistrement du PDF");
  checkModal(
      [&] { print.tell(nullptr, "Le fichier PDF n'a pas pu être enregistré : disque plein."); },
      "échec du PDF");
  checkModal([&] { print.inform(nullptr, "La page attend dans la file de l'imprimante."); },
             "page en attente");
  checkModal(
      [] {
        showMessageBox(nullptr, Message{"Nananananan !!", "Limite de poids dépassée"});
      },
      "message du plafond");

  // The right-click menus of the load field and of a result cell.
  MainWindow w;
  for (const char* name : {"T1", "cellEditor"}) {
    auto* field = w.findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(field, nullptr);
    field->setText("100");
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    expectFrench(visibleTexts(menu.get()), name);
    bool selectAll = false;
    for (const QAction* a : menu->actions()) selectAll |= shown(a->text()) == "Tout sélectionner";
    EXPECT_TRUE(selectAll) << name;
  }
}

}  // namespace
