#include "Screenshots.h"

#include "MainWindowControls.h"
#include "mainwindow/Window1.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <random>

namespace Screenshots {

QString outputFolder(int argc, char* argv[]) {
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(out);
  return out;
}

void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void save(const QImage& image, const QString& path) {
  if (!image.save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

void save(QWidget* window, const QString& path) {
  window->show();
  settle();
  save(window->grab().toImage(), path);
}

void drawRowsFromSeed(Window1* window) {
  window->setRandomSource([rng = std::mt19937(1)]() mutable {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
  });
  control<QPushButton>(window, QStringLiteral("ButtonNew"))->click();
}

}  // namespace Screenshots
