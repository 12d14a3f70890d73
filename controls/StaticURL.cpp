#include "controls/StaticURL.h"

#include "platform/RuntimeError.h"
#include "platform/UrlOpener.h"

#include <QMessageBox>

StaticURL::StaticURL(QWidget* parent) : PressClaiming<QLabel>(parent), opener_(UrlOpener::open) {
  setCursor(Qt::PointingHandCursor);
}

void StaticURL::open() {
  withLocation("StaticURL.Open", [this] {
    setTextColor(kNormalColor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    emit opened();
  });
}

QColor StaticURL::textColor() const { return palette().color(QPalette::WindowText); }

void StaticURL::setTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void StaticURL::enterEvent(QEnterEvent*) {
  withLocation("StaticURL.MouseEnter", [this] { setTextColor(kHoverColor); });
}

void StaticURL::leaveEvent(QEvent*) {
  withLocation("StaticURL.MouseExit", [this] { setTextColor(kNormalColor); });
}

bool StaticURL::pressDown(QPoint) {
  return withLocation("StaticURL.MouseDown", [this] {
    setTextColor(kPressedColor);
    return true;
  });
}

void StaticURL::pressUp(QPoint p) {
  withLocation("StaticURL.MouseUp", [this, p] {
    // Blue again at once, also over the label: it turns magenta only when the pointer next enters.
    setTextColor(kNormalColor);
    if (!strictlyInside(p)) return;
    const QString target = URL.isEmpty() ? text() : URL;
    if (!opener_(target)) tellOpenFailed(target);
  });
}

void StaticURL::tellOpenFailed(const QString& target) {
  const bool mail = target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
  const QString address = mail ? target.mid(7).section(QLatin1Char('?'), 0, 0) : target;
  const QString text = mail ? tr("No mail program could be started to write to %1.\n\n"
                                 "Please write to this address from your mail program.")
                                  .arg(address)
                            : tr("The desktop could not open %1.").arg(address);
  auto* box = new QMessageBox(QMessageBox::Warning, tr("Vantelo"), text, QMessageBox::Ok, window());
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);  // so the address can be copied
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
