#include "windows/AquaAboutBox.h"

#include "controls/DesignFont.h"
#include "controls/PictureCanvas.h"
#include "controls/SharedMenuBar.h"
#include "controls/StaticURL.h"
#include "controls/WidgetFactory.h"
#include "controls/WindowFrame.h"
#include "platform/RuntimeError.h"
#include "resources/Pictures.h"
#include "windows/AboutTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>

#include <algorithm>

using namespace WidgetFactory;

AquaAboutBox::AquaAboutBox()
    : DesignedWindow(QString(), QSize(284, 350), Qt::white, Pictures::Instructions(), Qt::Dialog) {
  QWidget* w = content();
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

  icon = new PictureCanvas(w);
  icon->setGeometry(110, 15, 64, 64);
  icon->setBackdrop(Pictures::icon64x64());
  icon->setAccessibleName(QStringLiteral("Vantelo icon"));
  name = label(w, QString(), {24, 91, 236, 19}, {"System", 14, true}, centred);
  version = label(w, QString(), {24, 118, 236, 12}, {"System", 10}, centred);
  description = label(w, QString(), {34, 138, 216, 39}, {"System", 11}, centred);
  description->setWordWrap(true);
  credits = new QTextEdit(w);
  credits->setGeometry(24, 189, 236, 84);
  credits->setFont(designFont(QStringLiteral("System"), 10));
  credits->setReadOnly(true);
  credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette white = credits->palette();
  white.setColor(QPalette::Base, Qt::white);
  credits->setPalette(white);
  logo = new PictureCanvas(w);
  logo->setGeometry(37, 284, 210, 4);
  copyright = label(w, QString(), {24, 302, 236, 12}, {"System", 10, true}, centred);
  homePage = new StaticURL(w);
  homePage->setGeometry(24, 322, 236, 13);
  QFont linkFont = designFont(QStringLiteral("System"), 10);
  linkFont.setUnderline(true);
  homePage->setFont(linkFont);
  homePage->setAlignment(centred);
  QPalette designBlue = homePage->palette();
  designBlue.setColor(QPalette::WindowText, QColor(0, 0, 204));
  homePage->setPalette(designBlue);
  controls_ = {icon, name, version, description, credits, logo, copyright, homePage};

  // A press on the background (or on a text, which lets it through) closes the box.
  content()->onMouseDown = [this](QPoint) {
    close();
    return false;
  };

  SharedMenuBar::install(this, {.aboutZORV = {},
                                .ZORVLic = {},
                                .instructionsmenu = {},
                                .MouseTipsMenu = {},
                                .EnableMenuItems = [this] { EnableMenuItems(); }});
}

void AquaAboutBox::Open() {
  openControls();
  withLocation("AquaAboutBox.Open", [this] { removeCollapseBox(this); });
}

// Each control fills itself, in creation order.
void AquaAboutBox::openControls() {
  if (const PictureRef& picture = icon->backdrop()) picture->setTransparent(true);
  withLocation("AquaAboutBox.Name.Open", [this] { name->setText(QString::fromUtf8(AboutTexts::kAppName)); });
  withLocation("AquaAboutBox.Version.Open", [this] { version->setText(QCoreApplication::applicationVersion()); });
  withLocation("AquaAboutBox.Description.Open",
               [this] { description->setText(QString::fromUtf8(AboutTexts::kDescription)); });
  withLocation("AquaAboutBox.Credits.Open", [this] {
    credits->setPlainText(QString::fromUtf8(AboutTexts::kCredits));
    credits->setAlignment(Qt::AlignHCenter);
  });
  withLocation("AquaAboutBox.Logo.Open", [this] { hideControl(logo); });
  withLocation("AquaAboutBox.Copyright.Open", [this] {
    copyright->setText(QString::fromUtf8(AboutTexts::kAppCopyrightPrefix) + QString::fromUtf8(AboutTexts::kAppAuthorName));
  });
  connect(homePage, &StaticURL::opened, this, [this] {
    withLocation("AquaAboutBox.HomePage.Open", [this] {
      homePage->setText(QString::fromUtf8(AboutTexts::kAppHomePageString));
      homePage->URL = QStringLiteral("mailto:") + QString::fromUtf8(AboutTexts::kAuthorEmail);
    });
  });
  homePage->open();
}

void AquaAboutBox::hideControl(QWidget* control) {
  withLocation("AquaAboutBox.HideControl", [this, control] {
    if (control->isHidden()) return;
    const auto at = std::find(controls_.begin(), controls_.end(), control);
    if (at == controls_.end()) return;
    int gap = 0;
    if (std::next(at) != controls_.end()) {
      gap = (*std::next(at))->y() - control->y();
    } else if (at != controls_.begin()) {
      gap = control->geometry().bottom() - (*std::prev(at))->geometry().bottom();
    }
    control->hide();
    for (auto it = at; it != controls_.end(); ++it) (*it)->move((*it)->x(), (*it)->y() - gap);
    content()->setFixedHeight(content()->height() - gap);
    fitToContent();
  });
}

void AquaAboutBox::EnableMenuItems() {
  withLocation("AquaAboutBox.EnableMenuItems", [] {});
}
