#pragma once

class Window1;

// Enters answers in the answer row the way a user would, from the row the window holds.
namespace Answers {

// Chooses the right interval in interval column k (0-based).
void rightInterval(Window1* w, int k);
// Chooses the right name for note column c (1-based note c + 1).
void rightNote(Window1* w, int c);
// Every interval and every note right.
void allRight(Window1* w);
int ticks(const Window1* w);  // ticked interval and note boxes of the row

}  // namespace Answers
