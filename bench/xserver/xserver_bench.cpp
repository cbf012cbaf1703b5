// What the user waits for, as the X server sees it: the real program runs on
// a virtual X display of its own (Xvfb), gets its keys and clicks from XTest
// as a user's, and each action is timed from the input to the last pixels
// drawn on the screen, read from a Damage object on the root window (the
// last damage before 200 ms without any). Beside each action, in the same
// round, the same work done by bare Qt windows (bench_xserver_floor); the
// two programs alternate from round to round.
//
//   bench_xserver [-n ROUNDS] [PROGRAM] [FLOOR]
//
// Defaults: 21 rounds, build/app/trix and build/bench/bench_xserver_floor
// next to this program.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// The processes started here, ended with the benchmark however it ends.
std::vector<pid_t> children;

fs::path scratch;  // the benchmark's home folder

void endChildren() {
  for (pid_t p : children) kill(p, SIGKILL);
  if (!scratch.empty()) {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  }
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "bench_xserver : %s\n", what.c_str());
  endChildren();
  std::exit(1);
}

void forget(pid_t p) { std::erase(children, p); }

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// ---------------------------------------------------------------------------
// Where a user clicks: the program's layout, designed in twips (one logical
// pixel is 15), inside a window's one-pixel border.
struct Spot {
  int x, y;
};
struct Box {
  int x, y, w, h;  // logical pixels from the window's top-left corner
  constexpr Spot centre() const { return {x + w / 2, y + h / 2}; }
  std::string arg() const {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
           std::to_string(h);
  }
};
constexpr int px(int twips) { return (twips + 7) / 15; }
constexpr Box twips(int left, int top, int width, int height) {
  return {1 + px(left), 1 + px(top), px(width), px(height)};
}
constexpr Box kNoticeOk = twips(5400, 1560, 1215, 315);       // Command1 of the notice
constexpr Box kLoadField = twips(5280, 4800, 975, 315);       // T1
constexpr Box kRepsList = twips(10800, 4800, 735, 315);       // C1
constexpr Box kGraphButton = twips(10275, 135, 990, 285);     // Graphique
constexpr Box kPrintButton = twips(2280, 1035, 990, 300);     // Imprimer, graph window
constexpr Box kFormulaButton1 = twips(7440, 1620, 990, 315);  // Command1, graph window
constexpr Box kFormulaButton2 = twips(7440, 2100, 990, 315);  // Command2, graph window

// The texts of the print's question when no printing service answers.
constexpr const char* kQuestion =
    "L'impression sur l'imprimante par défaut a échoué : le service d'impression est arrêté ou "
    "injoignable.\n\nVoulez-vous enregistrer la page dans un fichier PDF ?";

constexpr auto kQuiet = 200ms;

// ---------------------------------------------------------------------------
// A child process, ended with SIGTERM (then SIGKILL) when it goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    pid_ = fork();
    if (pid_ < 0) fail("fork");
    if (pid_ == 0) {
      const int devnull = open("/dev/null", O_WRONLY);
      if (devnull >= 0) {
        dup2(devnull, 1);
        if (!std::getenv("TRIX_BENCH_VERBOSE")) dup2(devnull, 2);
      }
      for (const std::string& e : env) putenv(strdup(e.c_str()));
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    children.push_back(pid_);
  }
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  bool running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      forget(pid_);
      pid_ = -1;
      return false;
    }
    return true;
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 200; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        forget(pid_);
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(10ms);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    forget(pid_);
    pid_ = -1;
  }
  // Peak resident memory, kB (VmHWM).
  long peakKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
  }

 private:
  pid_t pid_ = -1;
};

// A virtual X display of its own: Xvfb, 1280x1024x24.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) fail("pipe");
    pid_ = fork();
    if (pid_ < 0) fail("fork");
    if (pid_ == 0) {
      close(fds[0]);
      const int devnull = open("/dev/null", O_WRONLY);
      if (devnull >= 0) dup2(devnull, 1), dup2(devnull, 2);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    children.push_back(pid_);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) fail("Xvfb n'a pas démarré (paquet xvfb installé ?)");
    name_ = ":" + number;
  }
  ~VirtualDisplay() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    forget(pid_);
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// ---------------------------------------------------------------------------
struct TopWindow {
  xcb_window_t id = 0;
  std::string title;
  int x = 0, y = 0, w = 0, h = 0;
  bool overrideRedirect = false;
  Clock::time_point mapped;
  bool viewable = false;
};

