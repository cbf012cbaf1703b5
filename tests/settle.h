#pragma once
// Waiting in widget tests for what they depend on, by condition only.
//
// A test that counts what happened (events, paints) calls settle() first:
// everything the display server sent for what was done so far arrives and is
// handled. A test that waits for something to happen uses QTRY_VERIFY,
// QTRY_COMPARE or QTest::qWaitFor with a generous limit.

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

// Test programs on a real X display define TRIX_TEST_XCB and link libxcb.
#ifdef TRIX_TEST_XCB
#include <QAbstractNativeEventFilter>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace trix::test {

// Handles the events waiting and those they bring, until a round finds none
// (or `limit` passes, for a timer that keeps firing). True if any was.
inline bool drainEvents(QDeadlineTimer limit = QDeadlineTimer(10000)) {
  QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
  bool any = false;
  while (dispatcher->processEvents(QEventLoop::AllEvents) && !limit.hasExpired()) any = true;
  return any;
}

#ifdef TRIX_TEST_XCB
// A message the program sends itself through the X server: the server
// delivers events in order, so once it is handled, every event the server
// sent before it has been handled too.
class XMarker : public QAbstractNativeEventFilter {
 public:
  XMarker(xcb_connection_t* c, xcb_window_t window) {
    static const char kName[] = "TRIX_TEST_SETTLE";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
    type_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    xcb_client_message_event_t m;
    std::memset(&m, 0, sizeof m);
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = type_;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c);
  }
  ~XMarker() override { QAbstractEventDispatcher::instance()->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& kind, void* message, qintptr*) override {
    if (kind != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE ||
        reinterpret_cast<const xcb_client_message_event_t*>(e)->type != type_)
      return false;
    arrived = true;
    return true;
  }
  bool arrived = false;

 private:
  xcb_atom_t type_ = XCB_ATOM_NONE;
};
#endif

// Waits until every event the X server sent so far has been handled.
inline void roundTripToDisplay(QDeadlineTimer limit) {
#ifdef TRIX_TEST_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QWindow* window = nullptr;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->handle()) window = w;
  if (!x11 || !window) return;
  XMarker marker(x11->connection(), static_cast<xcb_window_t>(window->winId()));
  if (!QTest::qWaitFor([&] { return marker.arrived; }, static_cast<int>(limit.remainingTime())))
    qWarning("settle: the X server did not answer");
#else
  Q_UNUSED(limit);  // offscreen: the events are made inside the program
#endif
}

// Until the display server has nothing more to say about what was done and
// the program has handled all of it, with what that handling brought about.
inline void settle() {
  const QDeadlineTimer limit(10000);
  do roundTripToDisplay(limit);
  while (drainEvents(limit) && !limit.hasExpired());
}

}  // namespace trix::test
