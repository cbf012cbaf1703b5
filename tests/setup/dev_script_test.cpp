// scripts/dev as a newcomer meets it: what it says when it cannot install,
// and its refusal to go on past a build that fails.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#ifndef TRIX_SOURCE_DIR
#error "TRIX_SOURCE_DIR: the tree whose scripts/dev is tested"
#endif

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and error together
};

Outcome shell(const std::string& command) {
  Outcome r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  const int w = pclose(p);
  r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
  return r;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeScript(const fs::path& p, const std::string& body) {
  std::ofstream(p) << "#!/bin/sh\n" << body;
  fs::permissions(p, fs::perms::owner_all);
}

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "trix-dev-test-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() { fs::remove_all(path); }
};

// A folder of stubs for PATH: links to the real TOOLS, and scripts written
// by the test; nothing else is there.
fs::path stubFolder(const fs::path& dir, const std::string& tools) {
  const fs::path bin = dir / "bin";
  fs::create_directories(bin);
  const Outcome linked = shell("for t in " + tools + "; do ln -s \"$(command -v $t)\" " +
                               quoted(bin) + "/$t || exit 1; done");
  EXPECT_EQ(linked.status, 0) << linked.output;
  return bin;
}

// scripts/dev ARGS of the tree ROOT, with only BIN on PATH and SCRATCH as
// its temporary folder.
Outcome runDev(const fs::path& root, const fs::path& bin, const fs::path& scratch,
               const std::string& args) {
  return shell("env -i PATH=" + quoted(bin) + " TMPDIR=" + quoted(scratch) + " " +
               quoted(bin / "bash") + " " + quoted(root / "scripts" / "dev") + " " + args);
}

// A copy of the set-up script alone, in a tree of its own.
fs::path scriptTree(const fs::path& dir) {
  const fs::path tree = dir / "tree";
  fs::create_directories(tree / "scripts");
  fs::copy_file(fs::path(TRIX_SOURCE_DIR) / "scripts" / "dev", tree / "scripts" / "dev");
  return tree;
}

constexpr char kInstalledStub[] = "printf 'install ok installed'\n";

struct SetupCase {
  const char* what;
  const char* uid;
  const char* sudo;  // the stub's answers to "sudo -n true" and "sudo -p …", or none
  const char* action;
  std::string expected;  // in the output
  std::string calls;     // what sudo and apt-get were asked, one a line
};

// A PATH of stubs: `id` prints UID, dpkg-query reports cmake and lintian
// missing, apt-get records its arguments and fails; sudo, when there,
// records its arguments, answers -n and -p as the case says with its own
// English lines, and fails anything else. The message for root names every
// package the three commands lack, whichever is run.
TEST(DevScript, SetUpWithoutRootAsksSudoOnceOrGivesOneSuLine) {
  const std::string su =
      "  su -c 'apt-get update && apt-get install --no-install-recommends cmake lintian'\n";
  const std::string prompt =
      "sudo -p Mot de passe de %p pour installer les paquets (sudo) :  true\n";
  const SetupCase cases[] = {
      {"sans sudo, test", "1000", nullptr, "test",
       "scripts/dev : il manque des paquets (cmake).\n"
       "Ce compte n'est pas root et sudo n'est pas installé.\n"
       "Installez-les en tant que root (su demande le mot de passe de root), avec ce\n"
       "qu'il faut aussi à scripts/dev run, test et package,\n"
       "puis relancez scripts/dev test :\n" +
           su,
       ""},
      {"sans sudo, package", "1000", nullptr, "package", "il manque des paquets (cmake lintian).\n",
       ""},
      {"sudo refusé", "1000", "1 1", "run",
       "Ce compte n'est pas root et sudo a refusé (ce compte n'y a pas droit, le mot de passe "
       "était faux,\nou aucun terminal ne permettait de le taper).\n",
       "sudo -n true\n" + prompt},
      {"sudo accepté sur demande", "1000", "1 0", "test", "apt-get update a échoué",
       "sudo -n true\n" + prompt + "sudo apt-get update -qq\n"},
      {"sudo sans mot de passe", "1000", "0 1", "test", "apt-get update a échoué",
       "sudo -n true\nsudo apt-get update -qq\n"},
      {"root", "0", nullptr, "test", "apt-get update a échoué", "apt-get update -qq\n"},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir tmp;
    const fs::path scratch = tmp.path / "tmp", calls = tmp.path / "calls";
    fs::create_directories(scratch);
    const fs::path bin = stubFolder(tmp.path, "bash dirname mktemp rm grep tail awk env cat");
    writeScript(bin / "id", std::string("echo ") + c.uid + "\n");
    writeScript(bin / "dpkg-query",
                "for p; do :; done\n"
                "case $p in cmake|lintian) echo \"dpkg-query: no packages found matching $p\" >&2;"
                " exit 1;; esac\n"
                "printf 'install ok installed'\n");
    writeScript(bin / "apt-get", "echo \"apt-get $*\" >>" + quoted(calls) + "\nexit 100\n");
    if (c.sudo) {
      const std::string answers = c.sudo;
      writeScript(bin / "sudo", "echo \"sudo $*\" >>" + quoted(calls) +
                                    "\n"
                                    "case $1 in\n"
                                    "  -n) echo 'sudo: a password is required' >&2; exit " +
                                    answers.substr(0, 1) +
                                    ";;\n"
                                    "  -p) echo 'user is not in the sudoers file.' >&2; exit " +
                                    answers.substr(2, 1) + ";;\nesac\nexit 100\n");
    }

    const Outcome r = runDev(TRIX_SOURCE_DIR, bin, scratch, c.action);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("sudo:"), std::string::npos) << "sudo's own lines were shown";
    EXPECT_EQ(r.output.find("sudoers"), std::string::npos) << "sudo's own lines were shown";
    // Without sudo's help there is one line for root, naming all that is missing.
    const bool toRoot = c.calls.find("apt-get") == std::string::npos;
    EXPECT_EQ(r.output.find(su) != std::string::npos, toRoot) << r.output;
    EXPECT_EQ(readFile(calls), c.calls);
    EXPECT_TRUE(fs::is_empty(scratch)) << "the script left files in TMPDIR";
  }
}

