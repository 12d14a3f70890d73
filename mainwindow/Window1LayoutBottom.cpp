// The lower half of the main window: the answer row, the keyboard, the aids and the timers.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/DesignFont.h"
#include "controls/InstrumentList.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "controls/WidgetFactory.h"
#include "engine/KeyboardGeometry.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Separator1.h"
#include "mainwindow/key.h"
#include "resources/Pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

using namespace WidgetFactory;

namespace {
constexpr FontSpec kLucida12{"Lucida Grande", 12};
constexpr FontSpec kSystem12{"System", 12};
const QColor kDotBlue(0x68, 0xA9, 0xEA);
}  // namespace

void Window1::buildAnswerRow() {
  QWidget* w = content_;
  GroupBox5 = groupBox(w, {37, 275, 675, 67});
  GroupBox7 = groupBox(w, {28, 351, 48, 40});
  const QFont system12 = designFont(QStringLiteral("System"), 12);
  const QFont lucida12 = designFont(QStringLiteral("Lucida Grande"), 12);

  noteLightGroup_ = new QButtonGroup(this);
  for (int k = 0; k < 12; ++k) {
    auto* light = new ::NoteLight(w, k);
    connect(light->presses(), &PressSignals::pressed, this, &Window1::NoteLight_MouseDown);
    connect(light->presses(), &PressSignals::released, this, &Window1::NoteLight_MouseUp);
    light->setFont(system12);
    light->setGeometry(k == 11 ? QRect(695, 272, 17, 20) : QRect(41 + 65 * k, 321, 17, 20));
    light->setVisible(k <= 1);
    noteLightGroup_->addButton(light, k);
    NoteLights[k] = light;
  }
  NoteLights[11]->setEnabled(false);

  for (int k = 0; k < 10; ++k) {
    auto* box = new ::IntBox(w, k);
    box->claimPress = [this](int i, QPoint) { return IntBox_MouseDown(i); };
    connect(box->presses(), &PressSignals::released, this, &Window1::IntBox_MouseUp);
    box->setFont(system12);
    box->setGeometry(73 + 65 * k, 277, 20, 20);
    box->setVisible(k == 0);
    IntBoxes[k] = box;

    auto* menu = new ::IntMenu(w, k);
    connect(menu, &AnswerMenu::answerChosen, this, &Window1::IntMenu_Change);
    connect(menu, &IntMenu::markPressed, this, &Window1::IntBox_MouseDown);
    connect(menu, &IntMenu::markReleased, this, &Window1::IntBox_MouseUp);
    menu->setFont(lucida12);
    menu->setGeometry(51 + 65 * k, 298, 60, 20);
    menu->setVisible(k == 0);
    IntMenus[k] = menu;
  }
  for (int k = 0; k < 11; ++k) {
    auto* rule = new ::Separator1(w, k);
    rule->setGeometry(49 + 65 * k, 341, 1, 10);
    rule->setVisible(k <= 1);
    Separators1[k] = rule;

    auto* menu = new ::NoteMenu(w, k);
    connect(menu, &AnswerMenu::answerChosen, this, &Window1::NoteMenu_Change);
    menu->setFont(lucida12);
    menu->setGeometry(29 + 65 * k, 351, 48, 20);
    menu->setVisible(k <= 1);
    NoteMenus[k] = menu;
    NoteMenu_Open(k);

    auto* box = new ::NoteBox(w, k);
    box->claimPress = [this](int i, QPoint) { return NoteBox_MouseDown(i); };
    box->setFont(system12);
    box->setGeometry(k == 0 ? QRect(42, 395, 20, 20) : QRect(41 + 65 * k, 371, 20, 20));
    box->setVisible(k == 1);
    NoteBoxes[k] = box;
  }
}

void Window1::buildKeyboard() {
  QWidget* w = content_;
  for (int pass = 0; pass < 2; ++pass) {  // white keys first, so the black ones lie above them
    for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) {
      if (KeyboardGeometry::isBlackKey(i) != (pass == 1)) continue;
      auto* area = new ::key(w, i);
      area->claimPress = [this](int index, QPoint) { return key_MouseDown(index); };
      connect(area->presses(), &PressSignals::released, this, &Window1::key_MouseUp);
      area->setGeometry(KeyboardGeometry::keyRect(i));
      keys[i] = area;
    }
  }
  Canvas2 = new PictureCanvas(w);
  Canvas2->setGeometry(KeyboardGeometry::kCanvas);
  Canvas2->setBackdrop(Pictures::Keyboard3());
  Canvas2->onMouseDown = [this](QPoint p) { return Canvas2_MouseDown(p.x(), p.y()); };
  Canvas2->onMouseUp = [this](QPoint p) { Canvas2_MouseUp(p.x(), p.y()); };
  Canvas2->onPressBeneath = [this](QPoint p) { return keyUnderKeyboard(p); };
  content_->onPaint = [this](QPainter& painter) { paintShowNotesFrame(painter); };

  Oval1 = new ShapeWidget(ShapeWidget::Kind::Oval, w);
  Oval1->setGeometry(517, 569, 8, 8);
  Oval1->setFill(Qt::black);
  Oval1->setBorder(kDotBlue, 3);
  Oval1->hide();
  RoundRectangle2 = roundRect(w, {517, 590, 7, 42}, kDotBlue, QColor(), 0, 4);
  RoundRectangle2->hide();
  StaticText43 = label(w, QStringLiteral("The Keyboard is OFF while Testing"), {125, 467, 510, 35}, {"Lucida Grande", 28, true},
                       Qt::AlignHCenter | Qt::AlignTop);
  StaticText43->hide();
}

