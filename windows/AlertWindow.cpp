/*
 * Builds the modal alert: a fixed 382 x 108 picture canvas holding an OK button, the style's
 * critical icon and the message text. showModal takes the window from instance(), brings it to the
 * front and runs it with exec(), which blocks until OK accepts the dialog or it is rejected; the
 * window deletes itself once closed.
 */
#include "windows/AlertWindow.h"

#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "controls/WidgetFactory.h"
#include "controls/WindowPlacement.h"
#include "resources/Pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace WidgetFactory;

void AlertWindow::showModal() {
  AlertWindow* alert = instance();
  WindowPlacement::bringToFront(alert);
  alert->exec();
}

AlertWindow::AlertWindow() : content_(new PictureCanvas(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Alert!"));
  setModal(true);
  content_->setFixedSize(382, 108);
  content_->setFillColor(QColor(203, 204, 210));
  content_->setBackdrop(Pictures::Instructions());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // SetFixedSize keeps the dialog exactly the canvas's 382 x 108, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(content_);

  PushButton1 = pushButton(content_, QStringLiteral("OK"), {298, 72, 69, 20}, {"System", 12});
  // As the default button, Enter clicks OK and accepts the dialog.
  PushButton1->setDefault(true);
  connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
  Canvas3 = new PictureCanvas(content_);
  Canvas3->setGeometry(15, 30, 36, 36);
  const QIcon stop = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
  Canvas3->setBackdrop(std::make_shared<Picture>(stop.pixmap(32, 32).toImage()));
  const QString message = QString::fromLatin1(kMessage);
  // The white copy sits one pixel right of and below the other, and is created first so it lies
  // beneath it, giving the text a white offset behind it.
  StaticText1 = label(content_, message, {81, 37, 222, 20}, {"System", 12}, Qt::AlignLeft | Qt::AlignTop, Qt::white);
  StaticText2 = label(content_, message, {80, 36, 222, 20}, {"System", 12});

  SharedMenuBar::install(this, {});
}
