/*
 * A frameless splash window, deleted when closed, drawn at its designed size or scaled down whole
 * to fit the screen. A single-shot precise timer and any mouse press both lead to handOver, which
 * runs at most once: it closes the splash, brings up the main window from WindowLinks::mainWindow
 * and emits handedOver. While a note is set, the splash stays: presses are ignored and the timer
 * keeps looking again every kBusyLookMs until setNote clears the note.
 */
#include "app/StartupScreen.h"

#include "app/WindowLinks.h"
#include "controls/WindowPlacement.h"
#include "mainwindow/Window1.h"
#include "resources/Pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

StartupScreen::StartupScreen(int splashMs, NotePlayerFactory makePlayer)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), splashMs_(splashMs), makePlayer_(std::move(makePlayer)) {
  setAttribute(Qt::WA_DeleteOnClose);
  // boundedTo limits the designed size to the room, and scaled keeps its aspect; with 700x500 of
  // room the height limits it and the splash becomes about 689x500, while with more room than
  // 736x534 it stays at its designed size.
  setFixedSize(kDesignedSize.scaled(kDesignedSize.boundedTo(WindowPlacement::room(this)), Qt::KeepAspectRatio));
  WindowPlacement::place(this);
  SplashTimer = new QTimer(this);
  SplashTimer->setSingleShot(true);
  SplashTimer->setTimerType(Qt::PreciseTimer);
  SplashTimer->setInterval(splashMs);
  connect(SplashTimer, &QTimer::timeout, this, &StartupScreen::SplashTimer_Action);
  // Started with the timer, so SplashTimer_Action measures how long the splash has really been up.
  shown_.start();
  SplashTimer->start();
}

void StartupScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xFD, 0xFF, 0xFC));
  if (size() != kDesignedSize) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scale lets the picture and the note below be drawn in designed pixels at any window
    // size.
    painter.scale(qreal(width()) / kDesignedSize.width(), qreal(height()) / kDesignedSize.height());
  }
  if (const PictureRef picture = Pictures::Startup()) picture->draw(painter, QPoint(0, 0));
  if (!note_.isEmpty()) {
    // Between the staff and the keyboard, in the subtitle's pale blue.
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QColor(0xC8, 0xD6, 0xEC));
    painter.drawText(QRect(0, 318, kDesignedSize.width(), 40), Qt::AlignCenter, note_);
  }
}

void StartupScreen::setNote(const QString& note) {
  note_ = note;
  update();
}

void StartupScreen::mousePressEvent(QMouseEvent* event) {
  // Accepted, so the press goes no further once it has handed over.
  event->accept();
  handOver();
}

void StartupScreen::SplashTimer_Action() {
  // While start-up is busy with what the note says, the main window is not built yet: it waits.
  if (!note_.isEmpty()) {
    SplashTimer->start(kBusyLookMs);
    return;
  }
  // With splashMs 4000 and a timer firing at 3990 ms, left is 10 and the timer waits those 10 ms;
  // after a busy wait, left is usually negative and the hand-over is immediate.
  const qint64 left = splashMs_ - shown_.elapsed();
  if (left > 0) {
    SplashTimer->start(static_cast<int>(left));
    return;
  }
  handOver();
}

void StartupScreen::handOver() {
  // A set note blocks mouse presses too; clearing it does not hand over by itself, the timer's
  // next look does.
  if (handedOver_ || !note_.isEmpty()) return;
  handedOver_ = true;
  SplashTimer->stop();
  // With WA_DeleteOnClose the deletion is deferred, so the lines below still run on a live object.
  close();
  WindowPlacement::bringToFront(WindowLinks::mainWindow(makePlayer_));
  emit handedOver();
}