// The benchmark's own connection to the display: input through XTest,
// damage on the root window, the top-level windows as they are mapped.
class Screen {
 public:
  explicit Screen(const std::string& display) {
    c_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c_)) fail("connexion à " + display + " impossible");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    auto* xf = xcb_xfixes_query_version_reply(c_, xcb_xfixes_query_version(c_, 5, 0), nullptr);
    auto* dv = xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr);
    auto* tv = xcb_test_get_version_reply(c_, xcb_test_get_version(c_, 2, 2), nullptr);
    if (!xf || !dv || !tv) fail("extensions XFIXES, DAMAGE ou XTEST absentes");
    std::free(xf), std::free(dv), std::free(tv);
    damageEvent_ = xcb_get_extension_data(c_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    damage_ = xcb_generate_id(c_);
    xcb_damage_create(c_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    netWmName_ = atom("_NET_WM_NAME");
    utf8_ = atom("UTF8_STRING");
    readKeyboard();
    xcb_flush(c_);
  }
  ~Screen() { xcb_disconnect(c_); }

  // -- input ---------------------------------------------------------------
  Clock::time_point moveTo(int x, int y) {
    xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y),
                        0);
    xcb_flush(c_);
    return Clock::now();
  }
  // Press and release of the first button where the pointer is.
  Clock::time_point click() {
    const Clock::time_point t = Clock::now();
    xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_flush(c_);
    return t;
  }
  Clock::time_point key(uint32_t keysym, bool shift = false) {
    const uint8_t code = keycode(keysym);
    const uint8_t shiftCode = keycode(0xffe1);
    const Clock::time_point t = Clock::now();
    if (shift) xcb_test_fake_input(c_, XCB_KEY_PRESS, shiftCode, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, root_, 0, 0, 0);
    if (shift)
      xcb_test_fake_input(c_, XCB_KEY_RELEASE, shiftCode, XCB_CURRENT_TIME, root_, 0, 0, 0);
    xcb_flush(c_);
    return t;
  }

  // -- what the server reports ----------------------------------------------
  // Handles the events that come until `until`.
  void pump(Clock::time_point until) {
    const int fd = xcb_get_file_descriptor(c_);
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        handle(e);
        std::free(e);
      }
      if (xcb_connection_has_error(c_)) fail("connexion au serveur X perdue");
      const auto left = until - Clock::now();
      if (left <= 0ns) return;
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::ceil(ms(left))));
    }
  }
  void pumpFor(Clock::duration d) { pump(Clock::now() + d); }

  // Waits until `ready()` holds and the screen has been still for 200 ms
  // after a damage that follows `start`; the time from `start` to the
  // last damage, in ms, or a negative value when nothing comes within `limit`.
  double settle(Clock::time_point start, const std::function<bool()>& ready = {},
                Clock::duration limit = 10s) {
    const Clock::time_point giveUp = start + limit;
    for (;;) {
      pumpFor(1ms);
      const bool isReady = !ready || ready();  // asked each time: it may watch a file
      const Clock::time_point now = Clock::now();
      if (isReady && lastDamage_ > start && now - lastDamage_ >= kQuiet)
        return ms(lastDamage_ - start);
      if (now > giveUp) return -1;
    }
  }
  // Lets the screen come to rest (nothing drawn for 200 ms).
  void rest() {
    const Clock::time_point giveUp = Clock::now() + 10s;
    pumpFor(kQuiet);
    while (Clock::now() - lastDamage_ < kQuiet && Clock::now() < giveUp) pumpFor(5ms);
  }
  Clock::time_point lastDamage() const { return lastDamage_; }

  // The viewable top-level window titled `title` (the last mapped of them).
  const TopWindow* window(const std::string& title) const {
    const TopWindow* found = nullptr;
    for (const TopWindow& w : windows_)
      if (w.viewable && !w.overrideRedirect && w.title == title &&
          (!found || w.mapped >= found->mapped))
        found = &w;
    return found;
  }
  // The last override-redirect window mapped (a drop-down, a menu).
  const TopWindow* lastPopup() const {
    const TopWindow* found = nullptr;
    for (const TopWindow& w : windows_)
      if (w.viewable && w.overrideRedirect && (!found || w.mapped >= found->mapped)) found = &w;
    return found;
  }
  // Waits for `title` to be mapped; null after `limit`.
  const TopWindow* waitFor(const std::string& title, Clock::duration limit = 10s) {
    const Clock::time_point giveUp = Clock::now() + limit;
    while (Clock::now() < giveUp) {
      if (const TopWindow* w = window(title)) return w;
      pumpFor(1ms);
    }
    return nullptr;
  }
  void forget() { windows_.clear(); }

 private:
  xcb_atom_t atom(const char* name) {
    auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name),
                                    nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
  }

  void readKeyboard() {
    const xcb_setup_t* s = xcb_get_setup(c_);
    minKey_ = s->min_keycode;
    auto* r = xcb_get_keyboard_mapping_reply(
        c_,
        xcb_get_keyboard_mapping(c_, s->min_keycode, uint8_t(s->max_keycode - s->min_keycode + 1)),
        nullptr);
    if (!r) fail("clavier illisible");
    perCode_ = r->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
    keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r));
    std::free(r);
  }
  uint8_t keycode(uint32_t keysym) const {
    for (size_t i = 0; i < keysyms_.size(); i += perCode_)
      if (keysyms_[i] == keysym) return uint8_t(minKey_ + i / perCode_);
    fail("touche introuvable");
  }

  std::string title(xcb_window_t w) {
    auto* r =
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, netWmName_, utf8_, 0, 256), nullptr);
    std::string t;
    if (r)
      t.assign(static_cast<const char*>(xcb_get_property_value(r)),
               size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return t;
  }

  TopWindow& entry(xcb_window_t id) {
    for (TopWindow& w : windows_)
      if (w.id == id) return w;
    windows_.push_back({});
    windows_.back().id = id;
    return windows_.back();
  }

  void handle(xcb_generic_event_t* e) {
    const uint8_t type = e->response_type & 0x7f;
    if (type == damageEvent_) {
      lastDamage_ = Clock::now();

      return;
    }
    if (verbose_) std::fprintf(stderr, "event %d\n", type);
    switch (type) {
      case XCB_MAP_NOTIFY: {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        if (m->event != root_) return;
        TopWindow& w = entry(m->window);
        w.viewable = true;
        w.overrideRedirect = m->override_redirect;
        w.mapped = Clock::now();
        w.title = title(m->window);
        if (auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, m->window), nullptr)) {
          w.x = g->x, w.y = g->y, w.w = g->width, w.h = g->height;
          std::free(g);
        }
        if (verbose_)
          std::fprintf(stderr, "map %x '%s' %d %dx%d+%d+%d\n", w.id, w.title.c_str(),
                       w.overrideRedirect, w.w, w.h, w.x, w.y);
        return;
      }
      case XCB_CONFIGURE_NOTIFY: {
        auto* m = reinterpret_cast<xcb_configure_notify_event_t*>(e);
        if (m->event != root_) return;
        TopWindow& w = entry(m->window);
        w.x = m->x, w.y = m->y, w.w = m->width, w.h = m->height;
        return;
      }
      case XCB_UNMAP_NOTIFY: {
        auto* m = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
        if (m->event == root_) entry(m->window).viewable = false;
        return;
      }
      case XCB_DESTROY_NOTIFY: {
        auto* m = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
        if (m->event == root_)
          std::erase_if(windows_, [&](const TopWindow& w) { return w.id == m->window; });
        return;
      }
      default:
        return;
    }
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_damage_damage_t damage_ = 0;
  uint8_t damageEvent_ = 0;
  xcb_atom_t netWmName_ = 0, utf8_ = 0;
  uint8_t minKey_ = 8;
  uint8_t perCode_ = 1;
  std::vector<xcb_keysym_t> keysyms_;
  std::vector<TopWindow> windows_;
  Clock::time_point lastDamage_{};
  bool verbose_ = std::getenv("TRIX_BENCH_VERBOSE") != nullptr;
};

