/*
 * Builds one fixed table of named rectangles for the main window's controls, in content
 * coordinates, and answers lookups on it by kind or by name. makePlaces fills the table group by
 * group, and all() keeps it in a function-local static built on the first call, so every lookup
 * reads that same list. ofKind returns copies of the matching entries, while named returns a
 * reference into the table. The pop-up helpers build an indexed name and go through named, which
 * ends the run when nothing matches.
 */
#include "MainWindowPlaces.h"

#include "engine/KeyboardGeometry.h"

namespace {

QList<MainWindowPlace> makePlaces() {
  using P = MainWindowPlace;
  QList<P> places;
  const auto add = [&places](const QString& name, QRect rect, P::Kind kind) { places.append({name, rect, kind}); };
  // Gives names such as "IntSelBox(3)"; intervalPopup and notePopup rebuild exactly this form to
  // find an entry again.
  const auto indexed = [](const char* name, int k) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k); };

  // Interval selection: even sizes on the lower row, odd on the upper; P4, tt, P5 and P8 narrower.
  for (int k = 0; k < 12; ++k) {
    // Widths: k = 4, 6 and 11 get 34, k = 5 gets 36, and every other k gets 38.
    const int width = (k == 4 || k == 6 || k == 11) ? 34 : k == 5 ? 36 : 38;
    // Even k lies on the lower row at x = 67 + 26k, so k = 4 gives (171, 43). Odd k lies on the
    // upper row at x = 96 + 26(k - 1), so k = 3 gives (148, 24).
    const QRect rect = k % 2 == 0 ? QRect(67 + 26 * k, 43, width, 14) : QRect(96 + 26 * (k - 1), 24, width, 14);
    add(indexed("IntSelBox", k), rect, P::Box);
  }
  add(QStringLiteral("ButtonAll"), {401, 24, 36, 16}, P::Box);
  add(QStringLiteral("ButtonNone"), {401, 42, 50, 16}, P::Box);

  // Row settings and playback.
  add(QStringLiteral("ButtonNew"), {63, 113, 60, 20}, P::Button);
  add(QStringLiteral("ButtonPlay"), {63, 166, 60, 20}, P::Button);
  add(QStringLiteral("ButtonStop"), {63, 198, 60, 20}, P::Button);
  add(QStringLiteral("SliderInt"), {205, 75, 185, 17}, P::Slider);
  add(QStringLiteral("SliderRange"), {205, 111, 185, 16}, P::Slider);
  add(QStringLiteral("SliderTempo"), {205, 160, 183, 16}, P::Slider);
  add(QStringLiteral("SliderRepeat"), {205, 196, 185, 17}, P::Slider);
  add(QStringLiteral("BoxIntStartC"), {428, 104, 20, 20}, P::Box);
  add(QStringLiteral("ShFlButton1"), {423, 68, 29, 19}, P::Switch);

  // Score panel and mode.
  add(QStringLiteral("RadioPractice"), {551, 159, 19, 19}, P::Box);
  add(QStringLiteral("RadioTest"), {551, 178, 19, 19}, P::Box);
  add(QStringLiteral("ButtonCheck"), {639, 177, 60, 20}, P::Button);
  add(QStringLiteral("PushStats"), {488, 153, 50, 51}, P::Button);

  // The answer row.
  for (int k = 0; k < 10; ++k) add(indexed("IntBox", k), {73 + 65 * k, 277, 20, 20}, P::Box);
  for (int k = 0; k < 10; ++k) add(indexed("IntMenu", k), {51 + 65 * k, 298, 60, 20}, P::Popup);
  // NoteLight and NoteMenu have eleven columns (0 to 10), while IntBox and IntMenu have ten.
  for (int k = 0; k < 11; ++k) add(indexed("NoteLight", k), {41 + 65 * k, 321, 17, 20}, P::Light);
  for (int k = 0; k < 11; ++k) add(indexed("NoteMenu", k), {29 + 65 * k, 351, 48, 20}, P::Popup);
  // NoteBox starts at column 1, so there is no NoteBox(0), and asking named for it ends the run.
  for (int k = 1; k < 11; ++k) add(indexed("NoteBox", k), {41 + 65 * k, 371, 20, 20}, P::Box);

  // The keyboard: a black key whole, a white key below the black keys, where it is only itself.
  for (int i = 0; i < KeyboardGeometry::kKeyCount; ++i) {
    QRect rect = KeyboardGeometry::keyRect(i);
    // Only the strip below the black keys belongs to a white key alone, so its rectangle starts at
    // 465 and a click there never lands on a neighbouring black key.
    if (!KeyboardGeometry::isBlackKey(i)) rect.setTop(465);
    // Shrinks each key by 1 pixel on every side, so a 20-pixel-wide key becomes 18 and the aim
    // stays off the border shared with the next key.
    add(indexed("key", i), rect.adjusted(1, 1, -1, -1), P::Key);
  }

  // Aids, tips and sound.
  add(QStringLiteral("BoxCheat"), {418, 551, 59, 21}, P::Box);
  add(QStringLiteral("BoxShow"), {95, 604, 91, 19}, P::Box);
  add(QStringLiteral("RadioActualPitch"), {204, 596, 89, 21}, P::Box);
  add(QStringLiteral("RadioStartOnC"), {204, 614, 86, 21}, P::Box);
  add(QStringLiteral("BoxMouse"), {340, 607, 18, 19}, P::Box);
  add(QStringLiteral("AutoButton1"), {423, 597, 32, 32}, P::Button);
  add(QStringLiteral("ListBox1"), {539, 538, 170, 106}, P::List);
  return places;
}

}  // namespace

namespace MainWindowPlaces {

const QList<MainWindowPlace>& all() {
  // Built once, on the first call; C++ makes that first initialisation thread-safe.
  static const QList<MainWindowPlace> places = makePlaces();
  return places;
}

QList<MainWindowPlace> ofKind(MainWindowPlace::Kind kind) {
  QList<MainWindowPlace> found;
  for (const MainWindowPlace& place : all())
    if (place.kind == kind) found << place;
  return found;
}

const MainWindowPlace& named(const QString& name) {
  for (const MainWindowPlace& place : all())
    if (place.name == name) return place;
  // qFatal does not return, so no place is ever missing from the reply.
  qFatal("no place named %s", qPrintable(name));
}

// intervalPopup(2) looks up "IntMenu(2)". A column outside 0 to 9 is fatal, and for notePopup a
// column outside 0 to 10 is fatal.
const MainWindowPlace& intervalPopup(int column) { return named(QStringLiteral("IntMenu(%1)").arg(column)); }
const MainWindowPlace& notePopup(int column) { return named(QStringLiteral("NoteMenu(%1)").arg(column)); }

}  // namespace MainWindowPlaces
