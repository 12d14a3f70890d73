#pragma once

#include "MainWindowControls.h"
#include "stats/GraphCanvas.h"

#include <QLabel>
#include <QRadioButton>

// The statistics window's controls, found by object name as the main window's are: the member name
// ("CheckTicks", "Staticnumber", "content") or, in a control array, the accessor's call ("GraphCanvas(2)").

inline ::GraphCanvas* graphCanvas(const QObject* window, int k) {
  return control<::GraphCanvas>(window, QStringLiteral("GraphCanvas(%1)").arg(k));
}
inline QRadioButton* radioGridSize(const QObject* window, int i) {
  return control<QRadioButton>(window, QStringLiteral("RadioGridSize(%1)").arg(i));
}
inline QLabel* staticGridSize(const QObject* window, int i) {
  return control<QLabel>(window, QStringLiteral("StaticGridSize(%1)").arg(i));
}
