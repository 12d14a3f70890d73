#pragma once

#include <QWidget>

// The hit area of one key of the keyboard, lying under the keyboard picture. Key i is MIDI note i + 24.
class key : public QWidget {
  Q_OBJECT
 public:
  key(QWidget* parent, int index);
  int index() const { return index_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int index_;
};
