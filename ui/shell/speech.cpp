#include "ui/shell/speech.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QWidget>
#include <mutex>

namespace trix::speech {

namespace {

const char* const kAnnouncerName = "Annonce";

// An unseen notification element; its name is the sentence it carries.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QString::fromLatin1(kAnnouncerName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
  }
  QString text;
};

class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->text;
    return QAccessibleWidget::text(t);
  }
};

class NamedApplication : public QAccessibleApplication {
 public:
  explicit NamedApplication(QString name) : name_(std::move(name)) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? name_ : QAccessibleApplication::text(t);
  }

 private:
  QString name_;
};

// What the program tells screen readers: one per process, as the toolkit's
// accessibility hooks are.
struct Router {
  QHash<QObject*, std::function<void(QAccessibleEvent*)>> redirects;
  std::function<void(QAccessibleEvent*)> sink;
  // The handler that was installed before this one, if any: it takes what
  // the program does not keep for itself.
  QAccessible::UpdateHandler previous = nullptr;
  QString applicationName;
};

Router& router() {
  static Router r;
  return r;
}

void toPlatform(QAccessibleEvent* e);

void handle(QAccessibleEvent* e) {
  Router& r = router();
  if (const auto it = r.redirects.constFind(e->object()); it != r.redirects.constEnd()) {
    const auto redirect = *it;  // may add or remove redirects
    redirect(e);
    return;
  }
  if (r.sink)
    r.sink(e);
  else if (r.previous)
    r.previous(e);
  else
    toPlatform(e);
}

// With no handler before this one, the toolkit hands an event to the
// platform only while no handler is installed.
void toPlatform(QAccessibleEvent* e) {
  const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(e);
  QAccessible::installUpdateHandler(self);
}

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* a = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(a);
  if (object && object == QCoreApplication::instance() && !router().applicationName.isEmpty())
    return new NamedApplication(router().applicationName);
  return nullptr;
}

void install() {
  static std::once_flag once;
  std::call_once(once, [] {
    QAccessible::installFactory(factory);
    router().previous = QAccessible::installUpdateHandler(handle);
  });
}

}  // namespace

void redirect(QObject* from, std::function<void(QAccessibleEvent*)> redirect) {
  install();
  router().redirects.insert(from, std::move(redirect));
  QObject::connect(from, &QObject::destroyed, [from] { router().redirects.remove(from); });
}

void endRedirect(QObject* from) { router().redirects.remove(from); }

void setSink(std::function<void(QAccessibleEvent*)> sink) {
  install();
  router().sink = std::move(sink);
}

void nameApplication(const QString& name) {
  router().applicationName = name;
  install();
}

QWidget* announcer(QWidget* window) {
  return window ? window->window()->findChild<Announcer*>(QString::fromLatin1(kAnnouncerName))
                : nullptr;
}

void announce(QWidget* widget, const QString& text) {
  if (!widget || text.isEmpty()) return;
  install();
  QWidget* window = widget->window();
  auto* a = static_cast<Announcer*>(announcer(window));
  if (!a) a = new Announcer(window);
  // Readers speak a notification when it appears: hidden, then shown anew.
  a->setVisible(false);
  a->text = text;
  a->setVisible(true);
}

void withdraw(QWidget* widget) {
  auto* a = static_cast<Announcer*>(announcer(widget));
  if (!a || a->isHidden()) return;
  a->setVisible(false);
  a->text.clear();
}

}  // namespace trix::speech

#include "speech.moc"
