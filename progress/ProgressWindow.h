#pragma once

#include "engine/ProgressData.h"
#include "engine/ProgressSummary.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>

class ConfusionList;
class DayGraph;
class PictureCanvas;
class QLabel;
class QPushButton;
class QRadioButton;
class ShapeWidget;

// The Progress window: the learner's history by day (mean score, mean time to 100 %, number of
// checks) over the last 90 days or all time, and below it the answers most often confused, with
// their trend over the last 30 days, and while Focus on my mistakes is on, what it aims at. Scores and confusions count each row's first check (what was
// heard); a line under the scores and under each list says which rule its numbers follow. One window, made on first use, gone once closed. It draws the
// data it is given and reads no store itself.
//
// The controls stand at fixed places on content(), under the shared menu bar; the read-only note,
// when there is one, lies above them and the window grows by its height.
class ProgressWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window, made when none is open.
  static ProgressWindow* instance();
  static ProgressWindow* existing();

  // Shows `data` as of `today`; `readOnlyNote`, when not empty, says under the title why the
  // history cannot grow (a newer version's file, a folder that cannot be written).
  void setData(const ProgressData& data, const QDate& today, const QString& readOnlyNote = {});
  // What Focus on my mistakes aims at now, a sentence a line, under the lists; none while Focus is
  // off, when the window is as without it.
  void setFocusAim(const QStringList& lines);
  QStringList focusAim() const { return focusAim_; }
  // Counts one more check into what is shown (cheaper than setData() with the history read again).
  void addCheck(const CheckRecord& check);
  const ProgressData& data() const { return data_; }

  // Shows the window in front, placed on the screen the first time.
  void bringUp();

  ProgressSummary::Span span() const;
  PictureCanvas* content() const { return content_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit ProgressWindow(QWidget* parent = nullptr);

  void buildPanel();
  void buildGraphs();
  void buildLists();
  void buildFocusAim();
  void placeControls();
  // Draws the data for the span chosen.
  void refresh();
  QString emptyText() const;

  ProgressData data_;
  QDate today_;

  PictureCanvas* content_ = nullptr;
  QLabel* readOnlyNote_ = nullptr;
  ShapeWidget* panel_ = nullptr;
  QLabel* showLabel_ = nullptr;
  QRadioButton* last90Days_ = nullptr;
  QRadioButton* allTime_ = nullptr;
  QLabel* spanDates_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  std::array<DayGraph*, 3> graphs_{};
  QLabel* scoreRule_ = nullptr;
  QLabel* rechecksFigure_ = nullptr;
  QLabel* emptyText_ = nullptr;
  QLabel* intervalsHeading_ = nullptr;
  QLabel* notesHeading_ = nullptr;
  ConfusionList* intervals_ = nullptr;
  ConfusionList* notes_ = nullptr;
  QLabel* intervalsRule_ = nullptr;
  QLabel* notesRule_ = nullptr;
  QStringList focusAim_;
  QLabel* focusHeading_ = nullptr;
  QLabel* focusLines_ = nullptr;
};
