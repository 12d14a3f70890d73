#include "midiin/MidiInput.h"

#include "midiin/HeldInputNotes.h"
#include "midiin/MidiEventReader.h"

#include <QFile>

#include <RtMidi.h>
#include <jack/jack.h>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

constexpr char kPortName[] = "input";
constexpr unsigned int kQueueSize = 1024;  // messages RtMidi keeps while our callback runs

// JACK's library writes its complaints (no server, a server gone) to the standard error; the input
// looks once a second, and says in its own words why there is nothing.
void quietJack(const char*) {}

}  // namespace

// A MIDI system (the ALSA sequencer, a JACK server) and the client that lists its sources.
struct MidiInput::System {
  MidiSource::System kind;
  RtMidi::Api api;
  std::unique_ptr<RtMidiIn> lister;  // also the first connection's port
  // JACK: a client of our own without ports, which asks the server whether it is still there (a
  // client outlives its server without a word, listing the ports it last saw).
  jack_client_t* watcher = nullptr;
  bool listerConnected = false;
  QStringList names;                 // the sources at the last look, in RtMidi's order
  QString reason;                    // why it lists nothing, when it cannot answer

  ~System() {
    if (watcher) jack_client_close(watcher);
  }
};

// RtMidi's complaints (a port gone between a look and its opening, a server gone) stay off the
// standard error: the next look finds what changed and the input says it in its own words.
static void quietRtMidi(RtMidiError::Type, const std::string&, void*) {}

// A chosen source and its connection, while it is chosen.
struct MidiInput::Connection {
  MidiSource source;
  MidiInput* input = nullptr;
  System* system = nullptr;
  RtMidiIn* port = nullptr;         // the system's lister, or `ownPort`
  std::unique_ptr<RtMidiIn> ownPort;
  std::atomic<int> serial{0};       // 0 while not connected; a new number for each connection
  MidiEventReader reader;
  HeldInputNotes held;
};

MidiInput::MidiInput(const QString& clientName, QObject* parent) : QObject(parent), clientName_(clientName) {
  jack_set_error_function(quietJack);
  jack_set_info_function(quietJack);
  for (const auto& [kind, api] : {std::pair{MidiSource::System::Alsa, RtMidi::LINUX_ALSA},
                                  std::pair{MidiSource::System::Jack, RtMidi::UNIX_JACK}}) {
    auto system = std::make_unique<System>();
    system->kind = kind;
    system->api = api;
    systems_.push_back(std::move(system));
  }
  connect(&look_, &QTimer::timeout, this, &MidiInput::lookAtSources);
  look_.start(kLookEveryMs);
  lookAtSources();
}

MidiInput::~MidiInput() {
  look_.stop();
  for (auto& connection : connections_) {
    connection->serial = 0;
    if (connection->port) connection->port->closePort();
  }
  connections_.clear();
  systems_.clear();
}

qint64 MidiInput::nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString MidiInput::unavailableReason() const {
  QStringList reasons;
  for (const auto& system : systems_)
    if (!system->reason.isEmpty()) reasons << system->reason;
  return reasons.join(' ');
}

QList<MidiSource> MidiInput::connected() const {
  QList<MidiSource> list;
  for (const auto& connection : connections_)
    if (connection->serial != 0) list << connection->source;
  return list;
}

static bool jackServerAnswers(const QString& clientName) {
  jack_client_t* probe = jack_client_open(clientName.toUtf8().constData(), JackNoStartServer, nullptr);
  if (probe == nullptr) return false;
  jack_client_close(probe);
  return true;
}

// Whether the JACK server still answers a question of the system's watcher, opened after the
// lister so that the lister has the client name itself.
static bool serverAnswers(MidiInput::System& system, const QString& clientName) {
  if (system.watcher == nullptr)
    system.watcher = jack_client_open(clientName.toUtf8().constData(), JackNoStartServer, nullptr);
  if (system.watcher == nullptr) return false;
  char* uuid = jack_get_uuid_for_client_name(system.watcher, jack_get_client_name(system.watcher));
  if (uuid == nullptr) return false;
  jack_free(uuid);
  return true;
}

// Makes the system's lister, when the system is there to be asked; says why not otherwise.
static bool reachSystem(MidiInput::System& system, const QString& clientName) {
  if (system.lister) return true;
  if (system.kind == MidiSource::System::Alsa && !QFile::exists(QStringLiteral("/dev/snd/seq"))) {
    system.reason = QObject::tr("There is no ALSA sequencer on this computer (the device /dev/snd/seq is missing).");
    return false;
  }
  if (system.kind == MidiSource::System::Jack && !jackServerAnswers(clientName)) {
    // RtMidi would complain on the standard error at every look: a quiet try first.
    system.reason = QObject::tr("No JACK server is running.");
    return false;
  }
  try {
    system.lister = std::make_unique<RtMidiIn>(system.api, clientName.toStdString(), kQueueSize);
    system.lister->setErrorCallback(quietRtMidi);
    return true;
  } catch (const RtMidiError& error) {
    system.reason = system.kind == MidiSource::System::Alsa
                        ? QObject::tr("The ALSA sequencer cannot be opened: %1.").arg(QString::fromStdString(error.getMessage()))
                        : QObject::tr("JACK cannot be reached: %1.").arg(QString::fromStdString(error.getMessage()));
    return false;
  }
}

