#pragma once

#include <QImage>

// The small pictures on the pages of the instructions window.
namespace Illustrations {

QImage statisticsWindows();             // StatWins, 113 × 150
QImage modeSwitch(bool testSelected);   // testPractice 168 × 60 (Test), PracticeTest 168 × 61 (Practice)
QImage cheatDisplay();                  // cheat, 431 × 39
QImage pointerArrow();                  // arrow, 25 × 15, on white (white is keyed out)
QImage mouseTip();                      // MouseNum, 264 × 68: a help box over a control
QImage statsButtonHelp();               // Statshelp, 53 × 54, on white (white is keyed out)

}  // namespace Illustrations
