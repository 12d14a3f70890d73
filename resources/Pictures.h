#pragma once

#include "resources/Picture.h"

// One accessor per picture of the interface, served by the picture store in use (PictureStore.h).
// Each loads its picture on first use and returns the very same object ever after; a picture the
// store cannot supply comes back empty and is asked for again at the next call.
namespace Pictures {

#define VANTELO_PICTURES(X)                                                                      \
  X(NewBackground6, 168) X(NewBackground7, 169) X(smallKBD7, 170) X(Keyboard3, 171)              \
  X(Startup, 172) X(Instructions, 173) X(icon64x64, 174) X(Graphs2c, 175) X(QuestGrey, 176)      \
  X(QuestLight, 177) X(QuestLightSEL, 178) X(QuestGreySEL, 179) X(Stats, 180) X(StatsSEL, 181)   \
  X(Highlightpic, 182) X(StatWins, 183) X(testPractice, 184) X(PracticeTest, 185) X(cheat, 186)  \
  X(arrow, 187) X(MouseNum, 188) X(Statshelp, 189) X(Sharps, 190) X(Flats, 191) X(Sharpsd, 197) \
  X(flatsd, 198)

#define VANTELO_DECLARE_PICTURE(name, id) PictureRef name();
VANTELO_PICTURES(VANTELO_DECLARE_PICTURE)
#undef VANTELO_DECLARE_PICTURE

}  // namespace Pictures
