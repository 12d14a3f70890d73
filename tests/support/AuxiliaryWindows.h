#pragma once

#include "progress/ProgressWindow.h"
#include "stats/GraphWindow.h"
#include "windows/AlertWindow.h"
#include "windows/AquaAboutBox.h"
#include "windows/InfoWindow.h"
#include "windows/License.h"

// Closes every window but the main one, so that each test starts with none of them open.
inline void closeAuxiliaryWindows() {
  delete ProgressWindow::existing();
  delete GraphWindow::existing();
  delete AquaAboutBox::existing();
  delete License::existing();
  delete InfoWindow::existing();
  delete AlertWindow::existing();
}
