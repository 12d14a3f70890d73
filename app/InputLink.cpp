#include "app/InputLink.h"

#include "engine/Vocabulary.h"
#include "mainwindow/Window1.h"
#include "midiin/MidiInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include <optional>

namespace {

// A source as the settings keep it: its label ("JACK: Sender:keys").
std::optional<MidiSource> sourceFromLabel(const QString& label) {
  for (MidiSource::System system : {MidiSource::System::Alsa, MidiSource::System::Jack}) {
    const QString prefix = MidiSource{system, QString()}.label();
    if (label.startsWith(prefix)) return MidiSource{system, label.mid(prefix.size())};
  }
  return std::nullopt;
}

}  // namespace

InputLink& InputLink::instance() {
  static QPointer<InputLink> link;
  if (!link) link = new InputLink(QCoreApplication::instance());
  return *link;
}

InputLink::InputLink(QObject* parent) : QObject(parent) {
  QSettings settings;
  hearInTest_ = settings.value(kHearInTestKey, false).toBool();
  chosenByUser_ = settings.contains(kChosenKey);
  for (const QString& label : settings.value(kChosenKey).toStringList())
    if (const std::optional<MidiSource> source = sourceFromLabel(label)) chosen_ << *source;
}

InputLink::~InputLink() = default;

void InputLink::startInput() {
  if (input_) return;
  input_ = std::make_unique<MidiInput>(QStringLiteral("Vantelo"));
  QObject::connect(input_.get(), &MidiInput::played, this, &InputLink::play);
  QObject::connect(input_.get(), &MidiInput::sourcesChanged, this, &InputLink::sourcesFound);
  QObject::connect(input_.get(), &MidiInput::sourceLost, this, &InputLink::lost);
  QObject::connect(input_.get(), &MidiInput::sourceConnected, this, &InputLink::connected);
  input_->lookAtSources();
  sourcesFound();
}

void InputLink::connect(Window1* main) {
  if (main_ == main) return;
  // Whatever the keyboard held belonged to the window before (gone already, or let go of now).
  sound_.releaseAll();
  if (main_) {
    main_->removeEventFilter(this);
    main_->disconnect(this);
    main_->session().disconnect(this);
  }
  main_ = main;
  sound_.setPlayer(main ? &main->NotePlayer1() : nullptr);
  if (!main) return;
  main->installEventFilter(this);
  QObject::connect(main, &Window1::rowPlayingChanged, this, [this](bool playing) {
    if (playing) sound_.releaseAll();
    takes_.setRowPlaying(playing);
  });
  QObject::connect(&main->session(), &ExerciseSession::modeChanged, this, [this] { sound_.releaseAll(); });
  QObject::connect(&main->session(), &ExerciseSession::rowChanged, this, &InputLink::followRow);
  followRow();
  QObject::connect(main, &QObject::destroyed, this, [this] { sound_.setPlayer(nullptr); });
}

bool InputLink::eventFilter(QObject* watched, QEvent* event) {
  // The window closes: its player goes with it, so nothing held may go on sounding.
  // The type first: while the window is being destroyed (events of its children going) it is no
  // longer a Window1 to compare with.
  if (event->type() == QEvent::Close && watched == main_) sound_.releaseAll();
  return QObject::eventFilter(watched, event);
}

void InputLink::play(const MidiEvent& event, qint64 ms) {
  if (!main_) return;
  const bool audible = main_->session().inPractice() || hearInTest_;
  sound_.play(event, audible);
  if (event.type == MidiEvent::Type::NoteOn) answer(event.note, ms);
  if (event.type == MidiEvent::Type::NoteOff) takes_.noteEnded(event.note, ms);
}

void InputLink::followRow() {
  const ToneRow& row = main_->session().row();
  takes_.startRow(row.ActualNote[1], row.intervals());
  takes_.setRowPlaying(main_->rowPlaying());
}

void InputLink::answer(int pitch, qint64 ms) {
  const ExerciseSession& session = main_->session();
  const int intervals = session.row().intervals();
  int firstUnanswered = 1;
  while (firstUnanswered <= intervals && session.answers().note[firstUnanswered] != 0) ++firstUnanswered;
  for (const TakeAnswer& given : takes_.noteStarted(pitch, ms, firstUnanswered)) {
    if (given.kind == TakeAnswer::Kind::Note)
      main_->answerNote(given.column, Vocabulary::noteMenuIndex(given.value));
    else
      main_->answerInterval(given.column, given.value);
  }
}

QList<MidiSource> InputLink::sources() const { return input_ ? input_->sources() : QList<MidiSource>(); }

bool InputLink::isChosen(const MidiSource& source) const { return chosen_.contains(source); }

void InputLink::choose(const MidiSource& source, bool chosen) {
  chosenByUser_ = true;
  chosen_.removeAll(source);
  if (chosen) chosen_ << source;
  QStringList labels;
  for (const MidiSource& kept : std::as_const(chosen_)) labels << kept.label();
  QSettings().setValue(kChosenKey, labels);
  applyChoice();
  emit changed();
}

void InputLink::setHearInTest(bool on) {
  if (hearInTest_ == on) return;
  hearInTest_ = on;
  QSettings().setValue(kHearInTestKey, on);
  if (!on && main_ && main_->session().inTest()) sound_.releaseAll();
  emit changed();
}

void InputLink::sourcesFound() {
  // Until the user chooses, every source found is chosen, and stays so while it is unplugged, so
  // that it is reported lost and connected again when it comes back.
  // ALSA's "Midi Through" is left out: it echoes what other programs play, not a keyboard.
  if (!chosenByUser_)
    for (const MidiSource& found : input_->sources())
      if (!chosen_.contains(found) && !found.name.startsWith(QLatin1String("Midi Through"))) chosen_ << found;
  applyChoice();
  emit changed();
}

void InputLink::applyChoice() {
  if (input_) input_->setChosen(chosen_);
}

void InputLink::lost(const MidiSource& source) {
  // MidiInput has reported the end of what it held: those notes have stopped already.
  lostSource_ = source;
  lostNotice_ = tr("“%1” was disconnected; its notes were stopped.").arg(source.name);
  emit changed();
}

void InputLink::connected(const MidiSource& source) {
  if (lostNotice_.isEmpty() || !(source == lostSource_)) return;
  lostNotice_.clear();
  emit changed();
}

QString InputLink::status() const {
  QStringList lines;
  if (!lostNotice_.isEmpty()) lines << lostNotice_;
  if (!input_) return lines.join(QLatin1Char('\n'));
  if (input_->sources().isEmpty()) {
    const QString reason = input_->unavailableReason();
    lines << (reason.isEmpty() ? tr("No MIDI keyboard is connected.") : tr("No MIDI source is listed. %1").arg(reason));
  }
  return lines.join(QLatin1Char('\n'));
}
