// scripts/dev as a newcomer meets it: what it says when it cannot install,
// and its refusal to go on past a build that fails.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

struct SetupCase {
  const char* what;
  const char* uid;
  bool sudo;
  const char* action;
  std::string expected;  // in the output
  std::string calls;     // what sudo and apt-get were asked, one a line
};

// A PATH of stubs: `id` prints UID, dpkg-query reports cmake and lintian
// missing, apt-get (and sudo, when there) record their arguments and fail;
// the script's other tools are the real ones, and nothing else is there.
TEST(DevScript, SetUpWithoutRootWithOrWithoutSudo) {
  const std::string su = "  su -c 'apt-get update && apt-get install --no-install-recommends ";
  const SetupCase cases[] = {
      {"sans sudo, test", "1000", false, "test",
       "il manque des paquets (cmake).\n"
       "Ce compte n'est pas root et sudo n'est pas installé : installez-les en tant que root\n"
       "(su demande le mot de passe de root), puis relancez scripts/dev test :\n" +
           su + "cmake'\n",
       ""},
      {"sans sudo, run", "1000", false, "run", su + "cmake'\n", ""},
      {"sans sudo, package", "1000", false, "package", su + "cmake lintian'\n", ""},
      {"avec sudo", "1000", true, "test", "apt-get update a échoué", "sudo apt-get update -qq\n"},
      {"root", "0", false, "test", "apt-get update a échoué", "apt-get update -qq\n"},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir tmp;
    const fs::path bin = tmp.path / "bin", scratch = tmp.path / "tmp", calls = tmp.path / "calls";
    fs::create_directories(bin);
    fs::create_directories(scratch);
    const Outcome linked = shell(
        "for t in bash dirname mktemp rm grep tail awk env cat; do ln -s \"$(command -v $t)\" " +
        quoted(bin) + "/$t || exit 1; done");
    ASSERT_EQ(linked.status, 0) << linked.output;
    writeScript(bin / "id", std::string("echo ") + c.uid + "\n");
    writeScript(bin / "dpkg-query",
                "for p; do :; done\n"
                "case $p in cmake|lintian) echo \"dpkg-query: no packages found matching $p\" >&2;"
                " exit 1;; esac\n"
                "printf 'install ok installed'\n");
    writeScript(bin / "apt-get", "echo \"apt-get $*\" >>" + quoted(calls) + "\nexit 100\n");
    if (c.sudo) writeScript(bin / "sudo", "echo \"sudo $*\" >>" + quoted(calls) + "\nexit 100\n");

    const Outcome r = shell("env -i PATH=" + quoted(bin) + " TMPDIR=" + quoted(scratch) + " " +
                            quoted(bin / "bash") + " " +
                            quoted(fs::path(TRIX_SOURCE_DIR) / "scripts" / "dev") + " " + c.action);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    EXPECT_EQ(readFile(calls), c.calls);
    EXPECT_TRUE(fs::is_empty(scratch)) << "the script left files in TMPDIR";
  }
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