void Window1::buildAidsArea() {
  QWidget* w = content_;
  GroupCheat = groupBox(w, {51, 545, 357, 32});
  StaticText3 = label(w, QString(), {59, 548, 346, 24}, kSystem12, Qt::AlignCenter);
  StaticText3->hide();
  BoxCheat = checkBox(w, QStringLiteral("Cheat"), {418, 551, 59, 21}, kLucida12);
  connect(BoxCheat, &QCheckBox::toggled, this, &Window1::BoxCheat_Action);
  Separator14 = separator(w, {43, 582, 432, 4});

  Canvas1 = new PictureCanvas(w);
  Canvas1->setGeometry(51, 603, 37, 33);
  Canvas1->setBackdrop(Pictures::smallKBD7());
  Canvas1->setAttribute(Qt::WA_TransparentForMouseEvents);
  BoxShow = checkBox(w, QStringLiteral("Show Notes"), {95, 604, 91, 19}, kLucida12);
  connect(BoxShow, &QCheckBox::toggled, this, &Window1::BoxShow_Action);
  Line5 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line5->setLine({186, 614}, {197, 610});
  Line6 = new ShapeWidget(ShapeWidget::Kind::Line, w);
  Line6->setLine({186, 614}, {197, 618});
  GroupShowNotes = groupBox(w, {202, 594, 97, 42});
  RadioActualPitch = radioButton(w, QStringLiteral("Actual Pitch"), {204, 596, 89, 21}, kLucida12);
  RadioStartOnC = radioButton(w, QStringLiteral("Start on C"), {204, 614, 86, 21}, kLucida12);
  auto* display = new QButtonGroup(this);
  display->addButton(RadioActualPitch);
  display->addButton(RadioStartOnC);
  RadioActualPitch->setEnabled(false);
  RadioStartOnC->setEnabled(false);
  Separator2 = separator(w, {312, 591, 10, 50});
  BoxMouse = checkBox(w, QString(), {340, 607, 18, 19}, kSystem12);
  StaticMouseTips = label(w, QStringLiteral("Mouse\nTips"), {361, 599, 38, 34}, kLucida12);

  AutoButton1 = new AutoButton(w);
  AutoButton1->setGeometry(423, 597, 32, 32);
  AutoButton1->setBackdrop(Pictures::QuestLight());
  connect(AutoButton1, &AutoButton::opened, this, &Window1::AutoButton1_open);
  connect(AutoButton1, &AutoButton::action, this, &Window1::AutoButton1_Action);

  ListBox1 = new InstrumentList(w);
  ListBox1->setGeometry(539, 538, 170, 106);
  ListBox1->setFont(designFont(QStringLiteral("Geneva"), 10));
  connect(ListBox1, &InstrumentList::instrumentChanged, this, [this](int program) {
    instrument_ = program;
    notePlayer_->setInstrument(program);
  });
  GroupInst = groupBox(w, {540, 538, 171, 107});
  StaticText8 = label(w, QStringLiteral("Sounds by FluidSynth"), {51, 641, 100, 20}, {"System", 9});
}

void Window1::buildTimers() {
  // Both wake once per note, when the player's clock reaches it (see armTickTimer).
  for (QTimer** timer : {&TRowTimer, &TRowEndTimer}) {
    *timer = new QTimer(this);
    (*timer)->setSingleShot(true);
    (*timer)->setTimerType(Qt::PreciseTimer);
  }
  connect(TRowTimer, &QTimer::timeout, this, &Window1::TRowTimer_Action);
  connect(TRowEndTimer, &QTimer::timeout, this, &Window1::TRowEndTimer_Action);
  TimerMinutes = new QTimer(this);
  TimerMinutes->setInterval(60000);
  connect(TimerMinutes, &QTimer::timeout, this, &Window1::TimerMinutes_Action);
  TimerMinutes->start();
}
