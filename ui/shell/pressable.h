#pragma once
// Keyboard and screen-reader access for the program's own buttons (image
// buttons, formula captions), which the mouse uses as the window draws them:
// they take the focus by Tab only (a click leaves the focus where it is),
// Space and Enter act as a click, and screen readers see a push-button with
// a press action under a name that says what it does.

#include <QRectF>
#include <QString>

class QKeyEvent;
class QPainter;
class QWidget;

namespace trix {

// Makes `w` such a button, named `accessibleName` for screen readers. Its
// class must be one of the program's (with Q_OBJECT): the toolkit's own
// classes keep the toolkit's accessible interfaces.
void makePressable(QWidget* w, const QString& accessibleName);

// Makes `w` such a button that is one of a group of choices: a radio item
// to screen readers, checked while `checked` says so. Call
// tellChecked(w, on) when its state changes.
void makeChoice(QWidget* w, const QString& accessibleName, bool checked);
void tellChecked(QWidget* w, bool checked);

// Space, Return or Enter, not repeated by a held key.
bool isActivationKey(const QKeyEvent* e);

// The focus mark, drawn just inside `box`; it fits the light faces.
void paintFocusMark(QPainter& p, const QRectF& box);

}  // namespace trix
