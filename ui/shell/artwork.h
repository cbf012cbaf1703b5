#pragma once
// The program's artwork, painted as vectors so that it stays crisp at any
// device pixel ratio. Every routine paints into the rectangle it is given.

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include "ui/toolkit/twips.h"

namespace trix::art {

// Title band height: 855 twips, 57 pixels.
inline constexpr int kTitleBandTw = 855;
inline constexpr double kTitleBandPx = pxF(kTitleBandTw);

// A button face: a light grey gradient, raised when released, sunken when pressed.
void paintFace(QPainter& p, const QRectF& r, bool pressed);

// The square emblem (a barbell on a disc).
void paintEmblem(QPainter& p, const QRectF& r);

// The title band across the top of a window: the emblem at its left, then a
// banner with the product's name.
void paintTitleBand(QPainter& p, const QRectF& band);

// A calm light grey window body, top to bottom.
void paintBody(QPainter& p, const QRectF& r);

// A framed, lighter panel (behind inputs or texts).
void paintPanel(QPainter& p, const QRectF& r);

// A band along the bottom edge of a window.
void paintBottomBand(QPainter& p, const QRectF& r);

// Lines of capitals embossed on a grey gradient, centred, one per row;
// the first line may be drawn larger as a heading.
void paintEmbossedNotice(QPainter& p, const QRectF& r, const QStringList& lines, bool headingFirst);

// A warning triangle with an exclamation mark, in the square centred in r.
void paintWarningSign(QPainter& p, const QRectF& r);

// The start-up warning (424 x 74 pixels by design): the heading, then the
// warning that the estimates are approximate.
void paintStartupWarning(QPainter& p, const QRectF& r);
// Its lines, heading first.
const QStringList& startupWarningLines();

// The author's picture: a plain silhouette.
void paintAvatar(QPainter& p, const QRectF& r);

// The window icon: the emblem, rendered at any size asked.
QIcon appIcon();

}  // namespace trix::art
