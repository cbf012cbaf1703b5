/*
 * Tests the command-line calculator in-process: each test calls trix::cli::run with an argument
 * vector and two streams, then checks the returned status and the text written to each stream.
 * Fixed cases check the table, CSV and JSON outputs. Two parameterised tables check the status and
 * message for each bad input, and how a bad argument is echoed back escaped and cut. The last test
 * gives run an output buffer that fails after a set number of bytes. Statuses seen here are 0 for
 * success, 1 for a capped load or one that is not a weight, 2 for usage errors and 3 for lost
 * output.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "cli/cli.h"

namespace {

// The status run returned, kept with everything written to each stream so a test can check all
// three after the call.
struct Result {
  int status;
  std::string out, err;
};

// Fresh streams on every call, so no output carries from one run into the next; args are taken by
// value so braced lists can be passed straight in.
Result runCli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = trix::cli::run(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(Cli, TablePrintsScreenOrderAndMarksTheCountRow) {
  const Result r = runCli({"100", "5"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.err.empty());
  EXPECT_NE(r.out.find("(11 formules en application)"), std::string::npos);
  // First column is the long series, then Brzycki.
  EXPECT_LT(r.out.find("Séries"), r.out.find("BRYZCKI"));
  const auto row = r.out.find(" maxi th. ");
  ASSERT_NE(row, std::string::npos);
  // Cuts the " maxi th. " row out up to its newline, so the order check below holds within that
  // row; if no newline followed, npos minus row would be huge and substr would take the rest.
  const std::string line = r.out.substr(row, r.out.find('\n', row) - row);
  EXPECT_LT(line.find("111,338"), line.find("112,511")) << line;
  // At 5 repetitions the warning about going past 10 must be absent; the 12-repetition test checks
  // the opposite.
  EXPECT_NE(r.out.find("100*"), std::string::npos);
  EXPECT_EQ(r.out.find("au-delà de 10"), std::string::npos);
}

TEST(Cli, OverlayWarningAboveTenReps) {
  const Result r = runCli({"80", "12"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("au-delà de 10 répétitions"), std::string::npos);
}

TEST(Cli, CsvUsesSemicolonsAndDecimalCommas) {
  const Result r = runCli({"--csv", "100", "5"});
  EXPECT_EQ(r.status, 0);
  // rfind with a start position of 0 can only match at the very start, so this checks that the
  // output starts with the header.
  EXPECT_EQ(r.out.rfind("Répétitions;Séries Longues;BRYZCKI;", 0), 0u);
  EXPECT_NE(r.out.find("\r\nmaxi th.;111,338;112,511;116,5;"), std::string::npos);
}

TEST(Cli, JsonHoldsEveryCellAndTheOutcome) {
  const Result r = runCli({"--json", "100", "12", "5"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"status\": \"computed\""), std::string::npos);
  EXPECT_NE(r.out.find("\"message\": null"), std::string::npos);
  EXPECT_NE(r.out.find("\"overlay\": false"), std::string::npos);
  // Each cell is keyed by name and carries its text and its highlight flag; here only the cell
  // showing "100" is highlighted.
  EXPECT_NE(r.out.find("\"Rst1A\": {\"text\": \"112,511\", \"highlighted\": false}"),
            std::string::npos);
  EXPECT_NE(r.out.find("\"Rst11S\": {\"text\": \"71,963\", \"highlighted\": false}"),
            std::string::npos);
  EXPECT_NE(r.out.find("\"Rst13E\": {\"text\": \"100\", \"highlighted\": true}"),
            std::string::npos);
}

struct StatusCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  // A piece of text that standard error must contain, not the whole message.
  const char* inErr;
};

// Lets gtest print a case by its name instead of dumping its fields when a test fails.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class CliStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CliStatus, ExitStatusAndMessage) {
  const StatusCase& c = GetParam();
  const Result r = runCli(c.args);
  EXPECT_EQ(r.status, c.status);
  EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
}

// The lambda below names each instance after its case, so case names must stay unique and usable
// as gtest names. Rejected values (cap, not a number) give status 1, and malformed command lines
// give 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CliStatus,
    ::testing::Values(StatusCase{"Capped", {"600", "3"}, 1, "500 Kg est la masse limite"},
                      StatusCase{"NotANumber", {"1.2.3", "3"}, 1, "n'est pas un poids"},
                      StatusCase{"LoneComma", {",", "3"}, 1, "n'est pas un poids"},
                      StatusCase{"NoArguments", {}, 2, "Utilisation"},
                      StatusCase{"MissingReps", {"100"}, 2, "Utilisation"},
                      StatusCase{"TooLong", {"1234567", "3"}, 2, "ne peut pas se taper"},
                      StatusCase{"NegativeCannotBeTyped", {"-5", "3"}, 2, "ne peut pas se taper"},
                      StatusCase{"EmptyLoad", {"", "3"}, 2, "ne peut pas se taper"},
                      StatusCase{"RepsZero", {"100", "0"}, 2, "1 à 19"},
                      StatusCase{"RepsTwenty", {"100", "20"}, 2, "1 à 19"},
                      StatusCase{"RepsWord", {"100", "cinq"}, 2, "1 à 19"},
                      StatusCase{"UnknownOption", {"--xml", "100", "5"}, 2, "option inconnue"},
                      StatusCase{
                          "TwoFormats", {"--csv", "--json", "100", "5"}, 2, "une seule option"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EchoCase {
  const char* name;
  std::vector<std::string> args;
  std::string echo;  // how the message shows the bad argument
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class CliEcho : public ::testing::TestWithParam<EchoCase> {};

// No control, bidirectional control or stray byte of an argument reaches the
// terminal: each is shown escaped, and a long argument is cut.
TEST_P(CliEcho, RepeatsTheArgumentEscapedAndCut) {
  const EchoCase& c = GetParam();
  const Result r = runCli(c.args);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("« " + c.echo + " »"), std::string::npos) << r.err;
  // Bytes from 0x80 up pass this check because « », the ellipsis and accents are UTF-8; the loop
  // below then rules out the bidirectional characters by their encodings.
  for (const unsigned char b : r.err) {
    EXPECT_TRUE(b >= 0x20 || b == '\n') << static_cast<int>(b);
    EXPECT_NE(b, 0x7F);
  }
  for (const char* bidi : {"\u202A", "\u202E", "\u2066", "\u2069", "\u200E", "\u200F", "\u061C"})
    EXPECT_EQ(r.err.find(bidi), std::string::npos);
}

// Exactly as long as the echo limit, so it comes back whole; two more characters cut it to forty
// plus "…".
const std::string k40(40, 'x');

// The limit counts shown characters, not bytes, and never splits an escape. With "abc" followed by
// ten \x01, three letters and nine 4-character escapes make 39, and a tenth escape would make 43,
// so the echo stops after nine.
INSTANTIATE_TEST_SUITE_P(
    Table, CliEcho,
    ::testing::Values(
        EchoCase{"PlainText", {"100", "cinq"}, "cinq"},
        EchoCase{"AccentedLetters", {"100", "trés"}, "trés"},
        EchoCase{"C0Control", {"100", "1\x01"}, "1\\x01"},
        EchoCase{"TerminalSequence", {"100", "\x1b[2J"}, "\\x1B[2J"},
        EchoCase{"LineBreakAndTab", {"100", "a\nb\tc"}, "a\\x0Ab\\x09c"},
        EchoCase{"Delete", {"100", "x\x7f"}, "x\\x7F"},
        EchoCase{"C1Controls", {"100", "\xc2\x85\xc2\x9b"}, "\\u0085\\u009B"},
        EchoCase{"RightToLeftOverride", {"100", "\u202e321"}, "\\u202E321"},
        EchoCase{"EmbeddingsAndIsolates",
                 {"100", "\u202a\u202d\u2066x\u2069"},
                 "\\u202A\\u202D\\u2066x\\u2069"},
        EchoCase{"BidiMarks", {"100", "\u200f5\u200e,\u061c2"}, "\\u200F5\\u200E,\\u061C2"},
        EchoCase{"StrayContinuationByte", {"100", "5\x80"}, "5\\x80"},
        EchoCase{"ByteNeverInUtf8", {"100", "\xff\xc1"}, "\\xFF\\xC1"},
        EchoCase{"TruncatedSequence", {"100", "\xe2\x80"}, "\\xE2\\x80"},
        EchoCase{"OverlongSlash", {"100", "\xc0\xaf"}, "\\xC0\\xAF"},
        EchoCase{"Surrogate", {"100", "\xed\xa0\x80"}, "\\xED\\xA0\\x80"},
        EchoCase{"AboveUnicode", {"100", "\xf4\x90\x80\x80"}, "\\xF4\\x90\\x80\\x80"},
        EchoCase{"Backslash", {"100", "a\\x01"}, "a\\\\x01"},
        EchoCase{"FortyCharactersWhole", {"100", k40}, k40},
        EchoCase{"CutAfterForty", {"100", k40 + "yz"}, k40 + "…"},
        EchoCase{"CutCountsLettersNotBytes",
                 {"100", std::string(30, 'a') + "éééééééééééé"},
                 std::string(30, 'a') + "éééééééééé…"},
        EchoCase{"CutNeverSplitsAnEscape",
                 {"100", "abc" + std::string(10, '\x01')},
                 "abc\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01…"},
        EchoCase{"UnknownOption", {"--\x1b]0;titre\x07", "100", "5"}, "--\\x1B]0;titre\\x07"},
        EchoCase{"Load", {"1\u202e", "5"}, "1\\u202E"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, CappedJsonStillPrinted) {
  // 500.5 is over the cap. The status is 1, yet the JSON is still written, with the load shown as
  // "500", the message's CRLF escaped and the cells empty.
  const Result r = runCli({"--json", "500.5", "2"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("\"load\": \"500\""), std::string::npos);
  EXPECT_NE(r.out.find("\"status\": \"capped\""), std::string::npos);
  EXPECT_NE(r.out.find("\"message\": \"Limite de poids dépassée\\r\\n500 Kg"), std::string::npos);
  EXPECT_NE(r.out.find("\"Rst1A\": {\"text\": \"\""), std::string::npos);
}

TEST(Cli, HelpAndVersion) {
  EXPECT_EQ(runCli({"--help"}).status, 0);
  EXPECT_NE(runCli({"--help"}).out.find("Utilisation"), std::string::npos);
  const Result v = runCli({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out.rfind("trix-cli ", 0), 0u);
}

// A stream that takes `room` bytes, then fails as a closed descriptor does.
class ClosedAfter : public std::streambuf {
 public:
  // room is how many bytes get through before every write fails.
  explicit ClosedAfter(size_t room) : room_(room) {}

 protected:
  // With no put area set, every character reaches overflow. While room lasts, each one is accepted
  // and counted. After that, errno is set to EBADF and eof is returned, which makes the ostream
  // fail.
  int_type overflow(int_type c) override {
    if (room_ == 0) {
      errno = EBADF;
      return traits_type::eof();
    }
    --room_;
    // not_eof returns a value other than eof even when c is eof, so an accepted write never reads
    // as a failure.
    return traits_type::not_eof(c);
  }

 private:
  size_t room_;
};

TEST(Cli, OutputLostOnTheWayIsAnErrorOfItsOwn) {
  // With room 0 the first byte fails; with 200 the failure comes after some output. Both must end
  // with status 3 and this single message, nothing more.
  for (const size_t room : {size_t{0}, size_t{200}}) {  // at once, or past the first lines
    SCOPED_TRACE(room);
    ClosedAfter buffer(room);
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(trix::cli::run({"--csv", "100", "5"}, out, err), 3);
    EXPECT_EQ(err.str(),
              "trix-cli : la sortie n'a pas pu être écrite (la sortie standard est fermée).\n");
  }
}

}  // namespace
