#pragma once

#include <QProcess>

// A JACK server of the test's own, on the dummy driver (no sound card), under a name of this run
// alone, so that no other server (a user's, another test's) answers. Clients opened by name reach it
// through JACK_DEFAULT_SERVER, which prepare() sets.
class JackDummyServer {
 public:
  ~JackDummyServer() { stop(); }

  // Whether jackd is installed (package jackd2).
  static bool installed();
  // Points every JACK client of the process at this run's server; call before any client opens.
  static void prepare();

  // Starts the server and waits (bounded) until a client can open on it.
  bool start();
  void stop();
  bool running() const { return server_.state() == QProcess::Running; }

  // Whether `port` (a sender's "Client:port") is connected to a port of Vantelo's, as another
  // program sees it.
  static bool connectedToVantelo(const char* port);

 private:
  QProcess server_;
};
