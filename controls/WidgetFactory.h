#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;
class ShapeWidget;

// Makes the plain controls of the designed layouts: each at its rectangle (window coordinates),
// with its font given as family and size (see designFont).
namespace WidgetFactory {

struct FontSpec {
  const char* family = "System";
  int size = 12;
  bool bold = false;
};

QLabel* label(QWidget* parent, const QString& text, QRect at, FontSpec font,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, QColor color = QColor());
QGroupBox* groupBox(QWidget* parent, QRect at);
QPushButton* pushButton(QWidget* parent, const QString& caption, QRect at, FontSpec font);
QCheckBox* checkBox(QWidget* parent, const QString& caption, QRect at, FontSpec font);
QRadioButton* radioButton(QWidget* parent, const QString& caption, QRect at, FontSpec font);
QSlider* slider(QWidget* parent, QRect at, int minimum, int maximum);
QFrame* separator(QWidget* parent, QRect at);
// A rounded rectangle; a border width of 0 draws none.
ShapeWidget* roundRect(QWidget* parent, QRect at, QColor fill, QColor border, int borderWidth, int corner);

}  // namespace WidgetFactory
