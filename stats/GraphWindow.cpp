// The statistics window's life, its option handlers and its help tags.
#include "stats/GraphWindow.h"

#include "controls/AutoButton.h"
#include "controls/HelpTagsBeneath.h"
#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "controls/WindowFrame.h"
#include "controls/WindowPlacement.h"
#include "resources/Pictures.h"
#include "stats/GraphCanvas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

// A guarded pointer: it turns null when the window, deleted on close, goes away, so instance()
// then builds a fresh one.
QPointer<GraphWindow> GraphWindow::instance_;

GraphWindow* GraphWindow::instance(ResultsSeries& results, const std::function<void(GraphWindow*)>& beforeOpen) {
  // An existing window is returned as it is: beforeOpen is not called and the window is not
  // reopened.
  if (!instance_) {
    instance_ = new GraphWindow(results);
    if (beforeOpen) beforeOpen(instance_);
    instance_->Open();
  }
  return instance_;
}

// Null when there is no window; this never builds one.
GraphWindow* GraphWindow::existing() { return instance_; }

GraphWindow::GraphWindow(ResultsSeries& results) : results_(results) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Stats"));
  content_ = new PictureCanvas(this);
  content_->setFillColor(Qt::white);
  content_->setBackdrop(Pictures::Graphs2c());
  setCentralWidget(content_);
  // The shared menu bar sits above the designed 690 × 620 content; the window grows by its height.
  SharedMenuBar::install(this, SharedMenuBar::mainWindowCommands());
  // A native menu bar lies outside the window and adds no height; otherwise, with a bar 22 pixels
  // high, the window starts at 690 × 642.
  const int bar = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
  resize(690, 620 + bar);
  setMinimumSize(681, 240 + bar);
  HelpTagsBeneath::install(content_);

  // Creation order is stacking order: the read-out lies over the graphs and the panel.
  buildGraphs();
  buildOptionsPanel();
  buildReadout();
  // Naming comes after building, since it reads the members that the builders set.
  nameControls();
  nameControlsForScreenReaders();
  // Runs after buildOptionsPanel has made AutoButton1 and connected its opened() signal to
  // AutoButton1_open.
  AutoButton1->open();
}

// Raises closed() when the window is destroyed without a close event; the open_ flag keeps a close
// followed by destruction from raising it twice.
GraphWindow::~GraphWindow() { Close(); }

void GraphWindow::Open() {
  open_ = true;
  emit opened();
  removeCollapseBox(this);
}

// Raised once, whether the window is closed or destroyed without closing (at the program's end).
void GraphWindow::Close() {
  if (!open_) return;
  open_ = false;
  emit closed();
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  Close();
  // Accepting lets the window close, and its deletion on close follows.
  event->accept();
}

void GraphWindow::changeEvent(QEvent* event) {
  // Only gaining activation repaints; losing it does not.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
  QMainWindow::changeEvent(event);
}

void GraphWindow::keyPressEvent(QKeyEvent* event) {
  // "Close" is the window's default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // The click reaches ResetButton_Action through its clicked() connection, so Return and Enter
    // close the window and never reach the base class.
    ResetButton->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void GraphWindow::bringUp() {
  WindowPlacement::bringToFront(this);
  // Already in front, the window is not activated again; the series may have changed all the same.
  repaintGraphs();
}

void GraphWindow::repaintGraphs() {
  for (::GraphCanvas* canvas : GraphCanvases) canvas->update();
}

void GraphWindow::FillGraph() { results_.FillGraph(); }

void GraphWindow::EmptyGraph() { results_.EmptyGraph(); }

GraphOptions GraphWindow::options() const {
  static constexpr double kSteps[] = {10, 20, 33.333, 50, 0};
  GraphOptions options;
  for (int i = 0; i < 5; ++i)
    if (RadioGridSize(i)->isChecked()) options.gridStep = kSteps[i];
  options.ticks = CheckTicks->isChecked();
  options.color = CheckColor->isChecked();
  options.shadow = CheckShadow->isChecked();
  options.straight = CheckStraight->isChecked();
  return options;
}

// The graph is drawn into an image of its own, pixel by pixel, and laid over the backdrop in one go.
void GraphWindow::GraphCanvas_Paint(int index, QPainter& g) {
  // The background and grid take the first canvas's size, while the image takes this canvas's own;
  // the builder gives all four the same size.
  const QSize size = GraphCanvas(0)->size();
  QImage image(GraphCanvas(index)->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  GraphPainter painter(image, options());
  painter.setTextRatio(GraphCanvas(index)->devicePixelRatio());
  if (RadioGridSize(4)->isChecked())
    painter.DrawWhite(size);
  else
    painter.DrawGrid(size);
  // Every paint reads the series anew, so the graph matches results_ as it stands now.
  painter.GraphIt(GraphGeometry::kindOf(index), GraphGeometry::valuesOf(results_, index), results_.Counter1());
  // GraphIt may have enlarged the image and set its device pixel ratio, so drawing it at the
  // origin still covers only the canvas's logical size.
  g.drawImage(0, 0, image);
}

// Coming to the front repaints, since the series may have changed while the window was behind.
void GraphWindow::Activate() { repaintGraphs(); }
void GraphWindow::RadioGridSize_Action(int) { repaintGraphs(); }
void GraphWindow::CheckTicks_Action() { repaintGraphs(); }
void GraphWindow::CheckColor_Action() { repaintGraphs(); }
void GraphWindow::CheckShadow_Action() { repaintGraphs(); }
void GraphWindow::CheckStraight_Action() { repaintGraphs(); }
void GraphWindow::ResetButton_Action() { close(); }
void GraphWindow::AutoButton1_open() { AutoButton1->temp = Pictures::QuestGreySEL(); }
void GraphWindow::AutoButton1_Action() { emit instructionsRequested(kInstructionsPage); }

void GraphWindow::setMouseTips(bool on) {
  auto tag = [on](std::initializer_list<QWidget*> controls, const QString& text) {
    // An empty tip removes the tag. Most tags go both on a control and on the caption label
    // beneath it, so hovering either one shows the tag.
    for (QWidget* control : controls) control->setToolTip(on ? text : QString());
  };
  tag({GroupBox5}, QStringLiteral("Sets the spacing (units) of grid lines. "));
  tag({AutoButton1}, QStringLiteral("Displays Z.O.R.V. instructions."));
  tag({CheckTicks, StaticGridSize(5)}, QStringLiteral("Draws dots at the intersection of each entry."));
  tag({CheckColor, StaticGridSize(6)}, QStringLiteral("Use black or colors (green/excellent, red/poor)."));
  tag({CheckShadow, StaticGridSize(8)}, QStringLiteral("Draws a \"drop shadow\" behind the graph line."));
  tag({CheckStraight, StaticGridSize(7)}, QStringLiteral("Draws straight or curved lines."));
  tag({CheckMouse, StaticGridSize(9)},
      QStringLiteral("When selected, moving the mouse over a graph entry will display its exact value"));
  tag({ResetButton}, QStringLiteral("Closes this Stats Window"));
}
