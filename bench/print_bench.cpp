// The print of the results sheet as the user waits for it, from the release
// of "Imprimer" to the page handed over: the sheet filled, painted as a PDF
// and written to a file (no printing system) or submitted to a print queue.
// Cold is the first print of a program (a process of its own each time,
// the default printer's lookup included), warm the prints after it. Also
// the peak memory of the graph window and of the whole program after
// saving the page as a PDF (bench_print_child), against bare Qt windows of
// the same sizes (the target, at most 1,3 times), and, for information,
// against the bare label at its own size.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_print [--queue NAME]
// A queue is only used when named (--queue, or TRIX_BENCH_PRINTER): it
// should write PDF files, as the "PDF" queue of a cups-pdf printer does.
// Nothing is ever sent to the default printer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/median_reporter.h"
#include "bench/print_common.h"

using namespace trix::bench;

namespace {

constexpr int kColdRuns = 9;
constexpr int kQueueRuns = 7;  // each job also costs the queue a conversion
constexpr double kTargetMs = 300;
constexpr double kTargetRssRatio = 1.3;

// --- The parent: runs the children, then the warm prints.

struct Child {
  std::string out;
  long maxRssKb = 0;
  bool ok = false;
};

Child run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment(env);
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(fds[1]);
  Child c;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
    c.out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  c.maxRssKb = usage.ru_maxrss;
  c.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return c;
}

std::string self() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "12,3": numbers the French way.
std::string fr(double v, int decimals) {
  char s[64];
  std::snprintf(s, sizeof s, "%.*f", decimals, v);
  std::string t(s);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

struct Cold {
  double ms = -1;          // median time of the first print
  double rssMb = -1;       // median peak memory of the process
  bool libraries = false;  // a library of the printing system was loaded
  std::string graphSize;   // "577x550"
};

// The words of a child's answer.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> w;
  size_t at = 0;
  while ((at = text.find_first_not_of(" \n", at)) != std::string::npos) {
    const size_t end = text.find_first_of(" \n", at);
    w.push_back(text.substr(at, end - at));
    at = end;
  }
  return w;
}

Cold cold(const std::vector<std::string>& args, int runs) {
  std::vector<double> ms, kb;
  Cold c;
  for (int i = 0; i < runs; ++i) {
    const Child child = run(args, {});
    if (!child.ok) return c;
    const std::vector<std::string> w = words(child.out);
    if (w.size() != 3) return c;
    ms.push_back(std::stod(w[0]));
    kb.push_back(static_cast<double>(child.maxRssKb));
    c.libraries = c.libraries || w[1] == "loaded";
    c.graphSize = w[2];
  }
  c.ms = median(ms);
  c.rssMb = median(kb) / 1024;
  return c;
}

// The median peak memory of `runs` runs, and the last run's answer.
double medianRssMb(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   int runs, std::string* answer = nullptr) {
  std::vector<double> kb;
  for (int i = 0; i < runs; ++i) {
    const Child c = run(args, env);
    if (!c.ok) return -1;
    kb.push_back(static_cast<double>(c.maxRssKb));
    if (answer) *answer = c.out;
  }
  return median(kb) / 1024;
}

void warm(benchmark::State& state, const std::string& queue) {
  QTemporaryDir dir;
  Plotted p;
  trix::SheetPrinter printer(services(queue, dir.filePath(QStringLiteral("page.pdf"))));
  if (!printed(printNow(printer, p.content(), &p.graph))) state.SkipWithError("first print failed");
  for (auto _ : state)
    if (!printed(printNow(printer, p.content(), &p.graph))) state.SkipWithError("print failed");
}

// `text` padded to `width` characters (not bytes).
std::string pad(const std::string& text, size_t width) {
  size_t chars = 0;
  for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return text + std::string(chars < width ? width - chars : 0, ' ');
}

