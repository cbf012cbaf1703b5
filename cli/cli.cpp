/*
 * Turns command-line arguments into a computation on a Session and prints the resulting grid.
 * answer checks every argument before computing anything, so any error stops with status 2 before
 * a Session is built. The load is set once and each repetition count is then picked in order. Only
 * the last pick's outcome decides the exit status and supplies the JSON message. The three
 * renderers read the same grid through Session::grid(), and run wraps answer so that a failed
 * flush of the output becomes kOutputLostStatus.
 */
#include "cli/cli.h"

#include <cerrno>
#include <ostream>
#include <sstream>

#include "engine/formulas.h"
#include "platform/output.h"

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
    "  --csv       tableau séparé par des points-virgules, virgule décimale\n"
    "  --json      un objet JSON avec toutes les cellules\n"
    "  -h, --help  cette aide\n"
    "  --version   la version\n"
    "Codes de sortie : 0 calcul fait, 1 poids plafonné ou non valide, 2 arguments incorrects,\n"
    "3 sortie impossible à écrire (disque plein...).\n";

constexpr const char* kOverlayWarning =
    "Attention : au-delà de 10 répétitions, seules les formules Séries Longues et Coach en ligne "
    "s'appliquent ; les autres colonnes ne sont pas valables.";

// Counts code points of UTF-8 text by skipping continuation bytes (10xxxxxx), so "Répétitions"
// counts 11 although its two é take two bytes each; padding by byte size would misalign accented
// captions.
size_t displayWidth(const std::string& s) {
  size_t n = 0;
  for (const unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string padLeft(const std::string& s, size_t width) {
  const size_t w = displayWidth(s);
  // Text already at or beyond the width is returned whole, never cut, so an overlong cell pushes
  // the rest of its row to the right.
  return w >= width ? s : std::string(width - w, ' ') + s;
}

std::string joinCaption(const Formula& f) {
  std::string s(f.captionLine1);
  // A caption with no second line gets no trailing space: "Séries" and "Longues" give "Séries
  // Longues", while "EPLEY" stays "EPLEY".
  if (!f.captionLine2.empty()) s += " " + std::string(f.captionLine2);
  return s;
}

// Drops carriage returns so that a prompt written with CRLF breaks prints with plain newlines on
// the error stream.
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
      case '"':
        o << "\\\"";
        break;
      case '\\':
        o << "\\\\";
        break;
      case '\n':
        o << "\\n";
        break;
      case '\r':
        o << "\\r";
        break;
      case '\t':
        o << "\\t";
        break;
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

// Accepts only one or two ASCII digits with no leading zero, so "07", "+5" and " 5" fail, and a
// value outside 1..kMaxReps fails too. reps is written only on success.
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

// A 9-column margin for the row caption comes first, then an 11-column field per formula in
// kScreenOrder. Each cell is right-aligned in 10 columns and followed by '*' when highlighted, or
// a space otherwise.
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
  // Every row from 1 to kMaxReps is printed. Cells that GridModel::exists rejects become blank
  // fields, and trailing blanks are then cut from the row.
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

// Semicolon-separated with CRLF line ends. A missing cell gives an empty field, so every line
// keeps the same number of separators. Cell texts are written unquoted.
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

// Unlike the table and the CSV, cells are listed by formula number 1..kFormulaCount rather than by
// screen order, keyed by cellName, with only rows 1..GridModel::rows(f) for each formula. Status
// and message come from the last pick alone.
std::string renderJson(const Session& s, const PickOutcome& last) {
  const GridModel& g = s.grid();
  std::ostringstream o;
  o << "{\n  \"load\": ";
  jsonString(o, s.loadText());
  o << ",\n  \"status\": ";
  jsonString(o, statusName(last.status));
  o << ",\n  \"message\": ";
  if (last.message)
    jsonString(o, last.message->prompt);
  else
    o << "null";
  o << ",\n  \"title\": ";
  jsonString(o, g.title);
  o << ",\n  \"overlay\": " << (g.overlayVisible ? "true" : "false");
  o << ",\n  \"cells\": {";
  bool first = true;
  for (int f = 1; f <= kFormulaCount; ++f) {
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      const GridCell& c = g.cell(f, k);
      // Only the first entry has no leading comma, which keeps the object valid JSON.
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

namespace {

// Arguments are scanned in order: help or version answers at once with status 0, but an error
// earlier in the list wins. Only a "--" prefix marks an unknown option, so "-5" is kept as a
// positional argument.
int answer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
  // Every count is checked before the session exists, so one bad count anywhere leaves out
  // untouched.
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
  // Each pick's message is echoed to err, but only the last outcome is kept for the status and the
  // JSON.
  for (const int reps : picks) {
    last = session.pick(reps);
    if (last.message) err << flatPrompt(last.message->prompt) << "\n";
  }

  switch (format) {
    case Format::Table:
      out << renderTable(session);
      break;
    case Format::Csv:
      out << renderCsv(session);
      break;
    case Format::Json:
      out << renderJson(session, last);
      break;
  }
  // Status 1 means the last pick did not compute, even though the grid was still printed.
  return last.status == PickStatus::Computed ? 0 : 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Cleared so that the errno read after a failed flush reflects this run's writes rather than an
  // earlier call.
  errno = 0;
  const int status = answer(args, out, err);
  // Only a flush tells whether the output reached its file.
  if (out.flush()) return status;
  // The status from answer is replaced, and the message is flushed on its own.
  err << outputLostMessage("trix-cli", errno) << std::flush;
  return kOutputLostStatus;
}

}  // namespace trix::cli
