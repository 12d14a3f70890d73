#pragma once

#include <QLabel>

// The labels of the settings area: slider ticks and captions.
class StaticTextnums : public QLabel {
  Q_OBJECT
 public:
  StaticTextnums(QWidget* parent, int index, const QString& text);
  int index() const { return index_; }

 private:
  int index_;
};