// Keysyms.
constexpr uint32_t kReturn = 0xff0d, kTab = 0xff09, kDown = 0xff54, kUp = 0xff52, kEnd = 0xff57,
                   kLeft = 0xff51, kDelete = 0xffff, kComma = 0x2c, kDigit0 = 0x30, kDigit1 = 0x31;

// ---------------------------------------------------------------------------
// The measurements of one program in one round, ms (memory in kB).
using Figures = std::map<std::string, std::vector<double>>;

struct Setup {
  std::string program;  // build/app/trix
  std::string floor;    // bench_xserver_floor
  std::vector<std::string> env;
  fs::path folder;      // where the PDF files go
  std::string pdfName;  // the name the program proposes (learnt from its first save)
};

std::vector<std::string> commandOf(const Setup& s, bool floor) {
  if (!floor) return {s.program};
  // Sizes and places of the program's windows and buttons, in logical pixels.
  return {s.floor,
          "459x142",
          "860x534",
          "579x552",
          kGraphButton.arg(),
          kPrintButton.arg(),
          s.folder.string(),
          s.pdfName.empty() ? "page.pdf" : s.pdfName,
          kQuestion};
}

// Clicks at `spot` of `w`; the pointer is brought there first and the
// screen left to rest, so that the cursor's move is not timed.
Clock::time_point clickAt(Screen& x, const TopWindow& w, const Box& box) {
  const Spot at = box.centre();
  x.moveTo(w.x + at.x, w.y + at.y);
  x.rest();
  return x.click();
}

