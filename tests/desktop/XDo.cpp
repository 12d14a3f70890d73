/*
 * Wraps external X tools (xdotool, xwininfo, xprop, import) as blocking child processes. runTool
 * starts one tool, waits up to a bound, and returns its standard output only after a normal exit
 * with code 0, otherwise an empty text. Input and window searches go through xdotool via run;
 * geometry and describe parse xwininfo's text with regular expressions; properties and isMinimised
 * read xprop. Because every failure comes back as empty text, a failed query shows up to callers
 * as window 0, an empty list, an empty rectangle or false.
 */
#include "XDo.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// A tool that hangs (a server that stopped answering) fails the call instead of the whole run.
constexpr int kToolTimeoutMs = 10000;

QString runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
  QProcess tool;
  // Keeps standard error apart so tool warnings never mix into the output that gets parsed; only
  // standard output is read.
  tool.setProcessChannelMode(QProcess::SeparateChannels);
  tool.start(program, arguments);
  bool finished = tool.waitForFinished(kToolTimeoutMs);
  if (!finished) {
    // A tool that ran past the bound is killed and given up to a second to be reaped; the call
    // then counts as failed.
    tool.kill();
    tool.waitForFinished(1000);
  }
  const bool success = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
  if (ok) *ok = success;
  return success ? QString::fromLocal8Bit(tool.readAllStandardOutput()) : QString();
}

QList<XDo::Window> windowIds(const QString& output) {
  QList<XDo::Window> ids;
  // Expects one id per line, e.g. "65011713\n" gives [65011713]; a line that is not an unsigned
  // integer is skipped.
  for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    bool ok = false;
    const XDo::Window id = line.trimmed().toULongLong(&ok);
    if (ok) ids << id;
  }
  return ids;
}

QString point(int v) { return QString::number(v); }

}  // namespace

QString XDo::run(const QStringList& arguments) { return runTool(QStringLiteral("xdotool"), arguments); }

QList<XDo::Window> XDo::windowsOf(qint64 pid, bool onlyVisible) {
  QStringList arguments{QStringLiteral("search")};
  if (onlyVisible) arguments << QStringLiteral("--onlyvisible");
  arguments << QStringLiteral("--pid") << QString::number(pid);
  return windowIds(run(arguments));
}

QList<XDo::Window> XDo::windowsNamed(const QString& title) {
  return windowIds(run({QStringLiteral("search"), QStringLiteral("--name"), title}));
}

QRect XDo::geometry(Window window) {
  // xwininfo, not xdotool: under a window manager's frame, xdotool's position is off by the frame.
  const QString info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
  const auto value = [&info](const char* label) {
    // Matches e.g. "Width: 751" and captures 751; the optional minus sign admits positions of
    // windows partly off screen.
    const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  };
  const int width = value("Width");
  // When xwininfo failed, its text is empty and value returns -1, so the window counts as gone and
  // the rectangle is empty.
  if (width <= 0) return {};
  return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), width, value("Height"));
}

// Empty output from a failed call converts to 0, the "no window" value.
XDo::Window XDo::activeWindow() { return run({QStringLiteral("getactivewindow")}).trimmed().toULongLong(); }

XDo::Window XDo::focusWindow() { return run({QStringLiteral("getwindowfocus")}).trimmed().toULongLong(); }

QString XDo::properties(Window window) {
  return runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_NAME"),
                                           QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_STATE")});
}

bool XDo::isMinimised(Window window) {
  // _NET_WM_STATE_HIDDEN is the window manager's mark of a minimised window; when xprop cannot
  // read the window, the text is empty and the answer is false.
  return properties(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

QString XDo::describe(Window window) {
  const QString info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
  // The title is whatever follows the id on xwininfo's first line; without a match the window is
  // reported as "(gone)".
  const QRegularExpressionMatch name = QRegularExpression(QStringLiteral("xwininfo: Window id: \\S+ (.*)")).match(info);
  const QRegularExpressionMatch state = QRegularExpression(QStringLiteral("Map State: (\\S+)")).match(info);
  const QRect at = geometry(window);
  return QStringLiteral("%1 %2 %3, %4x%5 at %6,%7")
      .arg(window)
      .arg(name.hasMatch() ? name.captured(1) : QStringLiteral("(gone)"),
           state.hasMatch() ? state.captured(1) : QString())
      .arg(at.width())
      .arg(at.height())
      .arg(at.x())
      .arg(at.y());
}

void XDo::moveTo(QPoint screen) { run({QStringLiteral("mousemove"), point(screen.x()), point(screen.y())}); }

void XDo::click(QPoint screen) {
  // Moves and clicks in one xdotool call, so no other input can fall between the move and the
  // press.
  run({QStringLiteral("mousemove"), point(screen.x()), point(screen.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void XDo::wheel(QPoint screen, bool down, int notches) {
  // X buttons 4 and 5 are wheel up and wheel down; --repeat sends `notches` clicks, 5 ms apart.
  run({QStringLiteral("mousemove"), point(screen.x()), point(screen.y()), QStringLiteral("click"),
       QStringLiteral("--repeat"), QString::number(notches), QStringLiteral("--delay"), QStringLiteral("5"),
       down ? QStringLiteral("5") : QStringLiteral("4")});
}

void XDo::key(const QString& keys) { run({QStringLiteral("key"), keys}); }
void XDo::keyDown(const QString& keys) { run({QStringLiteral("keydown"), keys}); }
void XDo::keyUp(const QString& keys) { run({QStringLiteral("keyup"), keys}); }

void XDo::type(const QString& text, int delayMs) {
  // "--" ends the options: an answer such as "-P5" is typed, not read as one.
  run({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), QStringLiteral("--"), text});
}

void XDo::minimise(Window window) { run({QStringLiteral("windowminimize"), QString::number(window)}); }

void XDo::activate(Window window) {
  // Without --sync: a window that never takes the focus (a modal dialogue holds it) would block.
  run({QStringLiteral("windowactivate"), QString::number(window)});
}

bool XDo::saveScreen(const QString& path) {
  bool ok = false;
  // Only the exit status matters here; import's output is dropped.
  runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}, &ok);
  return ok;
}
