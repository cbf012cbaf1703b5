#include "cli/cli.h"

#include <ostream>
#include <sstream>

#include "engine/formulas.h"

#ifndef TRIX_VERSION
#define TRIX_VERSION "0"
#endif

namespace trix::cli {

namespace {

constexpr const char* kUsage =
    "Utilisation : trix-cli [--csv | --json] POIDS REPS [REPS ...]\n"
    "  POIDS  le poids soulevé, tel qu'il se tape dans le champ (au plus 6 caractères\n"
    "         parmi 0123456789,.), par exemple 102,5\n"
    "  REPS   un nombre de répétitions de 1 à 19 choisi dans la liste ; plusieurs\n"
    "         choix se font dans l'ordre, le résultat est celui du dernier\n"
    "  --csv      tableau séparé par des points-virgules, virgule décimale\n"
    "  --json     un objet JSON avec toutes les cellules\n"
    "  --help     cette aide\n"
    "  --version  la version\n"
    "Codes de sortie : 0 calcul fait, 1 poids plafonné ou non valide, 2 arguments incorrects.\n";

constexpr const char* kOverlayWarning =
    "Attention : au-delà de 10 répétitions, seules les formules Séries Longues et Coach en ligne "
    "s'appliquent ; les autres colonnes ne sont pas valables.";

size_t displayWidth(const std::string& s) {
  size_t n = 0;
  for (const unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string padLeft(const std::string& s, size_t width) {
  const size_t w = displayWidth(s);
  return w >= width ? s : std::string(width - w, ' ') + s;
}

std::string joinCaption(const Formula& f) {
  std::string s(f.captionLine1);
  if (!f.captionLine2.empty()) s += " " + std::string(f.captionLine2);
  return s;
}

std::string flatPrompt(const std::string& prompt) {
  std::string out;
  for (const char c : prompt)
    if (c != '\r') out.push_back(c);
  return out;
}

void jsonString(std::ostream& o, const std::string& s) {
  o << '"';
  for (const unsigned char c : s) {
    switch (c) {
      case '"': o << "\\\""; break;
      case '\\': o << "\\\\"; break;
      case '\n': o << "\\n"; break;
      case '\r': o << "\\r"; break;
      case '\t': o << "\\t"; break;
      default:
        if (c < 0x20) {
          static const char* hex = "0123456789abcdef";
          o << "\\u00" << hex[c >> 4] << hex[c & 15];
        } else {
          o << static_cast<char>(c);
        }
    }
  }
  o << '"';
}

// Length of the valid UTF-8 sequence at s[i], with its code point; 0 when
// the byte there starts none.
size_t utf8Sequence(std::string_view s, size_t i, char32_t& cp) {
  const auto byte = [&](size_t j) { return static_cast<unsigned char>(s[j]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0Fu;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong form
    if (b0 == 0xED) hi = 0x9F;  // no surrogate
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07u;
    if (b0 == 0xF0) lo = 0x90;  // no overlong form
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t j = 1; j < len; ++j) {
    const unsigned char b = byte(i + j);
    if (b < (j == 1 ? lo : 0x80) || b > (j == 1 ? hi : 0xBF)) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  return len;
}

bool isBidiControl(char32_t cp) {
  return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

std::string hexEscape(char kind, unsigned value, int digits) {
  static const char* hex = "0123456789ABCDEF";
  std::string out{'\\', kind};
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out.push_back(hex[(value >> shift) & 15]);
  return out;
}

bool parseReps(const std::string& s, int& reps) {
  if (s.empty() || s.size() > 2 || s[0] == '0') return false;
  int v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < 1 || v > kMaxReps) return false;
  reps = v;
  return true;
}

}  // namespace

std::string echoArgument(std::string_view arg) {
  constexpr size_t kMaxChars = 40;
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < arg.size();) {
    char32_t cp = 0;
    const size_t len = utf8Sequence(arg, i, cp);
    std::string escape;  // all ASCII: one character a byte
    if (len == 0) escape = hexEscape('x', static_cast<unsigned char>(arg[i]), 2);
    else if (cp < 0x20 || cp == 0x7F) escape = hexEscape('x', static_cast<unsigned>(cp), 2);
    else if ((cp >= 0x80 && cp <= 0x9F) || isBidiControl(cp))
      escape = hexEscape('u', static_cast<unsigned>(cp), 4);
    else if (cp == '\\') escape = "\\\\";
    const size_t width = escape.empty() ? 1 : escape.size();
    if (chars + width > kMaxChars) return out + "…";
    if (escape.empty()) out.append(arg.substr(i, len));
    else out += escape;
    chars += width;
    i += len == 0 ? 1 : len;
  }
  return out;
}

std::string renderTable(const Session& s) {
  constexpr size_t kCaption = 9, kCell = 11;
  const GridModel& g = s.grid();
  std::ostringstream o;
  o << g.title << "\n\n";
  std::string line1 = std::string(kCaption, ' '), line2 = line1;
  for (const int f : kScreenOrder) {
    line1 += padLeft(std::string(formula(f).captionLine1), kCell);
    line2 += padLeft(std::string(formula(f).captionLine2), kCell);
  }
  o << line1 << "\n" << line2 << "\n";
  for (int k = 1; k <= kMaxReps; ++k) {
    std::string row = padLeft(std::string(rowCaption(k)), kCaption);
    for (const int f : kScreenOrder) {
      if (!GridModel::exists(f, k)) {
        row += std::string(kCell, ' ');
        continue;
      }
      const GridCell& c = g.cell(f, k);
      row += padLeft(c.text, kCell - 1) + (c.highlighted ? "*" : " ");
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    o << row << "\n";
  }
  o << "\n* : la ligne des répétitions effectuées (en rouge dans la fenêtre)\n";
  if (g.overlayVisible) o << kOverlayWarning << "\n";
  return o.str();
}

std::string renderCsv(const Session& s) {
  const GridModel& g = s.grid();
  std::ostringstream o;
  o << "Répétitions";
  for (const int f : kScreenOrder) o << ';' << joinCaption(formula(f));
  o << "\r\n";
  for (int k = 1; k <= kMaxReps; ++k) {
    o << rowCaption(k);
    for (const int f : kScreenOrder) {
      o << ';';
      if (GridModel::exists(f, k)) o << g.cell(f, k).text;
    }
    o << "\r\n";
  }
  return o.str();
}

std::string renderJson(const Session& s, const PickOutcome& last) {
  const GridModel& g = s.grid();
  std::ostringstream o;
  o << "{\n  \"load\": ";
  jsonString(o, s.loadText());
  o << ",\n  \"status\": ";
  jsonString(o, statusName(last.status));
  o << ",\n  \"message\": ";
  if (last.message) jsonString(o, last.message->prompt);
  else o << "null";
  o << ",\n  \"title\": ";
  jsonString(o, g.title);
  o << ",\n  \"overlay\": " << (g.overlayVisible ? "true" : "false");
  o << ",\n  \"cells\": {";
  bool first = true;
  for (int f = 1; f <= kFormulaCount; ++f) {
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      const GridCell& c = g.cell(f, k);
      o << (first ? "\n    " : ",\n    ");
      first = false;
      jsonString(o, cellName(f, k));
      o << ": {\"text\": ";
      jsonString(o, c.text);
      o << ", \"highlighted\": " << (c.highlighted ? "true" : "false") << "}";
    }
  }
  o << "\n  }\n}\n";
  return o.str();
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  enum class Format { Table, Csv, Json } format = Format::Table;
  std::vector<std::string> positional;
  bool formatChosen = false;
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      out << kUsage;
      return 0;
    }
    if (a == "--version") {
      out << "trix-cli " TRIX_VERSION "\n";
      return 0;
    }
    if (a == "--csv" || a == "--json") {
      if (formatChosen) {
        err << "trix-cli : une seule option de format à la fois.\n" << kUsage;
        return 2;
      }
      formatChosen = true;
      format = a == "--csv" ? Format::Csv : Format::Json;
      continue;
    }
    if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      err << "trix-cli : option inconnue « " << echoArgument(a) << " ».\n" << kUsage;
      return 2;
    }
    positional.push_back(a);
  }
  if (positional.size() < 2) {
    err << "trix-cli : il faut un poids et au moins un nombre de répétitions.\n" << kUsage;
    return 2;
  }
  const std::string& load = positional[0];
  if (load.empty() || !isTypableLoad(load)) {
    err << "trix-cli : « " << echoArgument(load)
        << " » ne peut pas se taper dans le champ du poids (1 à 6 caractères parmi "
           "0123456789,.).\n"
        << kUsage;
    return 2;
  }
  std::vector<int> picks;
  for (size_t i = 1; i < positional.size(); ++i) {
    int reps = 0;
    if (!parseReps(positional[i], reps)) {
      err << "trix-cli : « " << echoArgument(positional[i])
          << " » n'est pas un nombre de répétitions de la liste (1 à 19).\n"
          << kUsage;
      return 2;
    }
    picks.push_back(reps);
  }

  Session session;
  session.setLoadText(load);
  PickOutcome last;
  for (const int reps : picks) {
    last = session.pick(reps);
    if (last.message) err << flatPrompt(last.message->prompt) << "\n";
  }

  switch (format) {
    case Format::Table: out << renderTable(session); break;
    case Format::Csv: out << renderCsv(session); break;
    case Format::Json: out << renderJson(session, last); break;
  }
  return last.status == PickStatus::Computed ? 0 : 1;
}

}  // namespace trix::cli
