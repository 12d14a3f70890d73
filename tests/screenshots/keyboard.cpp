// Saves PNGs of the keyboard and note display and of the sharp/flat switch, for looking at them:
//   screenshots_keyboard OUTPUT_DIR   (run under Xvfb or with QT_QPA_PLATFORM=offscreen)
#include "KeyboardPointer.h"
#include "MainWindowControls.h"
#include "Screenshots.h"
#include "RecordingPlayer.h"
#include "controls/DesignLook.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/ShFlButton.h"
#include "mainwindow/Window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QTest>


using Screenshots::save;
using Screenshots::settle;

namespace {

QImage zoomed(const QImage& image, QRect part, int factor) {
  const QImage cut = image.copy(part);
  return cut.scaled(cut.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The switch's face after a press at `press`, optional drag to `drag` and, when given, the release.
QImage switchFace(ShFlButton* button, QPoint press, QPoint drag, bool release) {
  QTest::mousePress(button, Qt::LeftButton, {}, press);
  if (drag != press) QTest::mouseMove(button, drag);
  QImage face = button->grab().toImage();
  if (release) {
    QTest::mouseRelease(button, Qt::LeftButton, {}, drag);
    face = button->grab().toImage();
  } else {
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(14, 60));  // chooses nothing
  }
  return face;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  applyDesignLook();
  const QString out = Screenshots::outputFolder(argc, argv);

  Window1* w = Window1::instance(RecordingPlayer::factory());
  Screenshots::drawRowsFromSeed(w);
  PictureCanvas* content = control<PictureCanvas>(w, "content");
  w->show();
  settle();

  // Show Notes on, E above middle C held on the keyboard and the dot of a light on the second note.
  control<QCheckBox>(w, "BoxShow")->setChecked(true);
  KeyboardPointer::press(w, KeyboardPointer::visibleCentre(40));
  QTest::mousePress(noteLight(w, 1), Qt::LeftButton);
  settle();
  const QImage held = w->grab().toImage();
  save(held, out + "/keyboard-shownotes-held.png");
  save(zoomed(content->grab().toImage(), QRect(20, 400, 360, 120), 3), out + "/keyboard-shownotes-held-zoom.png");
  QTest::mouseRelease(noteLight(w, 1), Qt::LeftButton);
  KeyboardPointer::release(w, QPoint(10, 10));
  // A black key held, Start on C chosen.
  control<QRadioButton>(w, "RadioStartOnC")->setChecked(true);
  KeyboardPointer::press(w, KeyboardPointer::visibleCentre(42));
  settle();
  save(zoomed(content->grab().toImage(), QRect(360, 400, 360, 120), 3), out + "/keyboard-black-held-zoom.png");
  KeyboardPointer::release(w, QPoint(10, 10));
  control<QCheckBox>(w, "BoxShow")->setChecked(false);
  settle();
  save(zoomed(content->grab().toImage(), QRect(20, 400, 720, 120), 1), out + "/keyboard-shownotes-off.png");

  // Test mode: the message while the keyboard is held.
  w->selectRadio(control<QRadioButton>(w, "RadioTest"));
  KeyboardPointer::press(w, QPoint(340, 470));
  settle();
  save(w->grab().toImage(), out + "/keyboard-test-held.png");
  KeyboardPointer::release(w, QPoint(340, 470));
  w->selectRadio(control<QRadioButton>(w, "RadioPractice"));

  // The switch's four faces, side by side, and the answer row spelt with sharps.
  ShFlButton* button = control<ShFlButton>(w, "ShFlButton1");
  const QList<QImage> faces = {
      button->grab().toImage(),                                          // Flats, at rest
      switchFace(button, QPoint(20, 9), QPoint(20, 9), false),           // flatsd
      switchFace(button, QPoint(20, 9), QPoint(6, 9), false),            // Sharpsd
      switchFace(button, QPoint(6, 9), QPoint(6, 9), true),              // Sharps, at rest
  };
  QImage strip(faces.size() * 35 * 6, 19 * 6, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  for (int i = 0; i < faces.size(); ++i)
    painter.drawImage(QPoint(i * 35 * 6, 0), faces[i].scaled(faces[i].size() * 6, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  painter.end();
  save(strip, out + "/switch-faces.png");
  for (int k = 1; k <= 4; ++k) noteMenu(w, k)->setCurrentIndex(k * 2);
  settle();
  save(zoomed(content->grab().toImage(), QRect(20, 50, 460, 340), 2), out + "/switch-sharps-row.png");
  delete w;
  return 0;
}
