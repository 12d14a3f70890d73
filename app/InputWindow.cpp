#include "app/InputWindow.h"

#include "app/InputLink.h"
#include "controls/SharedMenuBar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

InputWindow::InputWindow() {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("InputWindow"));
  setWindowTitle(tr("MIDI Input"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("Play the row back on a MIDI keyboard: each note you play answers the next note "
                              "of the answer row, and the interval before it."),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* group = new QGroupBox(tr("Listen to these MIDI sources"), this);
  sourceList_ = new QVBoxLayout(group);
  noSources_ = new QLabel(tr("None found."), group);
  sourceList_->addWidget(noSources_);
  layout->addWidget(group);

  hearInTest_ = new QCheckBox(tr("Hear my keyboard in Test mode"), this);
  hearInTest_->setObjectName(QStringLiteral("HearInTest"));
  layout->addWidget(hearInTest_);
  connect(hearInTest_, &QCheckBox::toggled, this, [](bool on) { InputLink::instance().setHearInTest(on); });

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("InputStatus"));
  status_->setWordWrap(true);
  layout->addWidget(status_);
  layout->addStretch();
  resize(420, 260);
}

void InputWindow::Open() {
  SharedMenuBar::install(this, SharedMenuBar::mainWindowCommands());
  connect(&InputLink::instance(), &InputLink::changed, this, &InputWindow::refresh);
  refresh();
}

QCheckBox* InputWindow::sourceBox(const QString& label) const {
  for (QCheckBox* box : boxes_)
    if (box->text() == label) return box;
  return nullptr;
}

void InputWindow::refresh() {
  InputLink& link = InputLink::instance();
  const QList<MidiSource> sources = link.sources();
  if (sources != shown_) {
    // Sources came or went: the list is made afresh (never from a box's own signal, which changes
    // the choice and not the sources).
    qDeleteAll(boxes_);
    boxes_.clear();
    shown_ = sources;
    for (const MidiSource& source : sources) {
      auto* box = new QCheckBox(source.label(), sourceList_->parentWidget());
      connect(box, &QCheckBox::toggled, this, [source](bool on) { InputLink::instance().choose(source, on); });
      sourceList_->addWidget(box);
      boxes_ << box;
    }
  }
  for (int i = 0; i < boxes_.size(); ++i) {
    const QSignalBlocker quiet(boxes_[i]);
    boxes_[i]->setChecked(link.isChosen(shown_[i]));
  }
  noSources_->setVisible(sources.isEmpty());
  const QSignalBlocker quiet(hearInTest_);
  hearInTest_->setChecked(link.hearInTest());
  status_->setText(link.status());
  status_->setVisible(!status_->text().isEmpty());
}
