#pragma once

#include "history/ProgressStore.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class FocusLink;
class QTimer;
class QWidget;
class Window1;

// The learner's history in the running application: the one store, the checks of the main window
// going into it, and the commands of the Progress menu, which work the same from every window.
class ProgressLink : public QObject {
  Q_OBJECT
 public:
  // How long after the main window appears the store is opened: reading the file must not hold up
  // the window's first paint.
  static constexpr int kOpenDelayMs = 250;
  // How often an open Progress window looks whether another copy changed the file or the day turned.
  static constexpr int kWatchMs = 1000;
  // How often checks kept back (the file busy, the disk full) are tried again while there are any.
  static constexpr int kRetryMs = 3000;

  // The link, made on first use and kept until the application goes.
  static ProgressLink& instance();

  // Opens the store at `path`, in place of the one open; the checks recorded before any store was
  // open go into it.
  void open(const QString& path = ProgressStore::defaultPath());
  // Closes the store (the file is let go before the application object goes).
  void close();
  bool isOpen() const { return bool(store_); }
  // The store, opened at the default path if none is open yet.
  ProgressStore& store();

  // Keeps every check in Test mode that the main window records.
  void connect(Window1* main);
  void record(const CheckRecord& check);

  // Focus on my mistakes, fed with this history and each check recorded.
  FocusLink& focus() { return *focus_; }

  // The Progress menu's commands.
  void showProgress();
  void exportHistory();
  void forgetHistory();

  // Asks for the file to export to, starting from `suggested`; empty when the user cancels. A save
  // dialog unless replaced.
  std::function<QString(QWidget* parent, const QString& suggested)> askExportPath;

  // Before the application quits: tries the checks kept back once more; true when none is left.
  bool savedBeforeQuit();
  // Then, when some are still not saved, says so and offers to export them elsewhere, as often as
  // the user asks to.
  void settleBeforeQuit();

  // Ended from outside (a logout, a shutdown), with no one to ask: the checks the file still cannot
  // take are written to a CSV file of their own, beside the history or else where an export goes,
  // and the next start tells where. Returns that file; empty when none was needed or none could be
  // written.
  QString writeAsideBeforeEnd();
  // Once, at the start after such an end: where those checks went.
  void tellOfChecksWrittenAside();

  enum class QuitChoice { Export, QuitWithoutSaving };
  // Asks what to do with checks not saved at quit (`text` says how many and why, `details` what
  // the last try to export them met); a message box unless replaced.
  std::function<QuitChoice(QWidget* parent, const QString& text, const QString& details)> askAtQuit;

  // The local time, which says what "today" is; replaced in tests.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

  // "vantelo-history-<day>.csv" in the user's documents folder.
  static QString suggestedExportPath(const QDate& today);
  // The user's documents folder, or the home folder where there is none.
  static QString exportFolder();
  // Why the history cannot grow, for the Progress window; empty while checks are kept.
  QString readOnlyNote();

 private:
  explicit ProgressLink(QObject* parent);
  // The open Progress window shows the store's history as it is now.
  void refreshWindow();
  // The open Progress window counts in `check`, just kept; it reads the history again only when
  // what it shows may be out of date otherwise (another copy's changes, a new day).
  void showCheck(const CheckRecord& check);
  // While the Progress window is open: refreshes it when another copy of Vantelo changed the file
  // (its checks, its Forget) or a new day began. Reads the history only then.
  void watchWindow();
  // Tries the kept-back checks again in a while, while there are any.
  void retryLater();
  static QWidget* dialogParent();

  std::unique_ptr<ProgressStore> store_;
  std::vector<CheckRecord> early_;  // recorded before a store was open
  QTimer watch_;
  QDate shownDay_;  // "today" as the Progress window shows it
  QTimer* retry_;
  FocusLink* focus_;
};
