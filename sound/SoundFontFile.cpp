/*
 * Chooses the SoundFont path and turns what is wrong with it into a notice for the user.
 * checkBeforeLoading() asks the cheapest questions first: whether the file exists, is a folder,
 * opens, or has any bytes, and only then whether FluidSynth calls it a SoundFont. After a load
 * still fails, explainFailedLoad() separates a truncated file from a damaged one. describe() names
 * the path, marking one taken from VANTELO_SOUNDFONT, and adds remedy()'s advice.
 */
#include "sound/SoundFontFile.h"

#include "platform/UserNotices.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fluidsynth.h>

namespace {
const char* const kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
}  // namespace

// An empty explicitPath falls through to the environment, and an empty variable counts as unset.
SoundFontFile::SoundFontFile(const QString& explicitPath) {
  if (!explicitPath.isEmpty()) {
    path_ = explicitPath;
  } else if (!qEnvironmentVariableIsEmpty("VANTELO_SOUNDFONT")) {
    path_ = qEnvironmentVariable("VANTELO_SOUNDFONT");
    fromEnvironment_ = true;
  } else {
    path_ = defaultPath();
  }
}

QString SoundFontFile::defaultPath() { return QString::fromLatin1(kDefaultSoundFont); }

SoundFontFile::Problem SoundFontFile::checkBeforeLoading() const {
  const QFileInfo info(path_);
  if (!info.exists()) return Problem::Missing;
  if (info.isDir()) return Problem::Folder;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) {
    // Kept for describe(), which shows it for Unreadable; the method is const, so readError_ is
    // mutable.
    readError_ = file.errorString();
    return Problem::Unreadable;
  }
  const QByteArray head = file.read(12);
  if (head.isEmpty()) return Problem::Empty;
  file.close();
  if (!fluid_is_soundfont(QFile::encodeName(path_).constData())) return Problem::NotASoundFont;
  return Problem::None;
}

SoundFontFile::Problem SoundFontFile::explainFailedLoad() const {
  // A RIFF file gives its own length after the first four bytes.
  QFile file(path_);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray head = file.read(8);
    if (head.size() == 8) {
      // The stated length plus the 8 header bytes: a 1000-byte file whose header states 2000 needs
      // 2008 bytes, so it is CutShort.
      const quint64 stated = qFromLittleEndian<quint32>(head.constData() + 4) + quint64(8);
      if (stated > quint64(file.size())) return Problem::CutShort;
    }
  }
  // A file that cannot be opened or holds fewer than 8 bytes also lands here.
  return Problem::Damaged;
}

QString SoundFontFile::remedy(bool reinstall) const {
  // When the environment named the path, the advice is to change or unset the variable, whatever
  // the problem.
  if (fromEnvironment_)
    return QStringLiteral("Set VANTELO_SOUNDFONT to a working General MIDI SoundFont (.sf2 file), or unset it "
                          "to use %1 from the package fluid-soundfont-gm.")
        .arg(defaultPath());
  if (reinstall)
    return QStringLiteral("Reinstall the package fluid-soundfont-gm (sudo apt-get install --reinstall "
                          "fluid-soundfont-gm) or set VANTELO_SOUNDFONT to a working General MIDI SoundFont.");
  return QStringLiteral("Install the package fluid-soundfont-gm (sudo apt-get install fluid-soundfont-gm) or set "
                        "VANTELO_SOUNDFONT to a General MIDI SoundFont.");
}

QString SoundFontFile::describe(Problem problem) const {
  const QString where =
      fromEnvironment_ ? QStringLiteral("%1 (named by VANTELO_SOUNDFONT)").arg(path_) : path_;
  QString what;
  switch (problem) {
    case Problem::None:
      return {};
    case Problem::Missing:
      // Only a missing file is advised to install rather than reinstall, and its notice has its
      // own sentence form.
      return QStringLiteral("No sound: the SoundFont file %1 is missing. %2").arg(where, remedy(false));
    case Problem::Folder:
      what = QStringLiteral("%1 is a folder, not a SoundFont file.").arg(where);
      break;
    case Problem::Unreadable:
      what = QStringLiteral("the SoundFont file %1 cannot be read (%2).").arg(where, readError_.toLower());
      break;
    case Problem::Empty:
      what = QStringLiteral("the SoundFont file %1 is empty.").arg(where);
      break;
    case Problem::NotASoundFont:
      what = QStringLiteral("the file %1 is not a SoundFont.").arg(where);
      break;
    case Problem::CutShort:
      what = QStringLiteral("the SoundFont file %1 is cut short: part of it is missing.").arg(where);
      break;
    case Problem::Damaged:
      what = QStringLiteral("the SoundFont file %1 is damaged.").arg(where);
      break;
  }
  return QStringLiteral("No sound: %1 %2").arg(what, remedy(true));
}

QString SoundFontFile::describeNoAnswer(int seconds) const {
  return QStringLiteral("No sound: reading the SoundFont file %1 has not finished after %2; the file does "
                        "not answer. If it lies on a network drive or a removable disk, check that it is "
                        "connected, then restart Vantelo.")
      .arg(path_, UserNotices::seconds(seconds));
}