void record(Figures& f, const std::string& name, double value) {
  if (value < 0) fail("rien ne s'affiche après : " + name);
  f[name].push_back(value);
  if (std::getenv("TRIX_BENCH_VERBOSE")) std::fprintf(stderr, "%s %.3f\n", name.c_str(), value);
}

// Start -> the notice's OK pressed at once (type-ahead) -> the main window.
void typeAhead(Screen& x, const Setup& s, bool floor, Figures& f) {
  x.forget();
  Child p(commandOf(s, floor), s.env);
  const TopWindow* notice = x.waitFor("T.R.I.X. – Avertissement", 20s);
  if (!notice) fail("pas d'avis au démarrage");
  x.moveTo(notice->x + kNoticeOk.centre().x, notice->y + kNoticeOk.centre().y);
  const Clock::time_point start = x.click();
  record(f, "handover-typeahead", x.settle(start, [&] { return x.window("T.R.I.X.") != nullptr; }));
  record(f, "handover-typeahead-mapped", ms(x.window("T.R.I.X.")->mapped - start));
}

// One whole session: the notice, OK 150 ms after it appears, then every
// action of a user, each timed.
void session(Screen& x, Setup& s, bool floor, Figures& f, bool learn = false) {
  x.forget();
  for (const fs::directory_entry& e : fs::directory_iterator(s.folder)) fs::remove_all(e.path());
  Child p(commandOf(s, floor), s.env);
  const TopWindow* notice = x.waitFor("T.R.I.X. – Avertissement", 20s);
  if (!notice) fail("pas d'avis au démarrage");
  const Clock::time_point mapped = notice->mapped;
  while (x.lastDamage() <= mapped) x.pumpFor(1ms);
  const Clock::time_point appeared = x.lastDamage();
  x.moveTo(notice->x + kNoticeOk.centre().x, notice->y + kNoticeOk.centre().y);
  x.pump(appeared + 150ms);
  Clock::time_point start = x.click();
  record(f, "handover", x.settle(start, [&] { return x.window("T.R.I.X.") != nullptr; }));
  const TopWindow main = *x.window("T.R.I.X.");
  record(f, "handover-mapped", ms(main.mapped - start));

  // The load field clicked (its blinking stops), a load typed, the list.
  clickAt(x, main, kLoadField);
  x.rest();
  for (uint32_t k : {kDigit1, kDigit0, kDigit0, kTab}) x.key(k);
  for (int i = 0; i < 5; ++i) x.key(kDown);  // down to 5 repetitions
  x.rest();
  // Picks by keyboard: 6, 5, 6, 5.
  for (int i = 0; i < 4; ++i) record(f, "pick-key", x.settle(x.key(i % 2 ? kUp : kDown)));

  // A character typed in the load while the grid shows its results: back to
  // the field, "100" -> "100,"; then "100" again (the field refuses
  // Backspace: Left, Delete) and a pick.
  for (int i = 0; i < 2; ++i) {
    x.key(kTab, true);
    x.rest();
    x.key(kEnd);
    x.rest();
    record(f, "typed", x.settle(x.key(kComma)));
    x.key(kLeft);
    x.key(kDelete);
    x.rest();
    x.key(kTab);
    x.rest();
    x.key(i % 2 ? kUp : kDown);
    x.rest();
  }

  // Picks through the drop-down: open it, click the row of 7, then of 6.
  // The program's list opens in a window of its own, one row per count;
  // the floor has none and repaints where the row would be.
  for (int i = 0; i < 2; ++i) {
    const int count = 7 - i;
    clickAt(x, main, kRepsList);
    x.rest();
    const TopWindow* popup = floor ? nullptr : x.lastPopup();
    if (!floor && !popup) fail("la liste déroulante ne s'ouvre pas");
    if (popup)
      x.moveTo(popup->x + popup->w / 2, popup->y + popup->h * (2 * count - 1) / 38);
    else
      x.moveTo(main.x + kRepsList.centre().x, main.y + kRepsList.centre().y + 40 + 20 * i);
    x.rest();
    record(f, "pick-dropdown", x.settle(x.click()));
  }

  // The graph window, then two curves.
  start = clickAt(x, main, kGraphButton);
  record(f, "graph", x.settle(start, [&] { return x.window("T.R.I.X. – Graphique") != nullptr; }));
  const TopWindow graph = *x.window("T.R.I.X. – Graphique");
  record(f, "plot", x.settle(clickAt(x, graph, kFormulaButton1)));
  record(f, "plot", x.settle(clickAt(x, graph, kFormulaButton2)));

  // Imprimer -> the question; Return ("Oui") -> the file dialog; Return
  // ("Enregistrer") -> the file written.
  start = clickAt(x, graph, kPrintButton);
  record(f, "print-question", x.settle(start, [&] { return x.window("Impression") != nullptr; }));
  start = x.key(kReturn);
  record(f, "print-dialog",
         x.settle(start, [&] { return x.window("Enregistrer la page en PDF") != nullptr; }));
  start = x.key(kReturn);
  Clock::time_point written{};
  auto fileThere = [&] {
    for (const fs::directory_entry& e : fs::directory_iterator(s.folder))
      if (e.path().extension() == ".pdf" && e.is_regular_file() && e.file_size() > 0) {
        if (written == Clock::time_point{}) written = Clock::now();
        if (learn) s.pdfName = e.path().filename().string();
        return true;
      }
    return false;
  };
  const double painted = x.settle(start, fileThere);
  if (painted < 0) fail("le fichier PDF n'a pas été écrit");
  record(f, "print-file", std::max(painted, ms(written - start)));
  x.rest();
  f["memory"].push_back(double(p.peakKb()));
}