void MidiInput::lookAtSources() {
  QList<MidiSource> found;
  for (auto& system : systems_) {
    system->names.clear();
    if (!reachSystem(*system, clientName_)) continue;
    if (system->kind == MidiSource::System::Jack && !serverAnswers(*system, clientName_)) {
      system->reason = tr("No JACK server is running.");
      continue;
    }
    const unsigned int count = system->lister->getPortCount();
    for (unsigned int i = 0; i < count; ++i)
      system->names << MidiSource::stableName(system->kind, QString::fromStdString(system->lister->getPortName(i)));
    system->reason.clear();
    for (const QString& name : std::as_const(system->names)) found << MidiSource{system->kind, name};
  }
  if (found != sources_) {
    sources_ = found;
    emit sourcesChanged();
  }
  for (auto& connection : connections_)
    if (connection->serial != 0 && !sources_.contains(connection->source)) disconnect(*connection, true);
  for (auto& system : systems_)
    if (system->lister && !system->reason.isEmpty()) forgetClients(*system);
  connectChosen();
}

void MidiInput::forgetClients(System& system) {
  // Clients of a server gone: a server started again is reached with new ones, at the next look.
  for (auto& connection : connections_) {
    if (connection->system != &system || !connection->port) continue;
    connection->port->cancelCallback();
    connection->port = nullptr;
    connection->ownPort.reset();
  }
  system.listerConnected = false;
  system.lister.reset();
  if (system.watcher) jack_client_close(system.watcher);
  system.watcher = nullptr;
}

void MidiInput::setChosen(const QList<MidiSource>& chosen) {
  for (auto it = connections_.begin(); it != connections_.end();) {
    Connection& connection = **it;
    if (chosen.contains(connection.source)) {
      ++it;
      continue;
    }
    if (connection.serial != 0) disconnect(connection, false);
    if (connection.port) connection.port->cancelCallback();  // the lister may serve another source next
    if (connection.port && !connection.ownPort) connection.system->listerConnected = false;
    it = connections_.erase(it);
  }
  chosen_ = chosen;
  for (const MidiSource& source : chosen) {
    const bool known = std::any_of(connections_.begin(), connections_.end(),
                                   [&](const auto& connection) { return connection->source == source; });
    if (known) continue;
    auto connection = std::make_unique<Connection>();
    connection->source = source;
    connection->input = this;
    for (auto& system : systems_)
      if (system->kind == source.system) connection->system = system.get();
    connections_.push_back(std::move(connection));
  }
  connectChosen();
}

void MidiInput::connectChosen() {
  for (auto& connection : connections_) {
    if (connection->serial != 0) continue;
    System& system = *connection->system;
    const int index = int(system.names.indexOf(connection->source.name));
    if (index < 0 || !system.lister) continue;
    if (!connection->port) {
      if (!system.listerConnected) {
        connection->port = system.lister.get();
        system.listerConnected = true;
      } else {
        try {
          connection->ownPort = std::make_unique<RtMidiIn>(system.api, clientName_.toStdString(), kQueueSize);
        } catch (const RtMidiError&) {
          continue;  // tried again at the next look
        }
        connection->ownPort->setErrorCallback(quietRtMidi);
        connection->port = connection->ownPort.get();
      }
      connection->port->setCallback(onMessage, connection.get());
    }
    connection->serial = nextSerial_++;
    try {
      connection->port->openPort(unsigned(index), kPortName);
    } catch (const RtMidiError&) {
      connection->serial = 0;
      continue;
    }
    if (!connection->port->isPortOpen()) {
      connection->serial = 0;
      continue;
    }
    emit sourceConnected(connection->source);
  }
}

void MidiInput::disconnect(Connection& connection, bool lost) {
  connection.serial = 0;  // what is still queued from it is dropped
  connection.port->closePort();
  connection.reader = MidiEventReader();
  const qint64 ms = nowMs();
  for (const MidiEvent& end : connection.held.releaseAll()) emit played(end, ms);
  if (lost) emit sourceLost(connection.source);
}

void MidiInput::onMessage(double, std::vector<unsigned char>* bytes, void* data) {
  // RtMidi's thread: nothing here but a copy of the bytes handed to the input's thread.
  auto* connection = static_cast<Connection*>(data);
  const int serial = connection->serial;
  if (serial == 0 || bytes == nullptr) return;
  const qint64 ms = nowMs();
  MidiInput* input = connection->input;
  QMetaObject::invokeMethod(
      input, [input, serial, message = *bytes, ms] { input->receive(serial, message, ms); }, Qt::QueuedConnection);
}

void MidiInput::receive(int serial, const std::vector<unsigned char>& bytes, qint64 ms) {
  for (auto& connection : connections_) {
    if (connection->serial != serial) continue;
    for (const MidiEvent& event : connection->reader.read(bytes.data(), bytes.size())) {
      connection->held.follow(event);
      emit played(event, ms);
    }
    return;
  }
}