TEST(DevScript, HelpIsFrenchOnStandardOutputAndAnUnknownCommandIsRefused) {
  const std::string dev = quoted(fs::path(TRIX_SOURCE_DIR) / "scripts" / "dev");
  for (const char* help : {"--help", "-h"}) {
    const Outcome r = shell("{ bash " + dev + " " + help + " 2>/dev/null; }");
    EXPECT_EQ(r.status, 0) << help;
    EXPECT_EQ(r.output.rfind("Utilisation : scripts/dev", 0), 0u) << r.output;
    EXPECT_NE(r.output.find("format --check"), std::string::npos) << r.output;
  }
  const Outcome refused = shell("{ bash " + dev + " essai 2>&1 >/dev/null; }");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output.rfind("Utilisation : scripts/dev", 0), 0u) << refused.output;
}

// A stub cmake that records its calls: the build folder is configured the
// first time, not again while the script's options for it stay the same,
// and afresh (no option of the old cache kept) once they change, either way.
TEST(DevScript, ABuildFolderIsConfiguredAgainWhenItsOptionsChange) {
  TempDir tmp;
  const fs::path tree = scriptTree(tmp.path), scratch = tmp.path / "tmp",
                 calls = tmp.path / "calls";
  fs::create_directories(scratch);
  const fs::path bin = stubFolder(tmp.path, "bash dirname mktemp rm cat mkdir touch");
  writeScript(bin / "id", "echo 0\n");
  writeScript(bin / "dpkg-query", kInstalledStub);
  writeScript(bin / "cmake",
              "echo \"$*\" >>" + quoted(calls) +
                  "\n"
                  "[ \"$1\" != --build ] || { echo 'ninja: no work to do.'; exit 0; }\n"
                  "for a; do [ \"$prev\" != -B ] || { mkdir -p \"$a\"; touch "
                  "\"$a/build.ninja\" \"$a/CMakeCache.txt\"; }; prev=$a; done\n");
  const fs::path dev = tree / "scripts" / "dev";
  const std::string plain = readFile(dev);
  const std::string option = "build build Compilation -DTRIX_BENCH=OFF";
  std::string changed = plain;
  const size_t at = changed.find("  build)\n    build build Compilation\n");
  ASSERT_NE(at, std::string::npos) << "the build command's line has moved";
  changed.replace(at, 36, "  build)\n    " + option + "\n");

  const std::string configure = "-S . -B build -G Ninja", build = "--build build -j2\n";
  const struct {
    const char* what;
    const std::string& script;
    std::string calls;
  } steps[] = {
      {"first", plain, configure + "\n" + build},
      {"same options", plain, build},
      {"an option added", changed, "--fresh " + configure + " -DTRIX_BENCH=OFF\n" + build},
      {"the option removed", plain, "--fresh " + configure + "\n" + build},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    std::ofstream(dev, std::ios::trunc) << step.script;
    fs::remove(calls);
    const Outcome r = runDev(tree, bin, scratch, "build");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(readFile(calls), step.calls);
  }
}

