#include "ui/main/grid_table.h"

#include <QMimeData>
#include <QStringList>

#include "ui/main/result_grid.h"
#include "ui/common/count_text.h"
#include "ui/toolkit/text.h"
#include "platform/numtext.h"

namespace trix {

bool GridTable::empty() const {
  for (const auto& row : cells)
    for (const QString& c : row)
      if (!c.isEmpty()) return false;
  return true;
}

QString tableCaption(const QString& loadText, int reps) {
  return QStringLiteral("%1 kg, %2").arg(loadText, countText(reps));
}

GridTable gridTable(const ResultGrid& grid, const QString& loadText, int reps) {
  GridTable t;
  t.caption = tableCaption(loadText, reps);
  t.countRow = reps >= 1 && reps <= kMaxReps ? reps : 0;
  for (int k = 1; k <= kMaxReps; ++k)
    for (size_t i = 0; i < kScreenOrder.size(); ++i) {
      const ResultCell* c = grid.cell(kScreenOrder[i], k);
      if (c && !c->covered()) t.cells[static_cast<size_t>(k - 1)][i] = c->text();
    }
  return t;
}

QString tableText(const GridTable& table) {
  QStringList lines{table.caption};
  QStringList header{QString()};
  for (const int f : kScreenOrder) header << columnHeaderName(f);
  lines << header.join(QLatin1Char('\t'));
  for (int k = 1; k <= kMaxReps; ++k) {
    QStringList fields{toQString(rowCaption(k))};
    for (const QString& c : table.cells[static_cast<size_t>(k - 1)]) fields << c;
    lines << fields.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

namespace {

// The attributes of a cell that shows a number: its value with a point,
// which spreadsheets read whatever their language. sdnum's 1033 (English,
// United States) is the language sdval is written in; its 0 keeps the
// reader's own language for the display, so a French spreadsheet still
// shows the comma. x:num, in the namespace Excel reads, is the same value.
QString valueAttributes(const QString& text) {
  const auto value = pointDecimal(text.toStdString());
  if (!value) return {};
  return QStringLiteral(" sdval=\"%1\" sdnum=\"1033;0;General\" x:num=\"%1\"")
      .arg(QString::fromStdString(*value));
}

}  // namespace

QString tableHtml(const GridTable& table) {
  // The character set is said, for the programs that read the bytes
  // without the clipboard's type parameters.
  QString html = QStringLiteral(
      "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
      "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
      "</head><body><table border=\"1\" cellspacing=\"0\">");
  html += QStringLiteral("<caption>%1</caption>").arg(table.caption.toHtmlEscaped());
  html += QStringLiteral("<tr><th></th>");
  for (const int f : kScreenOrder)
    html += QStringLiteral("<th>%1</th>").arg(columnHeaderName(f).toHtmlEscaped());
  html += QStringLiteral("</tr>");
  for (int k = 1; k <= kMaxReps; ++k) {
    const bool bold = k == table.countRow;
    html += QStringLiteral("<tr><th align=\"right\">%1</th>")
                .arg(toQString(rowCaption(k)).toHtmlEscaped());
    for (const QString& c : table.cells[static_cast<size_t>(k - 1)]) {
      const QString text = c.toHtmlEscaped();
      html += QStringLiteral("<td align=\"right\"%1>%2</td>")
                  .arg(valueAttributes(c),
                       bold && !text.isEmpty() ? QStringLiteral("<b>%1</b>").arg(text) : text);
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table></body></html>");
}

QMimeData* tableMimeData(const GridTable& table) {
  auto* data = new QMimeData;
  data->setText(tableText(table));
  data->setHtml(tableHtml(table));
  return data;
}

}  // namespace trix
