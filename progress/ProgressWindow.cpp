#include "progress/ProgressWindow.h"

// Placeholder until the window is drawn.

namespace {
QPointer<ProgressWindow> theWindow;
}

ProgressWindow* ProgressWindow::instance() {
  if (!theWindow) theWindow = new ProgressWindow;
  return theWindow;
}

ProgressWindow* ProgressWindow::existing() { return theWindow; }

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Progress"));
}

void ProgressWindow::setData(const ProgressData&, const QDate&, const QString&) {}
