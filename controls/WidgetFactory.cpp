#include "controls/WidgetFactory.h"

#include "controls/DesignFont.h"
#include "controls/ShapeWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace WidgetFactory {
namespace {
QFont fontOf(FontSpec font) { return designFont(QString::fromLatin1(font.family), font.size, font.bold); }
}  // namespace

QLabel* label(QWidget* parent, const QString& text, QRect at, FontSpec font, Qt::Alignment align, QColor color) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(at);
  label->setFont(fontOf(font));
  label->setAlignment(align);
  if (color.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color.lighter(160));
    label->setPalette(palette);
  }
  return label;
}

QGroupBox* groupBox(QWidget* parent, QRect at) {
  auto* box = new QGroupBox(parent);
  box->setGeometry(at);
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  return box;
}

QPushButton* pushButton(QWidget* parent, const QString& caption, QRect at, FontSpec font) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(at);
  button->setFont(fontOf(font));
  button->setAutoDefault(false);
  return button;
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, QRect at, FontSpec font) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(at);
  box->setFont(fontOf(font));
  return box;
}

QRadioButton* radioButton(QWidget* parent, const QString& caption, QRect at, FontSpec font) {
  auto* button = new QRadioButton(caption, parent);
  button->setGeometry(at);
  button->setFont(fontOf(font));
  return button;
}

QSlider* slider(QWidget* parent, QRect at, int minimum, int maximum) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setGeometry(at);
  slider->setRange(minimum, maximum);
  return slider;
}

QFrame* separator(QWidget* parent, QRect at) {
  auto* line = new QFrame(parent);
  line->setGeometry(at);
  line->setFrameShape(at.width() >= at.height() ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

ShapeWidget* roundRect(QWidget* parent, QRect at, QColor fill, QColor border, int borderWidth, int corner) {
  auto* shape = new ShapeWidget(ShapeWidget::Kind::RoundRect, parent);
  shape->setGeometry(at);
  shape->setFill(fill);
  shape->setBorder(border, borderWidth);
  shape->setCornerSize(corner, corner);
  return shape;
}

}  // namespace WidgetFactory
