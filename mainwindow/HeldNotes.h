#pragma once

#include <QObject>

#include <memory>
#include <vector>

class HoldBreaks;
class NotePlayer;
class QWidget;

// The notes that sound while a control is pressed: a key of the keyboard, a note light, an interval
// mark. A press starts its note here and its release ends it. A window that loses the mouse before
// the release never receives it, so every held note also ends when that happens (see HoldBreaks).
class HeldNotes : public QObject {
  Q_OBJECT
 public:
  HeldNotes(NotePlayer& player, QWidget* window);
  ~HeldNotes() override;

  // Starts note for a press on control; a note the control still held ends first.
  void start(const QObject* control, int note);
  // Ends the note of control's press; false when it holds none (the hold was already broken).
  bool release(const QObject* control);
  // Ends every held note.
  void releaseAll();
  // A press holds this pitch.
  bool sounds(int note) const;

 signals:
  // The hold of control ended, by its release or because the window lost the mouse.
  void ended(const QObject* control);

 private:
  struct Hold {
    const QObject* control;
    int note;
  };
  void end(std::vector<Hold>::iterator hold);

  NotePlayer& player_;
  std::vector<Hold> holds_;
  std::unique_ptr<HoldBreaks> breaks_;
};
