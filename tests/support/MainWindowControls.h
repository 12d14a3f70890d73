#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

class IntBox;
class IntMenu;
class IntSelBox;
class NoteBox;
class NoteLight;
class NoteMenu;
class Separator1;
class StaticTextnums;
class key;

// The main window's controls, found the way Qt finds children: by object name, which is the window's
// member name ("ButtonPlay", "SliderTempo", "TRowTimer", "content") or, in a control array, the
// accessor's call ("IntBox(3)", "key(40)"). A name that is not there, is there twice, or names an
// object of another type ends the run with that name: a renamed control cannot let a test pass
// without looking at it.

[[noreturn]] void controlNotFound(const QObject* window, const QString& name, const char* type, int found);

// The one child of window named name, of type T; never null.
template <typename T = QWidget>
T* control(const QObject* window, const QString& name) {
  const QList<QObject*> found = window ? window->findChildren<QObject*>(name) : QList<QObject*>();
  T* typed = found.size() == 1 ? dynamic_cast<T*>(found.front()) : nullptr;
  if (!typed) controlNotFound(window, name, T::staticMetaObject.className(), int(found.size()));
  return typed;
}

// Element i of the control arrays.
::IntSelBox* intSelBox(const QObject* window, int i);
::IntBox* intBox(const QObject* window, int i);
::IntMenu* intMenu(const QObject* window, int i);
::NoteLight* noteLight(const QObject* window, int i);
::Separator1* separator1(const QObject* window, int i);
::NoteMenu* noteMenu(const QObject* window, int i);
::NoteBox* noteBox(const QObject* window, int i);
::StaticTextnums* staticTextnums(const QObject* window, int i);
::key* keyboardKey(const QObject* window, int i);
