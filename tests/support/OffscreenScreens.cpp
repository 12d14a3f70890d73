#include "OffscreenScreens.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

bool useOffscreenScreens(const QTemporaryDir& dir, const QByteArray& screens) {
  QFile config(dir.filePath(QStringLiteral("screens.json")));
  if (!config.open(QIODevice::WriteOnly)) return false;
  config.write(R"({ "windowFrameMargins": true, "screens": )" + screens + " }");
  config.close();
  return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

bool useOffscreenScreenFromEnvironment(const QTemporaryDir& dir) {
  const QByteArray size = qEnvironmentVariableIsSet("VANTELO_TEST_SCREEN") ? qgetenv("VANTELO_TEST_SCREEN") : "1366x768";
  const QList<QByteArray> sides = size.split('x');
  if (sides.size() != 2) return false;
  return useOffscreenScreens(dir, R"([ { "name": "screen", "x": 0, "y": 0, "width": )" + sides[0] + R"(, "height": )" +
                                      sides[1] + R"(, "logicalDpi": 96, "logicalBaseDpi": 96 } ])");
}

void useLargeOffscreenScreen(const QTemporaryDir& dir) {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
  useOffscreenScreens(dir, R"([ { "name": "large", "x": 0, "y": 0, "width": 2560, "height": 1600,
                                  "logicalDpi": 96, "logicalBaseDpi": 96 } ])");
}
