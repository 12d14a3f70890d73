// The object names of the main window's controls and timers: each is its member's name, so that tests,
// tools and style rules find a control the Qt way (findChild) without reaching into the window.
#include "mainwindow/Window1.h"

#include "controls/AutoButton.h"
#include "controls/InstrumentList.h"
#include "controls/PictureCanvas.h"
#include "controls/ShapeWidget.h"
#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Separator1.h"
#include "mainwindow/ShFlButton.h"
#include "mainwindow/StaticTextnums.h"
#include "mainwindow/key.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <utility>

namespace {

// An array's elements are named as the handlers address them: "IntBox(3)". A bare number would let
// element 2 of Separator1 take the name of the member Separator12.
template <typename Control, size_t N>
void nameElements(const std::array<Control*, N>& elements, const char* accessor) {
  for (size_t i = 0; i < N; ++i)
    elements[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(accessor)).arg(i));
}

}  // namespace

void Window1::nameControlsAfterMembers() {
  // Spelling the member once keeps its name and its object name from drifting apart.
#define NAMED(member) std::pair<QObject*, const char*>(member, #member)
  const std::pair<QObject*, const char*> named[] = {
      NAMED(GroupIntSel), NAMED(Separator12), NAMED(ButtonAll), NAMED(ButtonNone),
      NAMED(ButtonNew), NAMED(ButtonPlay), NAMED(ButtonStop), NAMED(SliderInt), NAMED(SliderRange),
      NAMED(BoxIntStartC), NAMED(ShFlButton1), NAMED(GroupBox3), NAMED(SliderTempo), NAMED(GroupBPM),
      NAMED(StaticText1), NAMED(SliderRepeat),
      NAMED(GroupBox9), NAMED(ImageWell1), NAMED(StaticText13), NAMED(StaticScore), NAMED(RoundRectangle4),
      NAMED(GroupTestTime), NAMED(StaticText41), NAMED(StaticTestTime), NAMED(GroupAvScore), NAMED(StaticText15),
      NAMED(StaticAvScore), NAMED(GroupAvTime), NAMED(StaticText14), NAMED(StaticAvTime), NAMED(RoundRectangle1),
      NAMED(GroupPracticeTest), NAMED(RadioPractice), NAMED(StaticPractice), NAMED(RadioTest), NAMED(StaticTest),
      NAMED(Line1), NAMED(Line2), NAMED(ButtonCheck), NAMED(GroupBox1), NAMED(StaticMinutes), NAMED(PushStats),
      NAMED(StaticText4), NAMED(StaticText5),
      NAMED(GroupBox5), NAMED(GroupBox7),
      NAMED(Canvas2), NAMED(Oval1), NAMED(RoundRectangle2), NAMED(StaticText43),
      NAMED(GroupCheat), NAMED(StaticText3), NAMED(BoxCheat), NAMED(Separator14), NAMED(Canvas1), NAMED(BoxShow),
      NAMED(Line5), NAMED(Line6), NAMED(GroupShowNotes), NAMED(RadioActualPitch), NAMED(RadioStartOnC),
      NAMED(Separator2), NAMED(BoxMouse), NAMED(StaticMouseTips), NAMED(AutoButton1), NAMED(ListBox1),
      NAMED(GroupInst), NAMED(StaticText8),
      NAMED(TRowTimer), NAMED(TRowEndTimer), NAMED(TimerMinutes),
  };
#undef NAMED
  for (const auto& [object, member] : named) object->setObjectName(QString::fromLatin1(member));
  content_->setObjectName(QStringLiteral("content"));  // named after its accessor

  nameElements(IntSelBoxes, "IntSelBox");
  nameElements(StaticTextnumsArray, "StaticTextnums");
  nameElements(IntBoxes, "IntBox");
  nameElements(IntMenus, "IntMenu");
  nameElements(NoteLights, "NoteLight");
  nameElements(Separators1, "Separator1");
  nameElements(NoteMenus, "NoteMenu");
  nameElements(NoteBoxes, "NoteBox");
  nameElements(keys, "key");
}
