/*
 * Reads the program's arguments before the toolkit starts and decides whether the program must end
 * at once. --help and --version give their text for standard output with status 0, a refused
 * argument gives a message and the short usage for standard error with status 2, and a start with
 * no platform option and no session variables gives status 1. Qt's own options are passed over,
 * and those that take a value also pass over the argument after them. The second overload looks up
 * the process's environment and writes the answer out.
 */
#include "app/command_line.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/echo.h"
#include "platform/output.h"

#ifndef TRIX_VERSION
// Used when the build gives no version of its own.
#define TRIX_VERSION "0"
#endif

namespace trix {

namespace {

// Answered on standard output with status 0 for -h or --help.
constexpr const char* kHelp =
    "Utilisation : trix [OPTION...]\n"
    "Estime la charge maximale sur une répétition (le maxi théorique) à partir\n"
    "d'une série, selon treize formules, dans une fenêtre.\n"
    "\n"
    "  -h, --help     affiche cette aide et quitte\n"
    "      --version  affiche la version et quitte\n"
    "\n"
    "Les options de Qt sont acceptées, entre autres :\n"
    "  -platform NOM      la plateforme graphique (xcb, wayland, offscreen...)\n"
    "  -display ÉCRAN     l'écran X11 à utiliser\n"
    "  -style NOM         le style des fenêtres (Fusion...)\n"
    "  -reverse           la disposition de droite à gauche\n"
    "\n"
    "Il faut une session graphique (X11 ou Wayland). Sans écran, le même calcul\n"
    "en ligne de commande : trix-cli 100 5 (pour en savoir plus : trix-cli --help)\n"
    "\n"
    "Codes de sortie : 0 fin normale, 1 pas de session graphique,\n"
    "2 arguments incorrects, 3 sortie impossible à écrire (disque plein...).\n";

constexpr const char* kVersion =
    "trix (T.R.I.X.) " TRIX_VERSION
    "\n"
    "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ce programme est un logiciel libre : vous pouvez le modifier et le redistribuer.\n"
    "Il est fourni SANS AUCUNE GARANTIE, dans les limites permises par la loi.\n";

// Added after every refusal message, so each refusal ends with the same two lines.
constexpr const char* kShortUsage =
    "Utilisation : trix [--help] [--version] [options de Qt]\n"
    "Pour en savoir plus : trix --help\n";

// Answered on standard error with status 1 when no platform or display option was given and all
// three variables are empty.
constexpr const char* kNoDisplay =
    "trix : il faut une session graphique (X11 ou Wayland) pour ouvrir les fenêtres,\n"
    "et aucune n'est ouverte : ni DISPLAY ni WAYLAND_DISPLAY n'est défini.\n"
    "Sans écran, le même calcul en ligne de commande : trix-cli 100 5\n"
    "(pour en savoir plus : trix-cli --help)\n";

// Qt's options, as QApplication and its platform plugins read them, with one
// or two leading dashes; the first ones take the next argument as value.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "qwindowicon",
                                                                  "qwindowtitle",
                                                                  "geometry",
                                                                  "title",
                                                                  "icon",
                                                                  "session",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "display",
                                                                  "name"};
// Options that take no value: only the argument itself is passed over.
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "testability",
                                                      "sync",    "nograb",      "dograb"};
// Options whose value may also follow an equals sign.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "style=", "stylesheet=", "qmljsdebugger="};

// Exact match of a name, dashes already removed, against a short list.
template <size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
  for (const std::string_view n : names)
    if (n == name) return true;
  return false;
}

// Prefix match, so "style=Fusion" matches "style="; the value after the equals sign is not checked
// here. A name shorter than a prefix compares whole and simply fails.
template <size_t N>
bool startsWithListed(const std::array<std::string_view, N>& prefixes, std::string_view name) {
  for (const std::string_view p : prefixes)
    if (name.substr(0, p.size()) == p) return true;
  return false;
}

}  // namespace

std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const* argv,
                                                   const EnvLookup& env) {
  // No iostreams here: their start-up alone would load a good part of the
  // C++ library into every run of the program.
  const auto refuse = [](std::string message) {
    // A refusal never has text for standard output; its message is followed by the short usage.
    return CommandLineAnswer{2, {}, std::move(message) + kShortUsage};
  };
  bool platformChosen = false;
  // Arguments are taken in order and the first decisive one wins: "trix --bogus --help" is refused
  // with status 2, while "trix --help --bogus" prints the help.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return CommandLineAnswer{0, kHelp, {}};
    if (arg == "--version") return CommandLineAnswer{0, kVersion, {}};
    std::string_view name = arg;
    // One or two leading dashes come off: "-platform" and "--platform" both give "platform". A
    // lone "-" keeps its dash and "--" leaves an empty name; neither counts as an option, so both
    // are refused as unexpected arguments.
    if (name.size() > 1 && name[0] == '-') name.remove_prefix(name[1] == '-' ? 2 : 1);
    const bool isOption = arg.size() > 1 && arg[0] == '-' && !name.empty();
    if (isOption && listed(kQtOptionsWithValue, name)) {
      // A value option in last place has nothing to take and is refused.
      if (i + 1 >= argc)
        return refuse("trix : l'option « " + echoArgument(arg) + " » attend une valeur.\n");
      // A platform or an X11 display named here opens a session of its own.
      if (name == "platform" || name == "display") platformChosen = true;
      // The value is not checked: in "-platform --help", "--help" is taken as the platform's name.
      ++i;
      continue;
    }
    if (isOption && (listed(kQtFlags, name) || startsWithListed(kQtOptionsWithEquals, name)))
      continue;
    if (isOption) return refuse("trix : option inconnue « " + echoArgument(arg) + " ».\n");
    return refuse("trix : argument inattendu « " + echoArgument(arg) +
                  " » (le programme n'en prend aucun).\n");
  }

  // The session check runs only after every argument has been accepted; any value of
  // QT_QPA_PLATFORM, such as offscreen, also lets the windows try to open.
  if (!platformChosen && env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty() &&
      env("QT_QPA_PLATFORM").empty())
    return CommandLineAnswer{1, {}, kNoDisplay};
  return std::nullopt;
}

std::optional<int> answerCommandLine(int argc, const char* const* argv) {
  // An unset variable and an empty one both read as an empty string.
  const EnvLookup env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  const auto answer = answerCommandLine(argc, argv, env);
  if (!answer) return std::nullopt;
  // Standard output is written first; when that fails, only the lost-output message goes to
  // standard error, and the answer's own error text and status are dropped.
  if (const int error = writeAll(stdout, answer->out)) {
    writeAll(stderr, outputLostMessage("trix", error));
    return kOutputLostStatus;
  }
  // Whether this write succeeds does not change the status returned.
  writeAll(stderr, answer->err);
  return answer->status;
}

}  // namespace trix
