#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Where the main window's controls lie, in the coordinates of its content (751 x 680, under the
// menu bar), so that real clicks can aim at them. Some of them are hidden at times (the answer
// row's later columns): a click there lands on the window's backdrop, as a person's would.
struct MainWindowPlace {
  enum Kind { Key, Light, Button, Box, Slider, Popup, List, Switch };
  QString name;
  QRect rect;
  Kind kind;
};

namespace MainWindowPlaces {

constexpr int kContentWidth = 751;
constexpr int kContentHeight = 680;
constexpr int kTestContentHeight = 533;  // Test mode cuts the aids off the bottom

const QList<MainWindowPlace>& all();
// The places of one kind, e.g. every key of the keyboard.
QList<MainWindowPlace> ofKind(MainWindowPlace::Kind kind);
// The place with this name; it must exist.
const MainWindowPlace& named(const QString& name);
// The answer row's pop-ups, in reading order: IntMenu(k) for intervals, NoteMenu(k) for notes.
const MainWindowPlace& intervalPopup(int column);
const MainWindowPlace& notePopup(int column);

}  // namespace MainWindowPlaces
