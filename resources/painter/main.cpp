// Paints every picture of the user interface into a folder as <ID>.png, and each again at twice the
// size as <ID>@2x.png for screens of pixel ratio 2; with a second folder, also the application's
// icon in the sizes of the desktop's icon theme, as <size>.png.
// Usage: picture_painter <pictures folder> [<icons folder>]

#include "resources/painter/Backgrounds.h"
#include "resources/painter/ButtonFaces.h"
#include "resources/painter/Illustrations.h"
#include "resources/painter/KeyboardPictures.h"
#include "resources/painter/PaintKit.h"
#include "resources/painter/WindowPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

struct Job {
  int id;
  const char* name;
  std::function<QImage()> paint;
  bool keepsAlpha = false;  // saved with its clear or translucent parts; every other picture is opaque
};

using PaintKit::colourAt;

// The sizes the desktop's icon theme (hicolor) looks for.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

int paintIcons(const QDir& out, QTextStream& err) {
  int failures = 0;
  for (int size : kIconSizes) {
    const QString file = out.filePath(QStringLiteral("%1.png").arg(size));
    if (!WindowPictures::desktopIcon(size).save(file, "PNG")) {
      err << "cannot write " << file << "\n";
      ++failures;
    }
  }
  return failures;
}

int paintPictures(const QDir& out, int scale, QTextStream& err) {
  PaintKit::setScale(scale);
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);

  // The main window's backdrops come first: several faces sit on them and take their colours.
  const QImage practice = Backgrounds::mainWindowPractice();
  const QImage test = Backgrounds::mainWindowTest();
  const QColor statsGround = colourAt(test, 488 + 25, 153 + 25);      // Stats button, Test mode only
  const QColor helpGround = colourAt(practice, 423 + 16, 597 + 16);   // "?" button of the main window
  const QColor optionsPanel(0x58, 0x58, 0x58);                        // "?" button of the statistics window
  const QImage switchPatch = PaintKit::copyPart(practice, QRect(423, 68, 29, 19));

  using ButtonFaces::SwitchFace;
  const std::vector<Job> jobs = {
      {168, "NewBackground6", [&] { return practice; }},
      {169, "NewBackground7", [&] { return test; }},
      {170, "smallKBD7", [&] { return KeyboardPictures::smallKeyboard(practice); }},
      {171, "Keyboard3", [] { return KeyboardPictures::keyboard(); }, true},
      {172, "Startup", [] { return WindowPictures::splash(); }},
      {173, "Instructions", [] { return WindowPictures::aboutBackdrop(); }, true},
      {174, "icon64x64", [] { return WindowPictures::appIcon(); }},
      {175, "Graphs2c", [] { return WindowPictures::statisticsBackdrop(); }},
      {176, "QuestGrey", [&] { return ButtonFaces::questionGrey(false, optionsPanel); }},
      {177, "QuestLight", [&] { return ButtonFaces::questionLight(false, helpGround); }},
      {178, "QuestLightSEL", [&] { return ButtonFaces::questionLight(true, helpGround); }},
      {179, "QuestGreySEL", [&] { return ButtonFaces::questionGrey(true, optionsPanel); }},
      {180, "Stats", [&] { return ButtonFaces::stats(false, statsGround); }},
      {181, "StatsSEL", [&] { return ButtonFaces::stats(true, statsGround); }},
      {182, "Highlightpic", [] { return ButtonFaces::listHighlight(); }},
      {183, "StatWins", [] { return Illustrations::statisticsWindows(); }},
      {184, "testPractice", [] { return Illustrations::modeSwitch(true); }},
      {185, "PracticeTest", [] { return Illustrations::modeSwitch(false); }},
      {186, "cheat", [] { return Illustrations::cheatDisplay(); }},
      {187, "arrow", [] { return Illustrations::pointerArrow(); }},
      {188, "MouseNum", [] { return Illustrations::mouseTip(); }},
      {189, "Statshelp", [] { return Illustrations::statsButtonHelp(); }},
      {190, "Sharps", [&] { return ButtonFaces::sharpFlatSwitch(SwitchFace::Sharps, switchPatch); }},
      {191, "Flats", [&] { return ButtonFaces::sharpFlatSwitch(SwitchFace::Flats, switchPatch); }},
      {197, "Sharpsd", [&] { return ButtonFaces::sharpFlatSwitch(SwitchFace::SharpsPressed, switchPatch); }},
      {198, "flatsd", [&] { return ButtonFaces::sharpFlatSwitch(SwitchFace::FlatsPressed, switchPatch); }},
  };

  int failures = 0;
  for (const Job& job : jobs) {
    const QString file = out.filePath(QStringLiteral("%1%2.png").arg(job.id).arg(suffix));
    const QImage image = job.paint().convertToFormat(job.keepsAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!image.save(file, "PNG")) {
      err << "cannot write " << file << " (" << job.name << ")\n";
      ++failures;
    }
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc < 2) {
    err << "usage: picture_painter <pictures folder> [<icons folder>]\n";
    return 2;
  }
  std::vector<QDir> folders;
  for (int i = 1; i < argc && i < 3; ++i) {
    const QDir out(QString::fromLocal8Bit(argv[i]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
      err << "cannot create " << out.path() << "\n";
      return 1;
    }
    folders.push_back(out);
  }
  int failures = paintPictures(folders[0], 1, err) + paintPictures(folders[0], 2, err);
  if (folders.size() > 1) failures += paintIcons(folders[1], err);
  return failures == 0 ? 0 : 1;
}
