// The wording of the licence agreement, kept apart from the window that shows it. The text lives in
// windows/license-agreement.txt, wrapped for reading; the Debian package's copyright file is made
// from the same file.
#include "windows/License.h"

#include <QFile>
#include <QStringList>

// The text is compiled into a static library, whose resources must be registered by hand.
static void registerTextResources() { Q_INIT_RESOURCE(texts); }

QString License::agreementText() {
  static const QString text = [] {
    registerTextResources();
    QFile file(QStringLiteral(":/texts/license-agreement.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    // Paragraphs are separated by an empty line; the lines within one are joined again.
    QStringList paragraphs;
    for (const QString& block : QString::fromUtf8(file.readAll()).trimmed().split(QStringLiteral("\n\n")))
      paragraphs << block.split(QLatin1Char('\n')).join(QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
  }();
  return text;
}
