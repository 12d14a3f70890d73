#pragma once

#include <QFrame>

// The short vertical rule under a note light.
class Separator1 : public QFrame {
  Q_OBJECT
 public:
  Separator1(QWidget* parent, int index);
  int index() const { return index_; }

 private:
  int index_;
};
