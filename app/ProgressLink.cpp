/*
 * Holds the one history store and routes every check the main window records into it, feeding
 * FocusLink and keeping an open Progress window current. Until a store is open, checks collect in
 * early_; open moves them into the store, and store() opens the default path on demand, so the
 * commands work before any explicit open. Checks the file could not take are retried by a
 * single-shot timer that retryLater restarts only while the store is writable and still has
 * pending checks; a second timer, started by showProgress, polls the Progress window for another
 * copy's changes or a new day. At quit, aboutToQuit closes the store, while settleBeforeQuit and
 * writeAsideBeforeEnd deal with checks still unsaved, asking the user or writing them to a file of
 * their own.
 */
#include "app/ProgressLink.h"

#include "app/FocusLink.h"

#include "mainwindow/Window1.h"
#include "platform/UserNotices.h"
#include "progress/ProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

ProgressLink& ProgressLink::instance() {
  // A QPointer goes null if the link is deleted, so a later call makes a new one.
  static QPointer<ProgressLink> link;
  if (!link) link = new ProgressLink(QCoreApplication::instance());
  return *link;
}

ProgressLink::ProgressLink(QObject* parent) : QObject(parent), retry_(new QTimer(this)), focus_(new FocusLink(this)) {
  // Until the store opens, the checks recorded so far; the store's own once it is open.
  focus_->readHistory = [this](const QDate& today) {
    if (store_) return store_->recentFirstChecks(today);
    // Only first checks are passed on, matching what the store's recentFirstChecks is asked for.
    std::vector<CheckRecord> first;
    for (const CheckRecord& check : early_)
      if (check.firstCheck()) first.push_back(check);
    return first;
  };
  // Goes through clock, so a test that replaces clock also moves FocusLink's today.
  focus_->today = [this] { return clock().date(); };
  QObject::connect(focus_, &FocusLink::aimChanged, this, [this] {
    if (ProgressWindow* window = ProgressWindow::existing()) window->setFocusAim(focus_->aimLines());
  });
  // Single-shot: after each write attempt retryLater decides whether to start it again, so it
  // stops once nothing is pending or the store stops being writable.
  retry_->setSingleShot(true);
  retry_->setInterval(kRetryMs);
  QObject::connect(retry_, &QTimer::timeout, this, [this] {
    if (!store_) return;
    store_->writePending();
    retryLater();
  });
  askExportPath = [](QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export History as CSV"), suggested,
                                        QStringLiteral("CSV files (*.csv)"));
  };
  askAtQuit = [](QWidget* parent, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantelo"), text, QMessageBox::NoButton, parent);
    box.setInformativeText(details);
    QPushButton* exportButton = box.addButton(QStringLiteral("Export…"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Quit without saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(exportButton);
    box.exec();
    // Any other outcome, closing the box included, counts as quitting without saving.
    return box.clickedButton() == exportButton ? QuitChoice::Export : QuitChoice::QuitWithoutSaving;
  };
  // The store is let go when the event loop ends, before the application object goes.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, &ProgressLink::close);
  // Only set up here; showProgress starts it, and watchWindow stops it once the window is gone.
  watch_.setInterval(kWatchMs);
  QObject::connect(&watch_, &QTimer::timeout, this, &ProgressLink::watchWindow);
}

void ProgressLink::open(const QString& path) {
  store_.reset();  // one connection to the file at a time
  store_ = std::make_unique<ProgressStore>(path);
  for (const CheckRecord& check : early_) store_->add(check);
  early_.clear();
  // FocusLink reads its history again, now from the store, which holds the early checks too.
  focus_->historyChanged();
  // Checked at every open, so a notice left by a previous run is shown once a store opens.
  tellOfChecksWrittenAside();
  // Early checks the new store could not write start the retry timer.
  retryLater();
  refreshWindow();
}

void ProgressLink::close() {
  // The timer stops first, so no retry runs against a store that is gone; a later store() call
  // opens a fresh one.
  retry_->stop();
  store_.reset();
}

void ProgressLink::retryLater() {
  // Only a writable store can take them; the timer stops once none are left.
  if (store_ && store_->state() == ProgressStore::State::Writable && store_->pendingCount() > 0) {
    // A running timer is left alone, so repeated checks do not keep postponing the retry.
    if (!retry_->isActive()) retry_->start();
  } else {
    retry_->stop();
  }
}

ProgressStore& ProgressLink::store() {
  if (!store_) open();
  return *store_;
}

void ProgressLink::connect(Window1* main) {
  QObject::connect(main, &Window1::checkRecorded, this, &ProgressLink::record);
  // New draws through Focus on my mistakes while it is on.
  main->setRowDrawer([this](ToneRow& row, const ToneRow::Sizes& ticked, int intervals, int range, bool startOnC) {
    return focus().drawRow(row, ticked, intervals, range, startOnC);
  });
}

void ProgressLink::record(const CheckRecord& check) {
  // Before a store opens the check is only remembered; the Progress window is not updated, since
  // showCheck reads store_ and needs it open.
  if (!store_) {
    early_.push_back(check);
    focus_->addCheck(check);
    return;
  }
  store_->add(check);
  focus_->addCheck(check);
  retryLater();
  // Only reached with store_ set, which showCheck requires.
  showCheck(check);
}

void ProgressLink::showCheck(const CheckRecord& check) {
  ProgressWindow* window = ProgressWindow::existing();
  if (!window) return;
  // The store's own commits leave changedElsewhere() false; a check kept back is counted all the same,
  // as read() counts it.
  if (store_->changedElsewhere() || clock().date() != shownDay_) return refreshWindow();
  window->addCheck(check);
}

QString ProgressLink::readOnlyNote() {
  const ProgressStore& history = store();
  // triesAgain decides whether the note promises a later save or says the checks last only until
  // quit.
  const QString kept = history.triesAgain()
      ? QStringLiteral("New checks are kept in memory and saved as soon as the file can be written again; Vantelo tries "
                       "it at each check.")
      : QStringLiteral("New checks are kept only until you quit.");
  // Calls store() above, so asking for the note can open the store.
  switch (history.state()) {
    case ProgressStore::State::Writable: return {};
    case ProgressStore::State::ReadOnly:
      return QStringLiteral("This history is shown but not changed: %1. %2")
          .arg(history.problem().isEmpty() ? QStringLiteral("it was written by a newer version of Vantelo") : history.problem(), kept);
    case ProgressStore::State::Unavailable:
      return QStringLiteral("Progress cannot be saved: %1. %2 Export them from the Progress menu to keep them.")
          .arg(history.problem().isEmpty() ? QStringLiteral("the file cannot be used") : history.problem(), kept);
  }
  // Reached only for a state value outside the enum.
  return {};
}

void ProgressLink::refreshWindow() {
  ProgressWindow* window = ProgressWindow::existing();
  if (!window) return;
  // The day read is remembered, so showCheck and watchWindow can tell when it has turned.
  shownDay_ = clock().date();
  window->setData(store().read(), shownDay_, readOnlyNote());
  window->setFocusAim(focus_->aimLines());
}

void ProgressLink::showProgress() {
  // instance() makes the window when there is none; it must come before refreshWindow, which does
  // nothing unless existing() finds one.
  ProgressWindow* window = ProgressWindow::instance();
  refreshWindow();
  window->bringUp();
  // Starting an already running timer just restarts it.
  watch_.start();
}

void ProgressLink::watchWindow() {
  // Polling ends once the window is gone.
  if (!ProgressWindow::existing()) return watch_.stop();
  if (!store_) return;  // closed: nothing to look at, and none to open here
  // The day is looked at each time rather than timed to midnight: a timer's clock stands still
  // while the computer sleeps.
  if (store_->changedElsewhere() || clock().date() != shownDay_) refreshWindow();
}

QString ProgressLink::exportFolder() {
  // Without one, a save dialog would open anywhere.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The day is written as yyyy-MM-dd between the fixed prefix and ".csv".
QString ProgressLink::suggestedExportPath(const QDate& today) {
  return exportFolder() + QStringLiteral("/vantelo-history-") + today.toString(Qt::ISODate) + QStringLiteral(".csv");
}

void ProgressLink::exportHistory() {
  QWidget* parent = dialogParent();
  const QString file = askExportPath(parent, suggestedExportPath(clock().date()));
  // An empty path means the dialog was cancelled.
  if (file.isEmpty()) return;  // cancelled
  QString error;
  if (store().exportCsv(file, &error)) return;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantelo"),
                  QStringLiteral("The history could not be exported to %1.").arg(file), QMessageBox::Ok, parent);
  // Without an error text from the store, the box suggests another folder.
  box.setInformativeText(error.isEmpty() ? QStringLiteral("Choose another folder and try again.") : error);
  box.exec();
}

void ProgressLink::forgetHistory() {
  QWidget* parent = dialogParent();
  QMessageBox ask(QMessageBox::Warning, QStringLiteral("Forget History"), QStringLiteral("Forget your whole history?"),
                  QMessageBox::NoButton, parent);
  ask.setInformativeText(QStringLiteral("Every check kept since you began, with its score, its time and your "
                                        "answers, will be deleted from this computer. This cannot be undone."));
  QPushButton* forget = ask.addButton(QStringLiteral("Forget History"), QMessageBox::DestructiveRole);
  QPushButton* cancel = ask.addButton(QMessageBox::Cancel);
  // Cancel is both the default and the escape button, so Enter, Esc or closing the box never
  // deletes anything.
  ask.setDefaultButton(cancel);
  ask.setEscapeButton(cancel);
  ask.exec();
  if (ask.clickedButton() != forget) return;

  QString error;
  if (!store().forget(&error)) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantelo"), QStringLiteral("The history could not be deleted."),
                    QMessageBox::Ok, parent);
    box.setInformativeText(error);
    box.exec();
  } else {
    // Only after a successful delete does FocusLink drop its practice and read the now-empty
    // history.
    focus_->forgetPractice();
    focus_->historyChanged();
  }
  // Refreshed whether or not the delete worked, so the window shows what the store really holds.
  refreshWindow();
}

