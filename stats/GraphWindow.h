#pragma once

#include "stats/GraphPainter.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class AutoButton;
class GraphCanvas;
class PictureCanvas;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class ShapeWidget;

// The statistics window: four graphs of the Test-mode results under a panel of drawing options, and a
// read-out of the exact value under the mouse. It keeps no results of its own: every paint and every
// read-out reads the series it was made for. There is one window at most; closing destroys it, so the
// next one starts from the designed settings.
//
// The designed layout is the content canvas, 690 × 620, the window's central widget: a menu bar set
// with setMenuBar() goes above it. Every control carries its member name as its object name, or in a
// control array the accessor's call ("GraphCanvas(2)"), and is found by that name from outside.
class GraphWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kInstructionsPage = 6;  // the instructions' "Stats Window" page

  // The open window, made and opened when there is none. A new window is handed to beforeOpen
  // first, so that its owner can connect to it before it raises opened().
  static GraphWindow* instance(ResultsSeries& results, const std::function<void(GraphWindow*)>& beforeOpen = {});
  static GraphWindow* existing();

  ~GraphWindow() override;

  // Shows the window in front, its graphs drawn from the series as it is now.
  void bringUp();
  // Repaints the four graphs, top to bottom.
  void repaintGraphs();

  // The demonstration series, and the empty series; neither repaints by itself.
  void FillGraph();
  void EmptyGraph();

  // Gives the window's controls their help tags, or takes them away.
  void setMouseTips(bool on);

  // ---- Handlers of the graphs, in canvas pixels ----
  void GraphCanvas_Paint(int index, QPainter& g);
  void GraphCanvas_MouseMove(int index, int x, int y);
  void GraphCanvas_MouseExit(int index);

 signals:
  void opened();
  void closed();
  // The "?" button asks for the instructions, turned to this page index.
  void instructionsRequested(int page);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit GraphWindow(ResultsSeries& results);

  void Open();
  void Close();
  void buildGraphs();
  void buildOptionsPanel();
  void buildReadout();
  void nameControls();
  void nameControlsForScreenReaders();
  void hideReadout();

  ::GraphCanvas* GraphCanvas(int i) const { return GraphCanvases.at(i); }
  QRadioButton* RadioGridSize(int i) const { return RadioGridSizes.at(i); }
  QLabel* StaticGridSize(int i) const { return StaticGridSizes.at(i); }

  // The drawing options as the controls stand.
  GraphOptions options() const;

  void Activate();
  void GraphCanvas_MouseEnter(int index);
  void RadioGridSize_Action(int index);
  void CheckTicks_Action();
  void CheckColor_Action();
  void CheckShadow_Action();
  void CheckStraight_Action();
  void ResetButton_Action();
  void AutoButton1_open();
  void AutoButton1_Action();

  ResultsSeries& results_;
  PictureCanvas* content_ = nullptr;
  bool open_ = false;

  // ---- State ----
  int LastX = 0;  // the slot the read-out last showed; -1 once the mouse has left a graph
  int LastY = 0;  // the graph it showed it on

  // ---- Controls ----
  std::array<::GraphCanvas*, 4> GraphCanvases{};
  ShapeWidget* RoundRectangle1 = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  std::array<QRadioButton*, 5> RadioGridSizes{};
  std::array<QLabel*, 11> StaticGridSizes{};
  std::array<ShapeWidget*, 4> Lines{};  // Line1 … Line4
  QCheckBox* CheckTicks = nullptr;
  QCheckBox* CheckColor = nullptr;
  QCheckBox* CheckShadow = nullptr;
  QCheckBox* CheckStraight = nullptr;
  QCheckBox* CheckMouse = nullptr;
  AutoButton* AutoButton1 = nullptr;
  QPushButton* ResetButton = nullptr;
  // The read-out: the value's dark box and text, the entry number, the marker and its line.
  PictureCanvas* Canvas1 = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* Staticnumber = nullptr;
  ShapeWidget* Oval1 = nullptr;
  ShapeWidget* Line5 = nullptr;

  static QPointer<GraphWindow> instance_;
};
