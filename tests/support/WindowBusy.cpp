#include "WindowHandlers.h"
#include "WindowBusy.h"

#include "MainWindowControls.h"
#include "controls/InstrumentList.h"
#include "mainwindow/Window1.h"
#include "stats/GraphWindow.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

constexpr int kMovesPerDrag = 80;

// Where the scroll bar's handle lies now.
QRect handleOf(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

}  // namespace

WindowBusy::WindowBusy(Window1* w) : w_(w), bar_(control<InstrumentList>(w, "ListBox1")->verticalScrollBar()) {
  QObject::connect(&drag_, &QTimer::timeout, this, [this] { dragStep(); });
  QObject::connect(&statistics_, &QTimer::timeout, this, [this] { toggleStatistics(); });
  QObject::connect(bar_, &QScrollBar::valueChanged, this, [this] { ++scrolls_; });
  drag_.start(15);
  statistics_.start(400);
}

WindowBusy::~WindowBusy() {
  drag_.stop();
  statistics_.stop();
  QScrollBar* bar = bar_;
  if (pressed_) QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y_));
  if (GraphWindow* stats = GraphWindow::existing()) stats->close();
}

void WindowBusy::dragStep() {
  QScrollBar* bar = bar_;
  if (!pressed_) {
    y_ = handleOf(bar).center().y();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y_));
    pressed_ = true;
    moves_ = 0;
    return;
  }
  // Up and down the whole bar, then released and taken again.
  if (y_ + step_ < 0 || y_ + step_ >= bar->height()) step_ = -step_;
  y_ += step_;
  QTest::mouseMove(bar, QPoint(bar->width() / 2, y_));
  if (++moves_ >= kMovesPerDrag) {
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y_));
    pressed_ = false;
  }
}

void WindowBusy::toggleStatistics() {
  if (GraphWindow* stats = GraphWindow::existing())
    stats->close();
  else
    WindowHandlers::run(w_, "PushStats_Action");
  if (GraphWindow::existing()) ++opens_;
}

QString WindowBusy::describe() const {
  return QStringLiteral("the list scrolled %1 times, the statistics window opened %2 times").arg(scrolls_).arg(opens_);
}