bool ProgressLink::savedBeforeQuit() {
  // Nothing recorded and no store open: returns true without opening the file.
  if (!store_ && early_.empty()) return true;
  // store() opens the store if needed, which moves early_ into it before the write.
  return store().writePending();  // the store opened now if the checks came before it was
}

void ProgressLink::settleBeforeQuit() {
  if (savedBeforeQuit()) return;
  ProgressStore& history = store();
  QWidget* parent = dialogParent();
  QString details = QStringLiteral("If you quit now, they are lost. Export the history to a file elsewhere (another "
                                   "disk, say) to keep them.");
  // The loop ends when the user chooses to quit, or when an export succeeds; a cancelled export
  // dialog asks again, and a failed export puts its error into the next box's details.
  while (history.pendingCount() > 0) {
    const int count = history.pendingCount();
    const QString text = QStringLiteral("%1 of this run could not be saved in %2: %3.")
                             .arg(count == 1 ? QStringLiteral("1 check") : QStringLiteral("%1 checks").arg(count),
                                  QDir::toNativeSeparators(history.path()),
                                  history.problem().isEmpty() ? QStringLiteral("the file cannot be written") : history.problem());
    if (askAtQuit(parent, text, details) != QuitChoice::Export) return;
    const QString file = askExportPath(parent, suggestedExportPath(clock().date()));
    if (file.isEmpty()) continue;  // cancelled: asked again
    QString error;
    if (history.exportCsv(file, &error)) return;
    details = QStringLiteral("The export to %1 failed. %2").arg(QDir::toNativeSeparators(file), error);
  }
}

