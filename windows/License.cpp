#include "windows/License.h"

#include "controls/DesignFont.h"
#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "controls/WidgetFactory.h"
#include "controls/WindowFrame.h"
#include "platform/RuntimeError.h"
#include "windows/AquaAboutBox.h"

#include <QPalette>
#include <QPushButton>
#include <QTextEdit>

License::License()
    : DesignedWindow(QStringLiteral("Z.O.R.V. License Agreement"), QSize(744, 640),
                     QPalette().color(QPalette::Window)) {
  EditField1 = new QTextEdit(content());
  EditField1->setGeometry(25, 7, 694, 595);
  EditField1->setFont(designFont(QStringLiteral("System"), 12));
  EditField1->setReadOnly(true);
  EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette white = EditField1->palette();
  white.setColor(QPalette::Base, Qt::white);
  EditField1->setPalette(white);
  EditField1->setPlainText(agreementText());

  PushButton1 = WidgetFactory::pushButton(content(), QStringLiteral("Close"), {333, 611, 70, 20}, {"System", 12});
  connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);

  SharedMenuBar::install(this, {.aboutZORV = [this] { aboutZORV_Action(); },
                                .ZORVLic = {},
                                .instructionsmenu = {},
                                .MouseTipsMenu = {},
                                .EnableMenuItems = {}});
}

void License::Open() {
  withLocation("License.Open", [this] { removeCollapseBox(this); });
}

void License::aboutZORV_Action() { AquaAboutBox::showInstance(); }
