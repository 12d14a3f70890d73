#include "WindowHandlers.h"
#include "WindowFixture.h"

#include "MainWindowControls.h"
#include "mainwindow/IntSelBox.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

WindowFixture::WindowFixture(unsigned seed, Clock clock) : rng_(seed) {
  delete Window1::existing();
  w = Window1::instance(RecordingPlayer::factory());
  player = RecordingPlayer::latest();
  if (clock == Clock::Manual) player->useManualClock(player->nowMs());
  w->setRandomSource([this] {
    if (!scripted_.empty()) {
      const double r = scripted_.front();
      scripted_.erase(scripted_.begin());
      return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
  });
  // The opening row was drawn before the seeded source was in place: draw one from the seed.
  pressNew();
}

WindowFixture::~WindowFixture() { delete Window1::existing(); }

void WindowFixture::script(std::initializer_list<double> values) { scripted_.assign(values); }

void WindowFixture::tickOnly(std::initializer_list<int> sizes) {
  for (int i = 0; i < 12; ++i) {
    const bool wanted = std::find(sizes.begin(), sizes.end(), i + 1) != sizes.end();
    if (intSelBox(w, i)->isChecked() != wanted) WindowHandlers::run(w, "IntSelBox_MouseUp", i, 7, 7);
  }
}

void WindowFixture::pressNew() { control<QPushButton>(w, "ButtonNew")->click(); }

bool WindowFixture::tick(Window1* w, RecordingPlayer* player) {
  QTimer* const rowTimer = control<QTimer>(w, "TRowTimer");
  QTimer* const rowEndTimer = control<QTimer>(w, "TRowEndTimer");
  QTimer* due = rowTimer->isActive() ? rowTimer : rowEndTimer->isActive() ? rowEndTimer : nullptr;
  if (!due) return false;
  player->advance(std::max<qint64>(0, w->session().sequencer().nextAtMs() - player->nowMs()));
  due->stop();  // a single-shot timer is idle while its handler runs
  if (due == rowTimer)
    WindowHandlers::run(w, "TRowTimer_Action");
  else
    WindowHandlers::run(w, "TRowEndTimer_Action");
  return true;
}

bool WindowFixture::tickUntilEnding(int maxTicks) {
  for (int i = 0; i < maxTicks; ++i) {
    if (!control<QTimer>(w, "TRowTimer")->isActive()) return true;
    tick();
  }
  return false;
}

bool WindowFixture::finish(int maxTicks) {
  for (int i = 0; i < maxTicks; ++i)
    if (!tick()) return true;
  return false;
}

bool WindowFixture::playThrough(int maxTicks) {
  control<QPushButton>(w, "ButtonPlay")->click();
  return finish(maxTicks);
}

bool WindowFixture::showActive() {
  w->show();
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}
