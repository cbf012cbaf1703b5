// The manual pages, English and French, against the programs they describe:
// the options a page lists are those of --help and the program accepts them,
// the exit statuses it lists are those the program returns.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#if !defined(TRIX_SOURCE_DIR) || !defined(TRIX_BINARY) || !defined(TRIX_CLI_BINARY)
#error "TRIX_SOURCE_DIR, TRIX_BINARY, TRIX_CLI_BINARY: the pages and the programs"
#endif

namespace {

struct Result {
  int status = -1;
  std::string out;
};

// COMMAND through the shell; its standard output.
Result shell(const std::string& command) {
  Result r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int w = pclose(p);
  r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
  return r;
}

// One entry of a page's list (.TP): its tag line, as written.
using Tags = std::vector<std::string>;

// The tags of the lists in each of the page's sections, by section name.
std::map<std::string, Tags> sections(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::map<std::string, Tags> found;
  std::string line, section;
  bool tagNext = false;
  while (std::getline(in, line)) {
    if (line.rfind(".SH ", 0) == 0) {
      section = line.substr(4);
      std::erase(section, '"');
    } else if (line == ".TP") {
      tagNext = true;
      continue;
    } else if (tagNext) {
      found[section].push_back(line);
    }
    tagNext = false;
  }
  return found;
}

// The options named in TEXT, "\-" taken as "-".
std::vector<std::string> optionsIn(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  std::vector<std::string> names;
  const std::regex option(R"((^|[\s"])(--?[a-z][a-z-]*))");
  for (std::sregex_iterator i(text.begin(), text.end(), option), end; i != end; ++i)
    names.push_back((*i)[2]);
  return names;
}

// A run of a program: the changes to its environment (as env(1) takes
// them) and its arguments, the shell's redirections included.
struct Start {
  std::string env;
  std::string args;
};

struct Program {
  const char* name;
  const char* binary;
  // How an option is tried: after "BINARY OPTION [VALUE]".
  const char* tail;
  // Runs that reach each status the program returns.
  std::vector<Start> runs;
};

const std::vector<Program>& programs() {
  static const std::vector<Program> all = {
      {"trix",
       TRIX_BINARY,
       "--version",
       {{"", "--version"},
        {"", "--inconnue"},
        {"", "--version > /dev/full"},
        // No session at all, then one that cannot be reached.
        {"-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", ""},
        {"-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=aucune", ""}}},
      {"trix-cli",
       TRIX_CLI_BINARY,
       "100 5",
       {{"", "100 5"}, {"", "600 5"}, {"", "--inconnue"}, {"", "100 5 > /dev/full"}}},
  };
  return all;
}

std::string commandOf(const Program& p, const Start& s) {
  return "env " + s.env + " '" + p.binary + "' " + s.args;
}

const std::vector<std::pair<std::string, std::string>> kPages = {{"", "EXIT STATUS"},
                                                                 {"fr/", "CODE DE RETOUR"}};

std::string pagePath(const std::string& folder, const char* program) {
  return std::string(TRIX_SOURCE_DIR) + "/packaging/man/" + folder + program + ".1";
}

TEST(ManualPages, ListTheOptionsOfHelpAndTheProgramsAcceptThem) {
  for (const Program& p : programs()) {
    const Result help = shell(commandOf(p, {"", "--help"}));
    ASSERT_EQ(help.status, 0) << p.name;
    // Help lines that begin with an option, indented.
    std::set<std::string> helped;
    const std::regex optionLine(R"(^ +(-[-a-z]+(, -[-a-z]+)*))");
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_search(line, m, optionLine))
        for (const std::string& o : optionsIn(m[1])) helped.insert(o);
    }
    ASSERT_FALSE(helped.empty()) << help.out;

    for (const auto& [folder, statusSection] : kPages) {
      const std::string page = pagePath(folder, p.name);
      SCOPED_TRACE(page);
      std::set<std::string> listed;
      const Tags tags = sections(page)["OPTIONS"];
      for (const std::string& tag : tags) {
        for (const std::string& o : optionsIn(tag)) {
          listed.insert(o);
          // ".BI \-platform " name"": the option takes a value.
          const std::string value = tag.rfind(".BI ", 0) == 0 ? " offscreen" : "";
          const std::string command =
              commandOf(p, {"", o + value + " " + p.tail}) + " > /dev/null 2>&1";
          EXPECT_EQ(shell(command).status, 0) << command;
        }
      }
      EXPECT_EQ(listed, helped);
    }
  }
}

TEST(ManualPages, ListTheExitStatusesTheProgramsReturn) {
  for (const Program& p : programs()) {
    std::set<std::string> returned;
    for (const Start& run : p.runs) {
      const Result r = shell(commandOf(p, run) + " 2>/dev/null");
      returned.insert(std::to_string(r.status));
    }
    for (const auto& [folder, statusSection] : kPages) {
      const std::string page = pagePath(folder, p.name);
      std::set<std::string> listed;
      const Tags tags = sections(page)[statusSection];
      for (const std::string& tag : tags)
        listed.insert(std::regex_replace(tag, std::regex(R"(^\.B +)"), ""));
      EXPECT_EQ(listed, returned) << page;
    }
  }
}

// Both languages describe the same variables.
TEST(ManualPages, EnglishAndFrenchNameTheSameVariables) {
  for (const Program& p : programs()) {
    const auto english = sections(pagePath("", p.name))["ENVIRONMENT"];
    const auto french = sections(pagePath("fr/", p.name))["ENVIRONNEMENT"];
    EXPECT_EQ(english, french) << p.name;
  }
}

}  // namespace
