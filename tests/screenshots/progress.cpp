// Saves PNGs of the Progress window: empty, with three checks today, with a long history over the
// last 90 days and over all time, with weeks without practice, read-only, with the keyboard focus
// in a list, and with Focus on my mistakes on; prints the time it takes to open over 100,000 checks:
//   progress_screenshots OUTPUT_DIR   (run under Xvfb or with QT_QPA_PLATFORM=offscreen;
//                                      QT_SCALE_FACTOR=2 for a screen of pixel ratio 2)
#include "SampleHistory.h"
#include "OffscreenScreens.h"
#include "Screenshots.h"
#include "app/Menu.h"
#include "controls/DesignLook.h"
#include "engine/AnswerTally.h"
#include "engine/FocusAim.h"
#include "progress/ProgressWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QDate kToday(2026, 12, 13);

// The `checkOfRow`th check of a four-interval row from middle C, answered with these intervals and note
// pitch classes.
CheckRecord check(int checkOfRow, std::vector<int> row, std::vector<int> intervalAnswers, std::vector<int> noteAnswers,
                  double score, std::optional<int> seconds = std::nullopt) {
  CheckRecord record;
  record.checkOfRow = checkOfRow;
  record.localDay = kToday;
  record.intervals = int(row.size());
  record.rowIntervals = std::move(row);
  record.intervalAnswers = std::move(intervalAnswers);
  record.noteAnswers = std::move(noteAnswers);
  record.score = score;
  record.secondsTo100 = seconds;
  return record;
}

// Three checks of one row made today, as a new user would make them: heard, then mended twice.
ProgressData threeChecksToday() {
  const std::vector<CheckRecord> checks = {
      check(1, {8, -5, 3, 2}, {9, -5, 4, 2}, {0, 9, 3, 6, 8}, 62.5),
      check(2, {8, -5, 3, 2}, {9, -5, 3, 2}, {0, 8, 3, 6, 8}, 87.5),
      check(3, {8, -5, 3, 2}, {8, -5, 3, 2}, {0, 8, 3, 6, 8}, 100, 95),
  };
  ProgressData data;
  DayTotals today{kToday, 0, 0, 0, 0};
  for (const CheckRecord& c : checks) {
    ++today.checks;
    if (c.secondsTo100) {
      ++today.timedChecks;
      today.secondsSum += *c.secondsTo100;
      today.rechecksTo100 += c.checkOfRow - 1;
    }
    if (!c.firstCheck()) continue;
    ++today.firstChecks;
    today.scoreSum += c.score;
    AnswerTally::merge(data.answers, AnswerTally::countAnswers(c));
  }
  data.days.push_back(today);
  return data;
}

// The window made afresh for `data`, prepared, saved and closed.
void shot(const ProgressData& data, const QString& path, const QString& note = {},
          const std::function<void(ProgressWindow*)>& prepare = {}) {
  ProgressWindow* window = ProgressWindow::instance();
  window->setData(data, kToday, note);
  window->bringUp();
  if (prepare) prepare(window);
  Screenshots::save(window, path);
  delete window;
}

// What Focus aims at for a learner who hears +m6 as +M6 one time in two and just missed a +P5.
QStringList focusAim() {
  const std::array<int, 6> sizes = {3, 4, 5, 7, 8, 9};
  ToneRow::Sizes ticked{};
  for (int size : sizes) ticked[std::size_t(size - 1)] = true;
  std::vector<CheckRecord> checks;
  for (int i = 0; i < 60; ++i) {
    const int size = sizes[std::size_t(i) % sizes.size()];
    const int given = (size == 8 && i % 12 < 6) ? 9 : (i == 57 ? 6 : size);
    CheckRecord c = check(1, {size}, {given}, {0, given % 12}, given == size ? 100 : 0);
    c.tickedSizes = ticked;
    checks.push_back(c);
  }
  return FocusAim::lines(FocusedDraw(checks, kToday), ticked);
}

void chooseAllTime(ProgressWindow* w) { w->findChild<QRadioButton*>(QStringLiteral("SpanAllTime"))->click(); }

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryDir screens;
  useLargeOffscreenScreen(screens);  // each window whole, as large screens show it
  QApplication app(argc, argv);
  applyDesignLook();
  Menu::provideToWindows();
  const QString out = Screenshots::outputFolder(argc, argv);

  shot({}, out + "/progress-empty.png");
  shot(threeChecksToday(), out + "/progress-three-checks-today.png");
  const ProgressData year = sampleHistory(kToday, 400, 8);
  shot(year, out + "/progress-long-90-days.png");
  shot(year, out + "/progress-long-all-time.png", {}, chooseAllTime);
  // Seven weeks without practice in the last 90 days, and three months a year ago.
  ProgressData gaps = year;
  const auto inGap = [](QDate day) {
    const qint64 ago = day.daysTo(kToday);
    return (ago > 20 && ago <= 69) || (ago > 250 && ago <= 340);
  };
  std::erase_if(gaps.days, [&](const DayTotals& d) { return inGap(d.day); });
  std::erase_if(gaps.answers, [&](const AnswerCount& a) { return inGap(a.day); });
  shot(gaps, out + "/progress-gaps-90-days.png");
  shot(gaps, out + "/progress-gaps-all-time.png", {}, chooseAllTime);
  ProgressData old = year;
  std::erase_if(old.days, [](const DayTotals& d) { return d.day > kToday.addDays(-120); });
  std::erase_if(old.answers, [](const AnswerCount& a) { return a.day > kToday.addDays(-120); });
  shot(old, out + "/progress-nothing-lately.png");
  shot(year, out + "/progress-read-only.png",
       QStringLiteral("This history was written by a newer version of Vantelo. It is shown as it is; "
                      "new checks are kept for this session only."));
  shot(year, out + "/progress-keyboard-focus.png", {}, [](ProgressWindow* w) {
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) std::fprintf(stderr, "the window did not become active\n");
    auto* list = w->findChild<QTreeWidget*>(QStringLiteral("IntervalConfusions"));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
  });
  shot(year, out + "/progress-focus-on.png", {}, [](ProgressWindow* w) { w->setFocusAim(focusAim()); });

  // About 100,000 rows (twice as many checks with the re-checks) over two and a half years: the time
  // from the data to the window painted.
  const ProgressData huge = sampleHistory(kToday, 900, 160, 7);
  int checks = 0;
  for (const DayTotals& d : huge.days) checks += d.checks;
  for (const char* span : {"last 90 days", "all time"}) {
    QElapsedTimer clock;
    clock.start();
    ProgressWindow* window = ProgressWindow::instance();
    if (QByteArray(span) == "all time") chooseAllTime(window);
    const qint64 made = clock.elapsed();
    window->setData(huge, kToday);
    const qint64 set = clock.elapsed();
    window->bringUp();
    const QImage painted = window->grab().toImage();
    std::printf("%d checks on %zu days, %zu answer counts, %s: made %lld ms, data set %lld ms, shown and painted %lld ms\n",
                checks, huge.days.size(), huge.answers.size(), span, static_cast<long long>(made),
                static_cast<long long>(set - made), static_cast<long long>(clock.elapsed() - set));
    Screenshots::save(painted, out + QStringLiteral("/progress-100000-%1.png").arg(QString::fromLatin1(span).replace(' ', '-')));
    delete window;
  }
  return 0;
}
