#pragma once

#include "windows/DesignedWindow.h"
#include "windows/SingleWindow.h"

#include <array>

class PictureCanvas;
class QLabel;
class QPushButton;
class QTabWidget;
class ShapeWidget;

// The user instructions: eight illustrated pages of text on a tab panel, and a Close button.
// Opened from the Instructions menu item and the "?" buttons; the statistics window's "?" opens it at
// the page about that window. Every control carries its member name as its object name, and each
// page's sheet of controls the accessor's call ("page(3)"); they are found by that name from outside.
class InfoWindow : public DesignedWindow, public SingleWindow<InfoWindow> {
  Q_OBJECT
 public:
  static constexpr int kStatsWindowPage = 6;
  static constexpr int kProgressWindowPage = 7;

  // Shows the window (made if needed) at the given page, 0-based.
  static InfoWindow* showPage(int page);

 private:
  friend class SingleWindow<InfoWindow>;
  InfoWindow();
  void Open();

  void buildGeneralPage(QWidget* page);
  void buildPracticePage(QWidget* page);
  void buildSettingsPage(QWidget* page);
  void buildSoundPage(QWidget* page);
  void buildTestPage(QWidget* page);
  void buildHelpPage(QWidget* page);
  void buildStatsPage(QWidget* page);
  void buildProgressPage(QWidget* page);
  void nameControls();
  void showPageControls(int index);

  // Menu commands.
  void aboutZORV_Action();
  void ZORVLic_Action();
  void instructionsmenu_Action();

  // The controls of a page (0-based), shown only while its tab is the current one.
  std::array<QWidget*, 8> pages_{};

  QTabWidget* TabPanel1 = nullptr;
  QPushButton* PushButton1 = nullptr;
  // Page 1, General/Test Mode
  QLabel* StaticText1 = nullptr;
  PictureCanvas* Canvas2 = nullptr;
  PictureCanvas* Canvas5 = nullptr;
  ShapeWidget* Line8 = nullptr;
  ShapeWidget* Line9 = nullptr;
  // Page 2, Practice Mode
  QLabel* StaticText3 = nullptr;
  PictureCanvas* Canvas3 = nullptr;
  PictureCanvas* Canvas6 = nullptr;
  ShapeWidget* Line5 = nullptr;
  ShapeWidget* Line11 = nullptr;
  // Page 3, Settings
  QLabel* StaticText6 = nullptr;
  QLabel* StaticText2 = nullptr;
  PictureCanvas* Canvas9 = nullptr;
  ShapeWidget* Line10 = nullptr;
  // Page 4, Sound
  QLabel* StaticText12 = nullptr;
  QLabel* StaticText13 = nullptr;
  QLabel* StaticText14 = nullptr;
  QLabel* StaticText15 = nullptr;
  QLabel* StaticText16 = nullptr;
  QLabel* StaticText7 = nullptr;
  ShapeWidget* Line2 = nullptr;
  // Page 5, Test
  QLabel* StaticText8 = nullptr;
  QLabel* StaticText4 = nullptr;
  PictureCanvas* Canvas1 = nullptr;
  PictureCanvas* Canvas8 = nullptr;
  ShapeWidget* Line7 = nullptr;
  ShapeWidget* Line6 = nullptr;
  // Page 6, Help
  QLabel* StaticText9 = nullptr;
  QLabel* StaticText5 = nullptr;
  PictureCanvas* Canvas4 = nullptr;
  PictureCanvas* Canvas7 = nullptr;
  ShapeWidget* Line4 = nullptr;
  // Page 7, Stats Window
  QLabel* StaticText10 = nullptr;
  QLabel* StaticText11 = nullptr;
  ShapeWidget* Line1 = nullptr;
  ShapeWidget* Line3 = nullptr;
  // Page 8, Progress Window
  QLabel* ProgressNames = nullptr;
  QLabel* ProgressTexts = nullptr;
  ShapeWidget* ProgressRule = nullptr;
};
