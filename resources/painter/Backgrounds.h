#pragma once

#include <QImage>

// The main window's backdrop, 751 × 680: raised panels and recessed areas lying behind the
// window's control groups. Practice and Test share the layout and differ in colour.
namespace Backgrounds {

QImage mainWindowPractice();  // NewBackground6
QImage mainWindowTest();      // NewBackground7

}  // namespace Backgrounds
