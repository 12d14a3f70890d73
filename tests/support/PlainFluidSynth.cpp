#include "PlainFluidSynth.h"

#include "sound/SoundFontFile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace PlainFluidSynth {

bool play(int program, int periodMs, const std::vector<int>& notes, QString* error) {
  const QString soundFont = qEnvironmentVariable("VANTELO_SOUNDFONT", SoundFontFile::defaultPath());
  QStringList arguments{soundFont, QString::number(program), QString::number(periodMs)};
  for (int note : notes) arguments << QString::number(note);
  QProcess process;
  process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/plain_fluidsynth"));
  process.setArguments(arguments);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process.start();
  const int limitMs = 20000 + periodMs * int(notes.size());
  const bool ended = process.waitForStarted(5000) &&
                     QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, limitMs);
  const bool played = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  if (!played && error)
    *error = ended ? QString::fromLocal8Bit(process.readAll()).trimmed() : QStringLiteral("plain_fluidsynth did not start or end");
  return played;  // a program still running is killed here
}

}  // namespace PlainFluidSynth
