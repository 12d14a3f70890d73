#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Shared colours and drawing helpers of the picture painter: every picture is built from the
// same few panel, well and glyph shapes so that the interface reads as one design.
namespace PaintKit {

// The colour set of one window look (Practice grey or Test blue).
struct Scheme {
  QColor base;         // the window's own background colour
  QColor baseTop;      // top and bottom of the backdrop's gentle vertical shading
  QColor baseBottom;
  QColor panelTop;     // raised panels
  QColor panelBottom;
  QColor panelBorder;
  QColor wellFill;     // recessed areas inside panels
  QColor wellBorder;
  QColor ink;          // embossed marks (wordmark)
};

Scheme practiceScheme();
Scheme testScheme();

// Every picture is painted in its designed coordinates; the scale says how many pixels each of them
// takes (1 for the designed size, 2 for the copy that screens of pixel ratio 2 show). The images
// below come at the current scale, with that device pixel ratio, so a painter on them draws in
// designed coordinates.
void setScale(int scale);
int scale();

// An image of width × height designed pixels at the current scale.
QImage newImage(int width, int height, QImage::Format format);
// An opaque image filled with one colour.
QImage blankImage(int width, int height, const QColor& fill);
// The part of image (at any scale) that covers rect, in designed coordinates.
QImage copyPart(const QImage& image, const QRect& rect);
// The colour at a designed point.
QColor colourAt(const QImage& image, int x, int y);

// t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t);

QPainterPath roundedPath(const QRectF& rect, double radius);

// A raised panel: soft shadow below, vertical gradient fill, hairline border and a light top edge.
void raisedPanel(QPainter& p, const QRectF& rect, double radius, const QColor& top, const QColor& bottom,
                 const QColor& border);

// A recessed area: flat fill, a faint inner shadow along the top and a light lower edge.
void insetWell(QPainter& p, const QRectF& rect, double radius, const QColor& fill, const QColor& border);

// Soft shadow under a shape, built from a few widening translucent outlines.
void softShadow(QPainter& p, const QRectF& rect, double radius, int spread, int alpha, double dy);

// Draws text centred in rect with a light copy one pixel below, for an engraved look.
void engravedText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& ink,
                  const QColor& light);

// Keyed faces: the control that shows the picture treats pure white as transparent. The face is
// painted over background (the colour it will sit on, for clean anti-aliased edges); everything
// outside shape becomes pure white, and pure white inside it is nudged to #FEFEFE.
QImage keyedFace(const QImage& painted, const QPainterPath& shape);

// The fonts used by every picture.
QString sansFamily();
QString serifFamily();

}  // namespace PaintKit
