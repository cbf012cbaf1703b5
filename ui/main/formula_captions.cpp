#include "ui/main/formula_captions.h"

#include <QMouseEvent>

#include "platform/qt/style.h"
#include "platform/qt/twips.h"
#include "ui/labels.h"
#include "ui/main/result_grid.h"

namespace trix {

namespace {

constexpr QRgb kBlack = fromBgr(0x00000000);
constexpr QRgb kRed = fromBgr(0x000000FF);

struct CaptionNames {
  int formula;
  const char* first;
  const char* second;  // nullptr for a one-line caption
};

constexpr CaptionNames kCaptionNames[] = {
    {11, "Label24", "Label37"}, {1, "Label13", nullptr},  {2, "Label14", nullptr},
    {3, "Label15", nullptr},    {4, "Label17", "Label16"}, {5, "Label18", "Label19"},
    {6, "Label20", "Label21"},  {7, "Label22", nullptr},  {9, "Label26", nullptr},
    {10, "Label25", nullptr},   {8, "Label23", nullptr},  {12, "Label38", nullptr},
    {13, "Label41", "Label42"},
};

constexpr const char* kInvitation =
    "Cliquez sur les noms au-dessus de chaque colonne pour avoir des informations sur les "
    "inventeurs de ces formules...";


}  // namespace

QString displayText(std::string_view text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return s;
}

void ClickableLabel::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
  pressed_ = false;
  if (click) emit clicked();
}

FormulaCaptions::FormulaCaptions(QWidget* parent) : QObject(parent) {
  infos_ = new QLabel(QString::fromUtf8(kInvitation), parent);
  infos_->setObjectName(QStringLiteral("Infos"));
  infos_->setGeometry(twRect(2040, 5640, 9615, 1455));
  infos_->setWordWrap(true);
  infos_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  infos_->setFont(uiFont(11, false, true));
  setColour(infos_, QPalette::WindowText, QColor(fromBgr(0x00404040)));
  infos_->setAttribute(Qt::WA_TranslucentBackground);

  for (const CaptionNames& c : kCaptionNames) {
    const Formula& fm = formula(c.formula);
    const int left = ResultGrid::columnLeftTw(c.formula);
    QLabel* second = nullptr;
    if (c.second) {
      // The second line lies behind the first, whose box covers both lines.
      second = new QLabel(displayText(fm.captionLine2), parent);
      second->setObjectName(QString::fromLatin1(c.second));
      second->setGeometry(twRect(left, 1320, 855, 195));
      second->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      second->setAttribute(Qt::WA_TranslucentBackground);
    }
    auto* first = new ClickableLabel(displayText(fm.captionLine1), parent);
    first->setObjectName(QString::fromLatin1(c.first));
    if (c.second)
      first->setGeometry(twRect(left, 1080, 855, 435));
    else if (c.formula == 12)
      first->setGeometry(twRect(10950, 1320, 915, 195));
    else
      first->setGeometry(twRect(left, 1320, 855, 195));
    first->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    first->setAttribute(Qt::WA_TranslucentBackground);
    first_[static_cast<size_t>(c.formula)] = first;
    second_[static_cast<size_t>(c.formula)] = second;
    for (QLabel* l : {static_cast<QLabel*>(first), second})
      if (l) setMarked(l, false);
    const int f = c.formula;
    connect(first, &ClickableLabel::clicked, this, [this, f] { select(f); });
  }
}

void FormulaCaptions::setMarked(QLabel* label, bool marked) {
  setColour(label, QPalette::WindowText, QColor(marked ? kRed : kBlack));
  QFont f = windowFont();
  f.setBold(marked);
  label->setFont(f);
}

void FormulaCaptions::select(int f) {
  infos_->setText(displayText(formula(f).infoText));
  for (int g = 1; g <= kFormulaCount; ++g) {
    setMarked(first_[static_cast<size_t>(g)], g == f);
    if (QLabel* s = second_[static_cast<size_t>(g)]) setMarked(s, g == f);
  }
}

}  // namespace trix
