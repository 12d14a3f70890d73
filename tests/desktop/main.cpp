// A random user on a real X desktop: drives the built application with real input for a number
// of actions, from a seed, and checks it from outside after every episode. Run it on a desktop
// made by tests/desktop/on-desktop.sh (Xvfb, openbox, a private PulseAudio server):
//   desktop_random_user --app build-tests/vantelo --seed 7 --actions 400 --budget 120 --artifacts DIR
// Prints the run's reach; a failure prints the seed and the last actions, and exits with 1.
#include "AppUnderTest.h"
#include "DesktopRandomUser.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption app(QStringLiteral("app"), QStringLiteral("The application to drive."), QStringLiteral("path"));
  const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The seed of the actions."), QStringLiteral("n"),
                                QStringLiteral("1"));
  const QCommandLineOption actions(QStringLiteral("actions"), QStringLiteral("How many actions."), QStringLiteral("n"),
                                   QStringLiteral("400"));
  const QCommandLineOption budget(QStringLiteral("budget"), QStringLiteral("No episode starts after so many seconds."),
                                  QStringLiteral("s"), QStringLiteral("120"));
  const QCommandLineOption monitor(QStringLiteral("monitor"), QStringLiteral("The sink's monitor source to listen at."),
                                   QStringLiteral("source"), QStringLiteral("bench.monitor"));
  const QCommandLineOption artifacts(QStringLiteral("artifacts"),
                                     QStringLiteral("Where the action log and the screen of a failure go."),
                                     QStringLiteral("dir"), QDir::tempPath());
  parser.addOptions({app, seed, actions, budget, monitor, artifacts});
  parser.process(application);
  if (!parser.isSet(app)) {
    std::fprintf(stderr, "--app is needed\n");
    return 2;
  }

  DesktopRandomUser::Options options;
  options.seed = parser.value(seed).toUInt();
  options.actions = parser.value(actions).toInt();
  options.budgetMs = parser.value(budget).toLongLong() * 1000;
  options.monitor = parser.value(monitor);
  options.artifacts = parser.value(artifacts);
  AppUnderTest vantelo(parser.value(app),
                       QStringLiteral("%1/seed-%2-application.log").arg(options.artifacts).arg(options.seed));
  DesktopRandomUser user(options, vantelo);
  const QString failed = user.run();
  vantelo.stop();
  std::printf("%s\n", qPrintable(user.reach()));
  if (failed.isEmpty()) return 0;
  std::printf("FAILED: %s\n", qPrintable(failed));
  return 1;
}
