#include "windows/DesignedWindow.h"

#include "controls/PictureCanvas.h"
#include "controls/WindowPlacement.h"

DesignedWindow::DesignedWindow(const QString& title, QSize size, const QColor& fill, PictureRef backdrop,
                               Qt::WindowType kind)
    : QMainWindow(nullptr, kind), content_(new PictureCanvas(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  content_->setFillColor(fill);
  content_->setBackdrop(std::move(backdrop));
  content_->setFixedSize(size);
  setCentralWidget(content_);
  fitToContent();
}

void DesignedWindow::fitToContent() { WindowPlacement::fitToContent(this); }
