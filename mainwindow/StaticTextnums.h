#pragma once

#include <QLabel>

// The labels of the settings area: slider ticks and captions. Where the face standing in for the
// designed one is wider, a caption is set a little tighter so that it stays whole in its fixed box.
class StaticTextnums : public QLabel {
  Q_OBJECT
 public:
  StaticTextnums(QWidget* parent, int index, const QString& text);
  int index() const { return index_; }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitText();

  int index_;
  bool fitting_ = false;
};
