#include "resources/painter/Backgrounds.h"

#include "resources/painter/PaintKit.h"

#include <QLinearGradient>
#include <QPainter>

namespace Backgrounds {
namespace {

using PaintKit::Scheme;

constexpr int kWidth = 751;
constexpr int kHeight = 680;

// Panel rectangles, in window coordinates. Each one frames a group of controls with a margin.
const QRectF kSettingsPanel(39, 8, 446, 234);      // interval choice, sliders, playback group
const QRectF kIntervalWell(54, 17, 413, 46);       // behind the interval check boxes
const QRectF kSpellingTile(401, 65, 68, 74);       // enharmonics switch and "Start on C"
const QRectF kPlaybackWell(54, 146, 417, 92);      // behind the tempo and repeat group
const QRectF kScorePanel(536, 8, 180, 234);        // score, times and mode
const QRectF kMusicPanel(16, 248, 719, 274);       // answer row and keyboard
const QRectF kKeyboardBody(37, 421, 674, 81);      // the keyboard as its picture shows it
const QRectF kAidsPanel(39, 534, 446, 105);        // cheat, show notes, mouse tips, help
const QRectF kCheatWell(48, 542, 363, 38);         // the cheat read-out
const QRectF kSoundPanel(534, 534, 182, 117);      // instrument list

void paintBase(QPainter& p, const Scheme& s) {
  QLinearGradient shade(0, 0, 0, kHeight);
  shade.setColorAt(0, s.baseTop);
  shade.setColorAt(1, s.baseBottom);
  p.fillRect(QRect(0, 0, kWidth, kHeight), shade);
}

void paintSettings(QPainter& p, const Scheme& s) {
  PaintKit::raisedPanel(p, kSettingsPanel, 10, s.panelTop, s.panelBottom, s.panelBorder);
  PaintKit::insetWell(p, kIntervalWell, 7, s.wellFill, s.wellBorder);
  PaintKit::insetWell(p, kPlaybackWell, 7, s.wellFill, s.wellBorder);
  // A light tile groups the spelling switch with "Start on C".
  p.save();
  p.setPen(QPen(PaintKit::mix(s.panelBorder, s.panelTop, 0.45), 1));
  p.setBrush(PaintKit::mix(s.panelTop, s.wellFill, 0.5));
  p.drawPath(PaintKit::roundedPath(kSpellingTile.adjusted(0.5, 0.5, -0.5, -0.5), 6));
  p.restore();
}

void paintScore(QPainter& p, const Scheme& s) {
  PaintKit::raisedPanel(p, kScorePanel, 10, s.panelTop, s.panelBottom, s.panelBorder);
}

// The music panel is one flat surface: the instrument list reuses a strip of it (x 481..635,
// y 250..471) as its row backgrounds, so no line and no shading may cross that strip (its top
// border and highlight stay above y 250).
void paintMusic(QPainter& p, const Scheme& s) {
  const QColor surface = PaintKit::mix(s.panelTop, s.panelBottom, 0.5);
  PaintKit::raisedPanel(p, kMusicPanel, 12, surface, surface, s.panelBorder);
  // The keyboard sits on the panel with a soft shadow at its sides and below; its own picture
  // supplies the dark rim along its top.
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 4; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 14 * (5 - i)));
    p.drawRoundedRect(kKeyboardBody.adjusted(-i, 6, i, i + 1), 3 + i, 3 + i);
  }
  // Under the keyboard the panel surface continues (only the list strip ever shows it).
  p.setBrush(surface);
  p.drawRect(kKeyboardBody);
  p.restore();
}

void paintAids(QPainter& p, const Scheme& s) {
  PaintKit::raisedPanel(p, kAidsPanel, 10, s.panelTop, s.panelBottom, s.panelBorder);
  PaintKit::insetWell(p, kCheatWell, 7, s.wellFill, s.wellBorder);
  PaintKit::raisedPanel(p, kSoundPanel, 10, s.panelTop, s.panelBottom, s.panelBorder);
}

// Application name, set vertically in the free gutter between the two upper panels.
void paintWordmark(QPainter& p, const Scheme& s) {
  p.save();
  QFont font(PaintKit::sansFamily());
  font.setPixelSize(13);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  p.setFont(font);
  p.translate(kSettingsPanel.right() + (kScorePanel.left() - kSettingsPanel.right()) / 2.0, 84);
  p.rotate(-90);
  const QRectF box(-70, -9, 140, 18);
  PaintKit::engravedText(p, box, Qt::AlignCenter, QStringLiteral("VANTELO"), s.ink,
                         QColor(255, 255, 255, 150));
  p.restore();
  // A small beamed pair of notes above the name.
  p.save();
  QFont glyph(PaintKit::sansFamily());
  glyph.setPixelSize(16);
  p.setFont(glyph);
  const double cx = kSettingsPanel.right() + (kScorePanel.left() - kSettingsPanel.right()) / 2.0;
  PaintKit::engravedText(p, QRectF(cx - 12, 8, 24, 22), Qt::AlignCenter, QStringLiteral("\u266B"), s.ink,
                         QColor(255, 255, 255, 150));
  p.restore();
}

QImage paintMainWindow(const Scheme& s) {
  QImage image = PaintKit::blankImage(kWidth, kHeight, s.base);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  paintBase(p, s);
  paintSettings(p, s);
  paintScore(p, s);
  paintMusic(p, s);
  paintAids(p, s);
  paintWordmark(p, s);
  return image;
}

}  // namespace

QImage mainWindowPractice() { return paintMainWindow(PaintKit::practiceScheme()); }
QImage mainWindowTest() { return paintMainWindow(PaintKit::testScheme()); }

}  // namespace Backgrounds
