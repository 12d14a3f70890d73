// Notices to the user: told once per key, kept on the board in use, and safe to report from the
// sound threads while boards come and go.
#include "platform/NoticeBoard.h"
#include "platform/UserNotices.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Threads that report, each under a key of its own, until they are stopped at the end of scope.
class Reporters {
 public:
  explicit Reporters(int count) {
    for (int t = 0; t < count; ++t)
      threads_.emplace_back([this, t] {
        while (!stop_) {
          UserNotices::report(QString::number(t), QStringLiteral("Thread %1 has no sound.").arg(t));
          std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
      });
  }
  ~Reporters() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> stop_ = false;
  std::vector<std::thread> threads_;
};
}  // namespace

class NoticeBoardTest : public QObject {
  Q_OBJECT
 private slots:
  void eachKeyIsToldOnceUntilForgotten();
  void pendingTextsAreTakenOnceAndAllKeepsThem();
  void aNewerBoardTakesTheReportsUntilItGoes();
  void withNoBoardAReportIsNotKept();
  void theListenerHearsEachNewReportOnTheReportingThread();
  void reportsFromThreadsWhileBoardsComeAndGo();
};

void NoticeBoardTest::eachKeyIsToldOnceUntilForgotten() {
  NoticeBoard board;
  UserNotices::report("sound", "No sound: first.");
  UserNotices::report("sound", "No sound: second.");
  UserNotices::report("picture", "Pictures missing.");
  QCOMPARE(board.all(), QStringList({"No sound: first.", "Pictures missing."}));
  UserNotices::forget("sound");
  UserNotices::report("sound", "No sound: third.");
  QCOMPARE(board.all(), QStringList({"No sound: first.", "Pictures missing.", "No sound: third."}));
}

void NoticeBoardTest::pendingTextsAreTakenOnceAndAllKeepsThem() {
  NoticeBoard board;
  UserNotices::report("a", "A.");
  QCOMPARE(board.takePending(), QStringList{"A."});
  QCOMPARE(board.takePending(), QStringList());
  UserNotices::report("b", "B.");
  QCOMPARE(board.takePending(), QStringList{"B."});
  QCOMPARE(board.all(), QStringList({"A.", "B."}));
}

void NoticeBoardTest::aNewerBoardTakesTheReportsUntilItGoes() {
  NoticeBoard outer;
  UserNotices::report("sound", "Outer.");
  {
    NoticeBoard inner;
    QCOMPARE(NoticeBoard::inUse(), &inner);
    UserNotices::report("sound", "Inner.");  // a fresh board knows of no earlier report
    UserNotices::report("picture", "Inner picture.");
    QCOMPARE(inner.all(), QStringList({"Inner.", "Inner picture."}));
    UserNotices::forget("sound");  // on the board in use only
  }
  QCOMPARE(NoticeBoard::inUse(), &outer);
  UserNotices::report("sound", "Outer again.");  // the outer board still has the key
  UserNotices::report("picture", "Outer picture.");
  QCOMPARE(outer.all(), QStringList({"Outer.", "Outer picture."}));
}

void NoticeBoardTest::withNoBoardAReportIsNotKept() {
  QCOMPARE(NoticeBoard::inUse(), nullptr);
  UserNotices::report("sound", "Told to stderr alone.");
  UserNotices::forget("sound");
  NoticeBoard board;
  QVERIFY(board.all().isEmpty());
}

void NoticeBoardTest::theListenerHearsEachNewReportOnTheReportingThread() {
  NoticeBoard board;
  std::vector<std::thread::id> heardOn;
  board.setListener([&heardOn] { heardOn.push_back(std::this_thread::get_id()); });
  std::thread reporter([] {
    UserNotices::report("sound", "No sound.");
    UserNotices::report("sound", "No sound again.");  // not news: the listener is not called
  });
  const std::thread::id reporterId = reporter.get_id();
  reporter.join();
  QCOMPARE(heardOn.size(), size_t(1));
  QVERIFY(heardOn.front() == reporterId);
}

// A sound thread may report at any moment, also while a test's board goes and the next comes:
// each board in turn takes every thread's report, once, and the board before it takes them again.
void NoticeBoardTest::reportsFromThreadsWhileBoardsComeAndGo() {
  constexpr int kThreads = 4;
  const auto hasEveryThread = [](const NoticeBoard& board) {
    return QTest::qWaitFor([&board] { return board.all().size() == kThreads; }, 5000);
  };
  NoticeBoard outer;
  {
    Reporters reporters(kThreads);
    QVERIFY(hasEveryThread(outer));
    for (int round = 0; round < 30; ++round) {
      NoticeBoard inner;
      QVERIFY2(hasEveryThread(inner), qPrintable(inner.all().join(' ')));
    }
    QTest::qWait(5);  // the threads go on reporting to the outer board, which has every key already
  }
  QCOMPARE(outer.all().size(), kThreads);
}

QTEST_GUILESS_MAIN(NoticeBoardTest)

#include "test_notice_board.moc"