void line(const std::string& what, double ms) {
  if (ms < 0)
    std::printf("  %s : échec\n", pad(what, 36).c_str());
  else
    std::printf("  %s : %7s ms  (objectif < %s ms)\n", pad(what, 36).c_str(), fr(ms, 1).c_str(),
                fr(kTargetMs, 0).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string queue = qEnvironmentVariable("TRIX_BENCH_PRINTER").toStdString();
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--queue") == 0 && i + 1 < argc)
      queue = argv[++i];
    else
      rest.push_back(argv[i]);
  }

  // Cold prints and memory, each in processes of their own.
  QTemporaryDir dir;
  const std::string here = self().substr(0, self().rfind('/') + 1);
  const std::string exe = here + "bench_print_child";
  const std::string pdf = dir.filePath(QStringLiteral("cold.pdf")).toStdString();
  const Cold coldPdf = cold({exe, "--cold-pdf", pdf}, kColdRuns);
  const Cold coldQueue = queue.empty() ? Cold{} : cold({exe, "--cold-queue", queue}, kQueueRuns);
  std::string sizes;
  const double programMb = medianRssMb({exe, "--memory", pdf}, {}, 5, &sizes);
  // The yardsticks: the bare label at its own size, and bare windows of the
  // sizes of the program's, which draw as many pixels.
  const std::string bare = here + "bench_bare_window";
  const double bareMb = medianRssMb({bare}, {"TRIX_REPORT_FIRST_PAINT=1"}, kColdRuns);
  const std::vector<std::string> windowSizes = words(sizes);
  const double bareGraphMb =
      coldPdf.graphSize.empty() ? -1 : medianRssMb({bare, coldPdf.graphSize}, {}, kColdRuns);
  const double bareWindowsMb =
      windowSizes.size() != 2 ? -1
                              : medianRssMb({bare, windowSizes[0], windowSizes[1]}, {}, kColdRuns);

  // Warm prints, in this process.
  int restc = static_cast<int>(rest.size());
  QApplication app(restc, rest.data());
  benchmark::Initialize(&restc, rest.data());
  benchmark::RegisterBenchmark("BM_WarmPrintToPdf", [](benchmark::State& s) { warm(s, {}); })
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(9)
      ->ReportAggregatesOnly(true);
  if (!queue.empty())
    benchmark::RegisterBenchmark("BM_WarmPrintToQueue",
                                 [queue](benchmark::State& s) { warm(s, queue); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(kQueueRuns)
        ->ReportAggregatesOnly(true);
  trix::bench::MedianReporter reporter;  // medians in ms
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::map<std::string, double>& warmMedianMs = reporter.medians;
  benchmark::Shutdown();

  auto warmMs = [&warmMedianMs](const char* name) {
    const auto it = warmMedianMs.find(name);
    return it == warmMedianMs.end() ? -1.0 : it->second;
  };
  std::printf("\nimpression de la feuille, médianes\n");
  line("PDF, première impression", coldPdf.ms);
  line("PDF, impressions suivantes", warmMs("BM_WarmPrintToPdf"));
  if (queue.empty()) {
    std::printf(
        "  %s : non mesurée (--queue NOM ou TRIX_BENCH_PRINTER=NOM, une file qui "
        "écrit des PDF)\n",
        pad("file d'impression", 36).c_str());
  } else {
    line("file « " + queue + " », première impression", coldQueue.ms);
    line("file « " + queue + " », impressions suivantes", warmMs("BM_WarmPrintToQueue"));
  }
  if (coldPdf.rssMb < 0 || bareMb < 0 || programMb < 0 || bareGraphMb < 0 || bareWindowsMb < 0) {
    std::printf("mémoire : échec de la mesure\n");
    return 1;
  }
  // Against bare windows of the same sizes (the target), then, for
  // information, against the bare label at its own size.
  auto memory = [](const std::string& what, double mb, const std::string& yardstick,
                   double sameSizeMb, double labelMb) {
    std::printf("  %s : %7s Mo  rapport %s  (objectif ≤ %s)  %s\n", pad(what, 36).c_str(),
                fr(mb, 1).c_str(), fr(mb / sameSizeMb, 2).c_str(), fr(kTargetRssRatio, 1).c_str(),
                yardstick.c_str());
    std::printf("  %s   rapport %s à la fenêtre nue à sa taille (pour information)\n",
                pad("", 46).c_str(), fr(mb / labelMb, 2).c_str());
  };
  std::printf("mémoire maximale (RSS), médianes\n");
  std::printf("  %s : %7s Mo\n", pad("fenêtre nue à sa taille", 36).c_str(), fr(bareMb, 1).c_str());
  std::printf("  %s : %7s Mo\n", pad("fenêtre nue de " + coldPdf.graphSize, 36).c_str(),
              fr(bareGraphMb, 1).c_str());
  std::printf("  %s : %7s Mo\n",
              pad("fenêtres nues de " + windowSizes[0] + " et " + windowSizes[1], 36).c_str(),
              fr(bareWindowsMb, 1).c_str());
  memory("fenêtre du graphique, PDF enregistré", coldPdf.rssMb,
         "contre la fenêtre nue de " + coldPdf.graphSize, bareGraphMb, bareMb);
  memory("programme entier, PDF enregistré", programMb,
         "contre les fenêtres nues des mêmes tailles", bareWindowsMb, bareMb);
  std::printf("  %s : %s\n", pad("bibliothèques d'impression (PDF)", 36).c_str(),
              coldPdf.libraries ? "chargées" : "aucune");
  return 0;
}
