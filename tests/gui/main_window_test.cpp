#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/qt/style.h"
#include "platform/qt/twips.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/main/warning_overlay.h"
#include "ui/shell/image_button.h"

using namespace trix;

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);

struct MainWindowTest : ::testing::Test {
  MainWindow w;
  std::vector<Message> messages;

  void SetUp() override {
    w.setMessagePresenter([this](QWidget*, const Message& m) { messages.push_back(m); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }

  template <class T>
  T* find(const char* name) {
    T* t = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  QLineEdit* load() { return find<QLineEdit>("T1"); }
  QComboBox* reps() { return find<QComboBox>("C1"); }
  ResultCell* cell(const char* name) { return find<ResultCell>(name); }

  void type(const QString& text) {
    QTest::mouseClick(load(), Qt::LeftButton);
    QTest::keyClick(load(), Qt::Key_End);
    QTest::keyClicks(load(), text);
  }
  // Picks an item of the list through its pop-up: open it with a click,
  // point at the item, confirm with Enter.
  void pick(int count) {
    QComboBox* list = reps();
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(list->model()->index(count - 1, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
  }
  bool allCellsEmptyAndNormal() {
    for (int f = 1; f <= 13; ++f)
      for (int k = 1; k <= GridModel::rows(f); ++k) {
        const ResultCell* c = w.grid().cell(f, k);
        if (!c->text().isEmpty() || c->highlighted() || c->font().bold()) return false;
      }
    return true;
  }
  static void tick(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }
};

TEST_F(MainWindowTest, KeyFilterLetsOnlyDigitsAndSeparatorsThrough) {
  type(QStringLiteral("1a- 2,"));
  EXPECT_EQ(load()->text(), "12,");
  for (auto key : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter})
    QTest::keyClick(load(), key);
  for (auto key : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z})
    QTest::keyClick(load(), key, Qt::ControlModifier);
  EXPECT_EQ(load()->text(), "12,");
  QTest::keyClicks(load(), QStringLiteral(".5678"));
  EXPECT_EQ(load()->text(), "12,.56");  // a seventh character is refused
  QTest::keyClick(load(), Qt::Key_Home);
  QTest::keyClick(load(), Qt::Key_Delete);
  EXPECT_EQ(load()->text(), "2,.56");
  load()->selectAll();
  QTest::keyClicks(load(), QStringLiteral("9"));
  EXPECT_EQ(load()->text(), "9");
}

TEST_F(MainWindowTest, ListIsEnabledWhileTheLoadHasText) {
  EXPECT_FALSE(reps()->isEnabled());
  EXPECT_EQ(reps()->currentIndex(), -1);
  type(QStringLiteral("8"));
  EXPECT_TRUE(reps()->isEnabled());
  pick(3);
  QTest::keyClick(load(), Qt::Key_Home);
  QTest::keyClick(load(), Qt::Key_Delete);
  EXPECT_FALSE(reps()->isEnabled());
  EXPECT_EQ(reps()->currentText(), "3");  // a disabled list still shows its item
}

TEST_F(MainWindowTest, PickShowsTheEnginesTextsAndHighlights) {
  ImageButton* graph = find<ImageButton>("Graphique");
  EXPECT_FALSE(graph->isEnabled());
  type(QStringLiteral("100"));
  pick(5);
  EXPECT_EQ(cell("Rst1A")->text(), "112,511");
  EXPECT_EQ(cell("Rst8A")->text(), "110,66");
  EXPECT_EQ(cell("Rst11S")->text(), "71,963");
  EXPECT_EQ(cell("Rst13O")->text(), "75,876");
  for (const char* name : {"Rst1E", "Rst11E", "Rst13E"}) {
    EXPECT_TRUE(cell(name)->highlighted()) << name;
    EXPECT_TRUE(cell(name)->font().bold()) << name;
    EXPECT_EQ(cell(name)->palette().color(QPalette::Text).rgb(), kRed) << name;
  }
  EXPECT_FALSE(cell("Rst1A")->font().bold());
  EXPECT_EQ(find<QLabel>("Label27")->text(),
            "Tableau des estimations mathématiques du Maxi Théorique (11 formules en application)");
  EXPECT_FALSE(find<QWidget>("Picture1")->isVisible());
  EXPECT_TRUE(graph->isEnabled());
  EXPECT_TRUE(messages.empty());
  // The texts of the cells are the engine's.
  for (int f = 1; f <= 13; ++f)
    for (int k = 1; k <= GridModel::rows(f); ++k)
      ASSERT_EQ(w.cellText(f, k).toStdString(), w.session().grid().cell(f, k).text);
}

TEST_F(MainWindowTest, LoadAboveTheCapIsReplacedAndExplained) {
  type(QStringLiteral("500.5"));
  pick(3);
  EXPECT_EQ(load()->text(), "500");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Nananananan !!");
  EXPECT_EQ(messages[0].prompt,
            "Limite de poids dépassée\r\n500 Kg est la masse limite imposée par le logiciel.");
  EXPECT_TRUE(allCellsEmptyAndNormal());
  EXPECT_TRUE(reps()->isEnabled());
  EXPECT_EQ(reps()->currentText(), "3");
  pick(2);
  EXPECT_EQ(cell("Rst2A")->text(), "533");  // 500 * 1.066
}

TEST_F(MainWindowTest, LoadThatIsNoNumberComputesNothingAndExplains) {
  type(QStringLiteral("1.2.3"));
  pick(4);
  EXPECT_EQ(load()->text(), "1,2,3");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Poids non valide");
  EXPECT_TRUE(allCellsEmptyAndNormal());
  // The program goes on: a corrected load computes.
  load()->selectAll();
  QTest::keyClicks(load(), QStringLiteral("12.5"));
  pick(3);
  EXPECT_EQ(load()->text(), "12,5");
  EXPECT_EQ(cell("Rst2C")->text(), "12,5");
}

TEST_F(MainWindowTest, PasteBypassesTheKeyFilterAndANegativeLoadIsExplained) {
  QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
  QTest::mouseClick(load(), Qt::LeftButton);
  load()->paste();  // what the context menu's paste does
  EXPECT_EQ(load()->text(), "-5");
  ASSERT_TRUE(reps()->isEnabled());
  pick(2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].prompt.find("négatif"), std::string::npos);
  EXPECT_TRUE(allCellsEmptyAndNormal());
}

TEST_F(MainWindowTest, LoadChangeEmptiesTheGridButKeepsOverlayAndFrames) {
  type(QStringLiteral("100"));
  pick(15);
  QWidget* overlay = find<QWidget>("Picture1");
  EXPECT_TRUE(overlay->isVisible());
  QTest::mouseClick(find<ImageButton>("BDA"), Qt::LeftButton);
  type(QStringLiteral("0"));
  EXPECT_TRUE(allCellsEmptyAndNormal());
  EXPECT_TRUE(overlay->isVisible());
  EXPECT_FALSE(find<ImageButton>("Graphique")->isEnabled());
  EXPECT_FALSE(cell("Rst13O")->sunken());
  load()->selectAll();
  QTest::keyClicks(load(), QStringLiteral("100"));
  pick(10);
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_FALSE(cell("Rst5C")->sunken());
}

TEST_F(MainWindowTest, DisabledGraphButtonIgnoresTheMouse) {
  QSignalSpy spy(&w, &MainWindow::graphRequested);
  ImageButton* graph = find<ImageButton>("Graphique");
  QTest::mouseClick(graph, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(graph->releasedFace()->isVisible());
  type(QStringLiteral("60"));
  pick(1);
  QTest::mouseClick(graph, Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(MainWindowTest, OverlayPicturesSwitchByIdentityOnEveryTick) {
  auto* overlay = find<WarningOverlay>("Picture1");
  QTimer* timer = find<QTimer>("Timer2");
  EXPECT_EQ(timer->interval(), 8000);
  EXPECT_TRUE(timer->isActive());
  const PictureRef a = overlay->pictureA()->picture();
  const PictureRef b = overlay->pictureB()->picture();
  EXPECT_NE(overlay->picture(), a);  // its own copy of A
  EXPECT_EQ(overlay->picture()->lines, a->lines);
  tick(timer);
  EXPECT_EQ(overlay->picture(), a);  // 8 s: A again, no visible change
  tick(timer);
  EXPECT_EQ(overlay->picture(), b);  // 16 s
  tick(timer);
  EXPECT_EQ(overlay->picture(), a);  // 24 s
  EXPECT_EQ(b->lines.front(), "WARNING");
}

TEST_F(MainWindowTest, LoadFieldBlinksUntilItsFirstClick) {
  QTimer* blink = find<QTimer>("Timer1");
  EXPECT_EQ(blink->interval(), 500);
  const QRgb attention = qRgb(177, 186, 209);
  tick(blink);
  EXPECT_EQ(load()->palette().color(QPalette::Base).rgb(), attention);
  tick(blink);
  EXPECT_EQ(load()->palette().color(QPalette::Base).rgb(), qRgb(255, 255, 255));
  tick(blink);
  load()->setFocus();  // tabbing in and typing does not stop it
  QTest::keyClicks(load(), QStringLiteral("5"));
  EXPECT_TRUE(blink->isActive());
  QTest::mouseClick(load(), Qt::LeftButton);
  EXPECT_FALSE(blink->isActive());
  EXPECT_EQ(load()->palette().color(QPalette::Base).rgb(), qRgb(255, 255, 255));
}

TEST_F(MainWindowTest, ClickOnASecondLineReachesItsFirstLine) {
  struct Case {
    const char* second;
    const char* first;
    const char* infoStart;
  };
  for (const Case& c : {Case{"Label37", "Label24", "Coefficients spécifiques"},
                        Case{"Label16", "Label17", "National Strength"},
                        Case{"Label42", "Label41", "Coach en ligne"}}) {
    QLabel* second = find<QLabel>(c.second);
    const QPoint at = second->geometry().center();
    QWidget* hit = w.client()->childAt(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->objectName(), c.first);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w.client(), at));
    EXPECT_TRUE(find<QLabel>("Infos")->text().startsWith(QString::fromUtf8(c.infoStart)));
    for (QLabel* l : {find<QLabel>(c.first), second}) {
      EXPECT_TRUE(l->font().bold()) << c.first;
      EXPECT_EQ(l->palette().color(QPalette::WindowText).rgb(), kRed);
    }
  }
  // Only the last clicked column stays marked.
  EXPECT_FALSE(find<QLabel>("Label24")->font().bold());
  EXPECT_FALSE(find<QLabel>("Label16")->font().bold());
  EXPECT_FALSE(find<QLabel>("Label13")->font().bold());
}

TEST_F(MainWindowTest, InfoTextKeepsItsParagraphs) {
  QTest::mouseClick(find<QLabel>("Label14"), Qt::LeftButton);
  const QString text = find<QLabel>("Infos")->text();
  EXPECT_TRUE(text.contains(QStringLiteral("répétitions.\n\nCette formule")));
  type(QStringLiteral("100"));
  pick(2);
  EXPECT_EQ(find<QLabel>("Infos")->text(), text);  // a computation leaves it
}

TEST_F(MainWindowTest, FrameSwitchTogglesAllCellsWithAnyButton) {
  ImageButton* bda = find<ImageButton>("BDA");
  EXPECT_EQ(bda->property("tag").toString(), "1");
  QTest::mouseClick(bda, Qt::RightButton);
  EXPECT_EQ(bda->property("tag").toString(), "0");
  for (const char* name : {"Rst1A", "Rst11S", "Rst13O", "Rst8J"}) EXPECT_FALSE(cell(name)->sunken());
  QTest::mouseClick(bda, Qt::LeftButton);
  EXPECT_EQ(bda->property("tag").toString(), "1");
  for (const char* name : {"Rst1A", "Rst11S", "Rst13O", "Rst8J"}) EXPECT_TRUE(cell(name)->sunken());
}

TEST_F(MainWindowTest, QuitPressedThenReleasedOutsideEndsOnce) {
  QSignalSpy spy(&w, &MainWindow::quitRequested);
  ImageButton* quit = find<ImageButton>("Quitter");
  QTest::mousePress(quit, Qt::RightButton);
  EXPECT_FALSE(quit->releasedFace()->isVisible());
  QTest::mouseRelease(quit, Qt::RightButton, {}, QPoint(-200, 300));
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(quit->releasedFace()->isVisible());
}

TEST_F(MainWindowTest, TitleBandDragsTheWindowExceptOverTheEmblemAndButtons) {
  QWidget* strip = find<QWidget>("Privee01");
  EXPECT_NE(w.client()->childAt(px(400), px(400)), strip);  // the emblem
  EXPECT_NE(w.client()->childAt(find<QWidget>("BDA")->geometry().center()), strip);
  const QPoint start = w.pos();
  const QPoint grab(300, 20);
  QTest::mousePress(strip, Qt::LeftButton, {}, grab);
  const QPointF to = grab + QPoint(px(300), px(-150));
  QMouseEvent move(QEvent::MouseMove, to, strip->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(strip, &move);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, to.toPoint());
  EXPECT_EQ(w.pos(), start + QPoint(20, -10));
}

TEST_F(MainWindowTest, LayoutFollowsTheDesign) {
  EXPECT_EQ(w.client()->size(), QSize(858, 532));
  EXPECT_EQ(cell("Rst11A")->geometry(), twRect(960, 1560, 855, 255));
  EXPECT_EQ(cell("Rst13O")->geometry(), twRect(11880, 5760, 855, 270));
  EXPECT_EQ(find<QLabel>("Label32")->y(), px(5790));
  EXPECT_EQ(find<QWidget>("Privee01")->geometry(), twRect(840, 0, 11895, 855));
  EXPECT_TRUE(cell("Rst1A")->hasFocus());
  EXPECT_TRUE(cell("Rst1A")->isReadOnly());
  // Every caption fits its box.
  for (QLabel* l : w.findChildren<QLabel*>()) {
    if (l->text().isEmpty() || l->wordWrap()) continue;
    const int needed = l->fontMetrics().horizontalAdvance(l->text());
    EXPECT_LE(needed, l->width()) << l->objectName().toStdString();
  }
}

}  // namespace
