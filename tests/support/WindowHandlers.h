#pragma once

#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

// Runs one of a window's handlers by name ("TRowTimer_Action"), as its panels and timers do: the
// handlers are the window's private slots, which the meta-object knows by name. A name that is not
// there ends the run with that name, so a renamed handler cannot let a test pass without running.
namespace WindowHandlers {

inline void check(bool found, const char* handler) {
  if (!found) qFatal("the window has no handler %s with these arguments", handler);
}

inline void run(QObject* window, const char* handler) {
  check(QMetaObject::invokeMethod(window, handler, Qt::DirectConnection), handler);
}

inline void run(QObject* window, const char* handler, int index) {
  check(QMetaObject::invokeMethod(window, handler, Qt::DirectConnection, Q_ARG(int, index)), handler);
}

// A press's handler with the control's index and the point of the press.
inline void run(QObject* window, const char* handler, int index, int x, int y) {
  check(QMetaObject::invokeMethod(window, handler, Qt::DirectConnection, Q_ARG(int, index), Q_ARG(int, x), Q_ARG(int, y)),
        handler);
}

inline int number(QObject* window, const char* handler) {
  int value = 0;
  check(QMetaObject::invokeMethod(window, handler, Qt::DirectConnection, Q_RETURN_ARG(int, value)), handler);
  return value;
}

inline int number(QObject* window, const char* handler, int argument) {
  int value = 0;
  check(QMetaObject::invokeMethod(window, handler, Qt::DirectConnection, Q_RETURN_ARG(int, value), Q_ARG(int, argument)),
        handler);
  return value;
}

}  // namespace WindowHandlers
