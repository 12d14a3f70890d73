#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// Real input and window queries on the X desktop named by DISPLAY, through xdotool (its input goes
// through the XTest extension, as a person's does) and xprop. Each call waits for the tool to end.
class XDo {
 public:
  using Window = qulonglong;

  // Runs xdotool with these arguments; its standard output, or an empty text when it failed.
  static QString run(const QStringList& arguments);

  // The window ids of the visible (mapped) windows of process `pid`, or of every window of it.
  static QList<Window> windowsOf(qint64 pid, bool onlyVisible);
  // The windows whose title matches the regular expression `title`, visible or not.
  static QList<Window> windowsNamed(const QString& title);
  // The window's content in screen coordinates; empty when the window is gone.
  static QRect geometry(Window window);
  // The window's title and state as xprop reads them; empty when xprop cannot read the window.
  static QString properties(Window window);
  static bool isMinimised(Window window);
  // The window the window manager has made active, and the one with the keyboard focus; 0 for none.
  static Window activeWindow();
  static Window focusWindow();
  // One line on the window for a report: its title, whether it is mapped, where it lies.
  static QString describe(Window window);

  static void moveTo(QPoint screen);
  static void press() { run({QStringLiteral("mousedown"), QStringLiteral("1")}); }
  static void release() { run({QStringLiteral("mouseup"), QStringLiteral("1")}); }
  static void click(QPoint screen);
  static void wheel(QPoint screen, bool down, int notches);
  // Keys by X keysym names, chords joined by "+": "Return", "alt+h", "ctrl+q".
  static void key(const QString& keys);
  static void keyDown(const QString& keys);
  static void keyUp(const QString& keys);
  // Types the text a character at a time, `delayMs` between characters.
  static void type(const QString& text, int delayMs);
  static void minimise(Window window);
  // Raises the window, restoring it when minimised, and gives it the focus.
  static void activate(Window window);

  // A picture of the whole screen, for the report of a failure (through ImageMagick's import, when
  // installed); false when it could not be taken.
  static bool saveScreen(const QString& path);
};