// The package's steps with stubs for the packaging tools, which leave
// files in their temporary folders as debhelper, Qt and lintian do: the
// package's tests show as a step of their own, and the temporary folders
// are the script's own, gone afterwards, with nothing left in TMPDIR.
TEST(DevScript, ThePackageShowsItsTestsAndKeepsItsTemporaryFilesToItself) {
  TempDir tmp;
  const fs::path tree = scriptTree(tmp.path), scratch = tmp.path / "tmp", seen = tmp.path / "seen";
  fs::create_directories(scratch);
  const fs::path bin =
      stubFolder(tmp.path, "bash dirname mktemp rm grep tail awk env cat tar mkdir tee touch");
  writeScript(bin / "id", "echo 0\n");
  writeScript(bin / "dpkg-query", kInstalledStub);
  writeScript(bin / "dpkg-parsechangelog", "echo 1.0.0\n");
  writeScript(bin / "dpkg-architecture", "echo amd64\n");
  writeScript(bin / "dpkg-buildpackage",
              "echo \"build $TMPDIR $XDG_RUNTIME_DIR\" >>" + quoted(seen) +
                  "\n"
                  "mkdir \"$TMPDIR/runtime-root\" && touch \"$XDG_RUNTIME_DIR/bus\" || exit 1\n"
                  "echo '   dh_auto_build'\n"
                  "echo '[ 50%] Building CXX object engine/grid.cpp.o'\n"
                  "echo '   debian/rules override_dh_auto_test'\n"
                  "echo ' 1/3 Test #1: Grid.Computes ....   Passed    0.01 sec'\n"
                  "echo ' 2/3 Test #2: Cups.Prints ....***Skipped   0.01 sec'\n"
                  "echo ' 3/3 Test #3: Grid.Rounds ....   Passed    0.01 sec'\n"
                  "echo '100% tests passed, 0 tests failed out of 3'\n"
                  "echo '   dh_builddeb'\n"
                  "touch ../trix_1.0.0_amd64.changes ../trix_1.0.0_amd64.deb "
                  "../trix-dbgsym_1.0.0_amd64.deb\n");
  writeScript(bin / "lintian",
              "echo \"lintian $TMPDIR\" >>" + quoted(seen) + "\ntouch \"$TMPDIR/mldbm-elf-1\"\n");
  writeScript(bin / "dpkg-deb",
              "mkdir -p \"$3/usr/bin\" \"$3/usr/share/applications\" \"$3/usr/share/metainfo\"\n"
              "touch \"$3/usr/bin/trix\" \"$3/usr/share/applications/a.desktop\" "
              "\"$3/usr/share/metainfo/a.xml\"\n");
  for (const char* quiet : {"readelf", "desktop-file-validate", "appstreamcli"})
    writeScript(bin / quiet, "exit 0\n");

  const Outcome r = runDev(tree, bin, scratch, "package");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("  tests du paquet\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Cups.Prints ....***Skipped"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("tests du paquet : 2 réussis, 0 en échec, 1 non lancé\n"),
            std::string::npos)
      << r.output;

  // Where the build and lintian wrote: folders of build-deb/, gone now.
  std::istringstream lines(readFile(seen));
  std::string tool, folder;
  int folders = 0;
  while (lines >> tool) {
    const int count = tool == "build" ? 2 : 1;
    for (int i = 0; i < count && lines >> folder; ++i, ++folders) {
      SCOPED_TRACE(tool + " " + folder);
      EXPECT_EQ(fs::path(folder).parent_path(), tree / "build-deb");
      EXPECT_FALSE(fs::exists(folder));
    }
  }
  EXPECT_EQ(folders, 3) << readFile(seen);
  EXPECT_TRUE(fs::is_empty(scratch)) << "the package left files in TMPDIR";
}

// A copy of the tree with a syntax error in one source file: the build step
// stops with the compiler's message and status 1, whatever was built before.
TEST(DevScript, BrokenTreeFailsTheBuild) {
  TempDir tmp;
  const fs::path tree = tmp.path / "tree", scratch = tmp.path / "tmp";
  fs::create_directories(tree);
  fs::create_directories(scratch);
  const Outcome copied = shell("tar -C " TRIX_SOURCE_DIR
                               " -c --exclude=./.git --exclude='./build*' --exclude='./obj-*'"
                               " --exclude=./shots . | tar -x -C " +
                               quoted(tree));
  ASSERT_EQ(copied.status, 0) << copied.output;
  std::ofstream(tree / "engine" / "grid.cpp", std::ios::app) << "\nint broken( {\n";

  const Outcome r =
      shell("TMPDIR=" + quoted(scratch) + " bash " + quoted(tree / "scripts" / "dev") + " build");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("engine/grid.cpp:"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("la compilation de build a échoué"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::is_empty(scratch)) << "the script left files in TMPDIR";
}

}  // namespace