double median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// `text` (UTF-8) followed by spaces up to `width` characters.
std::string padded(const std::string& text, size_t width) {
  size_t chars = 0;
  for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return text + std::string(chars < width ? width - chars : 0, ' ');
}

std::string comma(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 21;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-n" && i + 1 < argc)
      rounds = std::atoi(argv[++i]);
    else
      rest.push_back(a);
  }
  if (rounds < 1) fail("nombre de tours invalide");
  for (int sig : {SIGINT, SIGTERM, SIGHUP})
    signal(sig, [](int) {
      endChildren();
      _exit(1);
    });
  const fs::path self = fs::canonical("/proc/self/exe").parent_path();
  Setup s;
  s.program = rest.size() > 0 ? rest[0] : "build/app/trix";
  s.floor = rest.size() > 1 ? rest[1] : (self / "bench_xserver_floor").string();
  for (const std::string& exe : {s.program, s.floor})
    if (access(exe.c_str(), X_OK) != 0)
      fail("introuvable : " + exe + " (cmake --build build d'abord)");

  // A home of its own: the PDF files go to its Documents folder, the file
  // dialog remembers nothing from one run to the next; no printing service
  // answers, so a print offers the PDF file.
  char tmpl[] = "/tmp/bench_xserver.XXXXXX";
  if (!mkdtemp(tmpl)) fail("mkdtemp");
  const fs::path home = tmpl;
  scratch = home;
  s.folder = home / "Documents";
  fs::create_directories(s.folder);
  const VirtualDisplay display;
  s.env = {"DISPLAY=" + display.name(),
           "QT_QPA_PLATFORM=xcb",
           "HOME=" + home.string(),
           "XDG_CONFIG_HOME=" + (home / ".config").string(),
           "CUPS_SERVER=" + (home / "no-cups.sock").string(),
           "QT_SCALE_FACTOR=",
           "QT_ACCESSIBILITY=0"};
  Screen x(display.name());

  // One session of each first: files read into the cache, the PDF's name.
  Figures warmTrix, warmFloor;
  session(x, s, false, warmTrix, true);
  session(x, s, true, warmFloor);

  std::map<std::string, std::vector<double>> program, floor, ratio;
  for (int r = 0; r < rounds; ++r) {
    Figures p, b;
    for (int side = 0; side < 2; ++side) {
      const bool isFloor = (side == 0) == (r % 2 == 1);
      Figures& f = isFloor ? b : p;
      typeAhead(x, s, isFloor, f);
      session(x, s, isFloor, f);
    }
    for (const auto& [name, values] : p) {
      const double a = median(values), c = median(b[name]);
      program[name].push_back(a);
      floor[name].push_back(c);
      ratio[name].push_back(a / c);
    }
    if (isatty(2)) std::fprintf(stderr, "\rtour %d/%d", r + 1, rounds);
  }
  if (isatty(2)) std::fprintf(stderr, "\r\033[K");
  fs::remove_all(home);

  struct Row {
    const char* key;
    const char* label;
    const char* floorLabel;
    double target;  // ms, or a ratio when `perRatio`
    bool perRatio;
  };
  const Row rows[] = {
      {"pick-key", "choix au clavier dans la liste -> grille peinte",
       "fenêtre nue de 860 x 534 repeinte", 16, false},
      {"pick-dropdown", "choix dans la liste déroulante -> grille peinte",
       "fenêtre nue de 860 x 534 repeinte", 16, false},
      {"typed", "caractère tapé dans le poids -> grille vidée", "fenêtre nue de 860 x 534 repeinte",
       16, false},
      {"handover", "OK 150 ms après l'avis -> fenêtre principale",
       "fenêtre nue de 860 x 534 préparée, montrée", 16, false},
      {"handover-typeahead", "OK dès l'avis à l'écran -> fenêtre principale",
       "fenêtre nue de 860 x 534 préparée, montrée", 16, false},
      {"graph", "Graphique -> fenêtre du graphique peinte", "fenêtre nue de 579 x 552 ouverte", 0,
       false},
      {"plot", "bouton de formule -> courbe tracée", "fenêtre nue de 579 x 552 repeinte", 16,
       false},
      {"print-question", "Imprimer -> question affichée", "la même QMessageBox", 50, false},
      {"print-dialog", "Oui -> choix du fichier affiché", "le même QFileDialog", 1.2, true},
      {"print-file", "Enregistrer -> fichier PDF écrit", "une page écrite par QPdfWriter", 0,
       false},
      {"memory", "mémoire de pointe après l'enregistrement", "fenêtres nues, mêmes dialogues", 1.3,
       true},
  };
  std::printf(
      "au serveur X (Xvfb 1280x1024x24), médianes sur %d tours, programme et plancher "
      "alternés\n",
      rounds);
  for (const Row& row : rows) {
    const double a = median(program[row.key]), b = median(floor[row.key]),
                 q = median(ratio[row.key]);
    const bool memory = std::string(row.key) == "memory";
    const char* unit = memory ? "Mo" : "ms";
    const double scale = memory ? 1.0 / 1024 : 1;
    std::printf("  %s : %7s %s   plancher : %7s %s (%s)\n", padded(row.label, 48).c_str(),
                comma(a * scale, 1).c_str(), unit, comma(b * scale, 1).c_str(), unit,
                row.floorLabel);
    const std::string mapped = std::string(row.key) + "-mapped";
    if (program.count(mapped))
      std::printf("      dont jusqu'à la fenêtre affichée (MapNotify) : %s ms   plancher : %s ms\n",
                  comma(median(program[mapped]), 1).c_str(),
                  comma(median(floor[mapped]), 1).c_str());
    std::printf("      rapport par tour : %s", comma(q, 2).c_str());
    if (row.target > 0) {
      const bool met = row.perRatio ? q <= row.target : a <= row.target;
      std::printf(
          "   objectif <= %s : %s",
          (row.perRatio ? comma(row.target, 1) + " x le plancher" : comma(row.target, 0) + " ms")
              .c_str(),
          met ? "atteint" : "non atteint");
    }
    std::printf("\n");
  }
  return 0;
}
