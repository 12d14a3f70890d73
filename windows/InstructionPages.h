#pragma once

#include <QString>

class InstructionColumns;

// The texts of the instructions window, page by page. Pictures and rules stand at fixed places on the
// pages, so the texts leave them room: short lines beside a picture, empty lines where a rule or a
// picture crosses a column. Lines are counted from the top of each label.
namespace InstructionPages {

QString generalTestMode();
QString practiceMode();
void settings(InstructionColumns& columns);
QString soundIntroduction();
void test(InstructionColumns& columns);
void help(InstructionColumns& columns);
void statsWindow(InstructionColumns& columns);
void progressWindow(InstructionColumns& columns);

}  // namespace InstructionPages
