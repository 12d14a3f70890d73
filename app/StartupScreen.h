#pragma once

#include <QWidget>

class QTimer;

// The splash window shown while the main window is built out of sight. It hands over to the main
// window when SplashTimer fires or at a mouse press, whichever comes first, and only once.
class StartupScreen : public QWidget {
  Q_OBJECT
 public:
  explicit StartupScreen(int splashMs = 4000);

  QTimer* SplashTimer = nullptr;

 signals:
  void handedOver();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SplashTimer_Action();
  void handOver();

  bool handedOver_ = false;
};