namespace {
const QString kWrittenAsideKey = QStringLiteral("history/checksWrittenAside");
const QString kWrittenAsideCountKey = QStringLiteral("history/checksWrittenAsideCount");
}  // namespace

QString ProgressLink::writeAsideBeforeEnd() {
  if (savedBeforeQuit()) return {};
  const ProgressStore& history = store();
  const int count = history.pendingCount();
  // The name carries the time to the second, so ends on different days or minutes do not overwrite
  // each other's files.
  const QString name = QStringLiteral("vantelo-unsaved-checks-") + clock().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
                       QStringLiteral(".csv");
  // Folders are tried in order: beside the history file, the export folder, then the temp folder;
  // the first that takes the file wins.
  for (const QString& folder : {QFileInfo(history.path()).path(), exportFolder(), QDir::tempPath()}) {
    const QString file = QDir(folder).filePath(name);
    // Only the kept-back checks are written, and no error text is wanted since there is no one to
    // show it to.
    if (!history.exportCsv(file, nullptr, ProgressStore::Checks::KeptBack)) continue;
    // Where the file went and how many checks it holds are saved, for tellOfChecksWrittenAside at
    // the next open.
    QSettings settings;
    settings.setValue(kWrittenAsideKey, file);
    settings.setValue(kWrittenAsideCountKey, count);
    std::fprintf(stderr, "Vantelo: %d check(s) could not be saved in %s; written to %s\n", count,
                 qPrintable(QDir::toNativeSeparators(history.path())), qPrintable(QDir::toNativeSeparators(file)));
    return file;
  }
  std::fprintf(stderr, "Vantelo: %d check(s) could not be saved in %s, nor written to a file anywhere: they are lost\n",
               count, qPrintable(QDir::toNativeSeparators(history.path())));
  return {};
}

void ProgressLink::tellOfChecksWrittenAside() {
  QSettings settings;
  const QString file = settings.value(kWrittenAsideKey).toString();
  if (file.isEmpty()) return;
  // A count missing from the settings is taken as 1.
  const int count = settings.value(kWrittenAsideCountKey, 1).toInt();
  // Both keys are removed before reporting, so the notice comes once.
  settings.remove(kWrittenAsideKey);
  settings.remove(kWrittenAsideCountKey);
  UserNotices::report(kWrittenAsideKey,
                      QStringLiteral("When Vantelo was last ended from outside (by a logout or a shutdown), %1 could not be "
                                     "saved in your history. They were written to %2, a CSV file that a spreadsheet opens.")
                          .arg(count == 1 ? QStringLiteral("1 check") : QStringLiteral("%1 checks").arg(count),
                               QDir::toNativeSeparators(file)));
}

QWidget* ProgressLink::dialogParent() {
  // The active window, when there is one, so a dialog opens over the window the user is in.
  if (QWidget* active = QApplication::activeWindow()) return active;
  return Window1::existing();
}
