#pragma once
// What screen readers are told, in one place.
//
// Every accessibility event of the program passes through here before it
// reaches the platform: an element may have the events about it redirected
// (the grid's moving editor speaks as the cell it is in), and tests may take
// the events instead of the platform.
//
// announce() says a short sentence without moving the focus: a notification
// element of the window is shown with that text, which readers speak as it
// appears.

#include <QString>
#include <functional>

class QAccessibleEvent;
class QObject;
class QWidget;

namespace trix {

namespace speech {

// Events about `from` go to `redirect` instead of the platform, until `from`
// is destroyed; `redirect` may send events of its own.
void redirect(QObject* from, std::function<void(QAccessibleEvent*)> redirect);
// Events about `from` go their usual way again.
void endRedirect(QObject* from);

// Where the events go once the program has seen them: the platform when
// empty. For tests; the events are only made while accessibility is active.
void setSink(std::function<void(QAccessibleEvent*)> sink);

// Says `text` to screen readers from the window of `widget`.
void announce(QWidget* widget, const QString& text);

// Takes back what the window of `widget` last said: the sentence leaves the
// accessibility tree, so that a reader browsing the window no longer finds it.
void withdraw(QWidget* widget);

// The application's name on the accessibility bus, in place of the
// program's file name. Call before any window exists.
void nameApplication(const QString& name);

// The element that carries announcements in `window` (null until the first).
QWidget* announcer(QWidget* window);

}  // namespace speech

}  // namespace trix
