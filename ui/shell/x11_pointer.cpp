/*
 * Reads the pointer's button state from the X server and asks the window manager to cancel a move,
 * through the XCB connection Qt already holds. Both functions return early when there is no such
 * connection.
 */
#include "ui/shell/x11_pointer.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace trix::x11 {

namespace {

xcb_connection_t* connection() {
  // Outside the xcb platform the native interface is null, and before the application exists
  // qGuiApp is null.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// XCB replies are allocated with malloc and must be released with free, which this deleter lets
// unique_ptr do.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

std::optional<bool> leftButtonDown() {
  xcb_connection_t* c = connection();
  if (!c) return std::nullopt;
  const std::unique_ptr<xcb_query_pointer_reply_t, FreeReply> reply(
      xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr));
  if (!reply) return std::nullopt;
  return (reply->mask & XCB_BUTTON_MASK_1) != 0;
}

void cancelMove(QWindow* window) {
  xcb_connection_t* c = connection();
  if (!c || !window) return;
  static constexpr char kName[] = "_NET_WM_MOVERESIZE";
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr));
  if (!atom) return;
  constexpr uint32_t kCancel = 11;      // _NET_WM_MOVERESIZE_CANCEL
  constexpr uint32_t kFromProgram = 1;  // a normal application asks
  xcb_client_message_event_t e;
  // Zeroed so that every field left unset goes out as zero.
  std::memset(&e, 0, sizeof e);
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = static_cast<xcb_window_t>(window->winId());
  e.type = atom->atom;
  e.data.data32[2] = kCancel;
  e.data.data32[3] = XCB_BUTTON_INDEX_1;
  e.data.data32[4] = kFromProgram;
  // The message goes to the root window with the substructure masks, where EWMH window managers
  // listen for client messages.
  xcb_send_event(c, 0, rootOf(c),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&e));
  // Sends the request at once instead of leaving it buffered.
  xcb_flush(c);
}

}  // namespace trix::x11
