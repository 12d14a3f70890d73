#pragma once

#include "mainwindow/WindowPanel.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;
class ShFlButton;
class StaticTextnums;

// The row's settings and its playback: New, Play and Stop, the number of intervals, the range,
// Start on C, the sharp/flat switch, the tempo with its read-out, and the repeats.
class RowSettingsPanel : public WindowPanel {
  Q_OBJECT

 public:
  RowSettingsPanel(QWidget* canvas, QObject* parent);

  std::vector<QWidget*> focusChain() const override;
  Tips tips() const override;

  // The window's handlers read and set them; all are children of the canvas.
  QPushButton* ButtonNew = nullptr;
  QPushButton* ButtonPlay = nullptr;
  QPushButton* ButtonStop = nullptr;
  QSlider* SliderInt = nullptr;
  QSlider* SliderRange = nullptr;
  QCheckBox* BoxIntStartC = nullptr;
  ::ShFlButton* ShFlButton1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QSlider* SliderTempo = nullptr;
  QGroupBox* GroupBPM = nullptr;
  QLabel* StaticText1 = nullptr;
  QSlider* SliderRepeat = nullptr;
  std::array<::StaticTextnums*, 31> StaticTextnumsArray{};

 signals:
  void newClicked();
  void playClicked();
  void stopClicked();
  void intervalCountChanged();
  void rangeChanged();
  void startOnCToggled();
  void enharmonicsChanged();
  void tempoChanged();
  void repeatChanged();
};
