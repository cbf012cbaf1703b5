#include "ui/graph/plot_button_name.h"

#include "ui/toolkit/text.h"
#include "engine/formulas.h"

namespace trix {

namespace {

// French elides "de" before a vowel: "de la formule d'Epley".
void elide(QString& s) {
  static const QString vowels = QStringLiteral("AEIOUYÉaeiouyé");
  for (qsizetype i = s.indexOf(QLatin1String("de ")); i >= 0;
       i = s.indexOf(QLatin1String("de "), i + 1))
    if ((i == 0 || s[i - 1] == QLatin1Char(' ')) && i + 3 < s.size() && vowels.contains(s[i + 3]))
      s.replace(i, 3, QStringLiteral("d'"));
}

}  // namespace

QString plotButtonName(int f) {
  QString name = toQString(formula(f).curveTitle);
  name[0] = name[0].toLower();
  // The title's typo stays on screen; the spoken name says the right one.
  name.replace(QLatin1String("NCSA"), QLatin1String("NSCA"));
  elide(name);
  return QStringLiteral("Tracer la ") + name;
}

}  // namespace trix
