/*
 * Finds main-window controls by object name through control(), which ends the run via
 * controlNotFound() when the name matches no object, several objects, or an object of another
 * type. The array accessors build names such as "IntBox(3)" from an accessor name and an index and
 * pass them to control() with the matching type, so each returns a non-null pointer or does not
 * return.
 */
#include "MainWindowControls.h"

#include "mainwindow/IntBox.h"
#include "mainwindow/IntMenu.h"
#include "mainwindow/IntSelBox.h"
#include "mainwindow/NoteBox.h"
#include "mainwindow/NoteLight.h"
#include "mainwindow/NoteMenu.h"
#include "mainwindow/Separator1.h"
#include "mainwindow/StaticTextnums.h"
#include "mainwindow/key.h"

#include <QtGlobal>

void controlNotFound(const QObject* window, const QString& name, const char* type, int found) {
  const QString where = window ? QString::fromLatin1(window->metaObject()->className()) : QStringLiteral("no window");
  // A count of one means the only match had the wrong type; any other count means zero or several
  // matches.
  if (found == 1)
    qFatal("the control \"%s\" of %s is not a %s", qPrintable(name), qPrintable(where), type);
  qFatal("%d controls named \"%s\" in %s, expected one %s", found, qPrintable(name), qPrintable(where), type);
}

namespace {
template <typename T>
T* element(const QObject* window, const char* accessor, int i) {
  // Example: element<IntBox>(w, "IntBox", 3) looks up the child named "IntBox(3)".
  return control<T>(window, QStringLiteral("%1(%2)").arg(QLatin1String(accessor)).arg(i));
}
}  // namespace

::IntSelBox* intSelBox(const QObject* window, int i) { return element<::IntSelBox>(window, "IntSelBox", i); }
::IntBox* intBox(const QObject* window, int i) { return element<::IntBox>(window, "IntBox", i); }
::IntMenu* intMenu(const QObject* window, int i) { return element<::IntMenu>(window, "IntMenu", i); }
::NoteLight* noteLight(const QObject* window, int i) { return element<::NoteLight>(window, "NoteLight", i); }
::Separator1* separator1(const QObject* window, int i) { return element<::Separator1>(window, "Separator1", i); }
::NoteMenu* noteMenu(const QObject* window, int i) { return element<::NoteMenu>(window, "NoteMenu", i); }
::NoteBox* noteBox(const QObject* window, int i) { return element<::NoteBox>(window, "NoteBox", i); }
::StaticTextnums* staticTextnums(const QObject* window, int i) {
  return element<::StaticTextnums>(window, "StaticTextnums", i);
}
::key* keyboardKey(const QObject* window, int i) { return element<::key>(window, "key", i); }
