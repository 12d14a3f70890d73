/*
 * Runs a private jackd on the dummy driver and checks it with short-lived JACK clients. prepare()
 * puts a server name built from the process id into the environment, which start() reads back, so
 * prepare() must come first. start() launches jackd and polls until a probe client can open,
 * stop() terminates and then kills, and connectedToVantelo() opens an observer client to read one
 * port's links.
 */
#include "JackDummyServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <jack/jack.h>

bool JackDummyServer::installed() { return !QStandardPaths::findExecutable(QStringLiteral("jackd")).isEmpty(); }

void JackDummyServer::prepare() {
  qputenv("JACK_DEFAULT_SERVER", QByteArray("vantelo-test-") + QByteArray::number(QCoreApplication::applicationPid()));
  qputenv("JACK_NO_AUDIO_RESERVATION", "1");
}

void JackDummyServer::stop() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  // Five seconds for a clean exit before the process is killed.
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished(5000);
  }
}

bool JackDummyServer::start() {
  const QString name = QString::fromLocal8Bit(qgetenv("JACK_DEFAULT_SERVER"));
  server_.setProcessChannelMode(QProcess::MergedChannels);
  // A client timeout that a machine busy with other work keeps to.
  server_.start(QStringLiteral("jackd"), {"--no-realtime", "-t", "5000", "-n", name, "-d", "dummy", "-r", "48000", "-p", "256"});
  if (!server_.waitForStarted(5000)) return false;
  QElapsedTimer waited;
  waited.start();
  // Polls every 100 ms for up to 10 s, and gives up at once when jackd has exited.
  while (waited.elapsed() < 10000 && server_.state() == QProcess::Running) {
    // JackNoStartServer keeps the probe from launching a server of its own when none answers yet.
    if (jack_client_t* client = jack_client_open("Probe", JackNoStartServer, nullptr)) {
      jack_client_close(client);
      return true;
    }
    QThread::msleep(100);
  }
  qWarning().noquote() << "jackd did not start:" << server_.readAll();
  return false;
}

bool JackDummyServer::connectedToVantelo(const char* port) {
  jack_client_t* client = jack_client_open("Observer", JackNoStartServer, nullptr);
  if (client == nullptr) return false;
  bool connected = false;
  if (jack_port_t* found = jack_port_by_name(client, port)) {
    if (const char** links = jack_port_get_all_connections(client, found)) {
      // Only the first connection is looked at; a missing port or no connections leave the answer
      // false.
      connected = QByteArray(links[0]).startsWith("Vantelo");
      jack_free(links);
    }
  }
  jack_client_close(client);
  return connected;
}
