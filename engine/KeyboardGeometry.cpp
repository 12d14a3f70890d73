/*
 * Maps the on-screen keyboard to window pixels. keyRect builds each key's hit area from the kSpans
 * table, and keyAt finds the key under a window point. dotLeft, dotTop and markerRect place the
 * note dots and key markers, repeating a twelve-entry table every 109 pixels per octave.
 */
#include "engine/KeyboardGeometry.h"

#include <array>

namespace KeyboardGeometry {
namespace {

struct KeySpan {
  int left;
  int width;
};

// Lefts and widths of the hit areas; black keys are all 10 wide. They follow no formula.
constexpr std::array<KeySpan, kKeyCount> kSpans = {{
    {41, 15},  {49, 10},  {56, 15},  {65, 10},  {71, 16},  {87, 16},  {95, 10},  {103, 16}, {112, 10},
    {119, 15}, {128, 10}, {134, 15}, {149, 15}, {157, 10}, {164, 15}, {175, 10}, {179, 17}, {195, 16},
    {204, 10}, {211, 16}, {222, 10}, {227, 16}, {238, 10}, {243, 15}, {258, 16}, {267, 10}, {273, 16},
    {284, 10}, {289, 15}, {305, 15}, {314, 10}, {320, 16}, {331, 10}, {336, 16}, {347, 10}, {351, 16},
    {367, 16}, {376, 10}, {382, 16}, {393, 10}, {398, 15}, {413, 15}, {423, 10}, {428, 16}, {440, 10},
    {444, 16}, {456, 10}, {459, 16}, {475, 16}, {485, 10}, {490, 16}, {502, 10}, {506, 16}, {522, 15},
    {532, 10}, {538, 16}, {549, 10}, {553, 16}, {565, 10}, {568, 16}, {584, 16}, {594, 10}, {599, 16},
    {611, 10}, {615, 16}, {631, 15}, {642, 10}, {646, 16}, {658, 10}, {662, 16}, {674, 10}, {677, 16},
    {695, 10},
}};

constexpr std::array<int, 12> kDotLeft = {42, 49, 58, 66, 74, 89, 96, 105, 113, 121, 129, 136};
constexpr std::array<int, 12> kMarkerLeft = {40, 50, 56, 67, 72, 87, 97, 103, 114, 119, 130, 134};

bool isBlackPitchClass(int pc) { return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10; }

}  // namespace

bool isBlackKey(int keyIndex) { return isBlackPitchClass(keyIndex % 12); }

QRect keyRect(int keyIndex) {
  const KeySpan span = kSpans.at(static_cast<size_t>(keyIndex));
  if (isBlackKey(keyIndex)) return {span.left, 422, span.width, 42};
  // The last key is one row taller and starts one row higher than the other white keys.
  if (keyIndex == kKeyCount - 1) return {span.left, 421, span.width, 77};
  return {span.left, 422, span.width, 76};
}

int keyAt(QPoint windowPoint) {
  // Black keys are tried first because their areas overlap the white keys' areas (key 0 spans
  // 41…55, key 1 spans 49…58), so a point on a black key would otherwise go to the white key
  // beside it.
  for (int pass = 0; pass < 2; ++pass) {
    const bool black = pass == 0;
    for (int i = 0; i < kKeyCount; ++i)
      if (isBlackKey(i) == black && keyRect(i).contains(windowPoint)) return i;
  }
  return -1;
}

int dotLeft(int m) {
  // m / 12 - 2 in floating point, truncated toward zero.
  const int octave = static_cast<int>(static_cast<double>(m) / 12.0 - 2.0);
  // For m = 18, 1.5 - 2 = -0.5 truncates to octave 0, giving left 89. For m = 38 the octave is 1,
  // giving 109 + 58 = 167.
  return 109 * octave + kDotLeft[static_cast<size_t>(((m % 12) + 12) % 12)];
}

int dotTop(int m) { return isBlackPitchClass(((m % 12) + 12) % 12) ? 454 : 486; }

QRect markerRect(int keyIndex) {
  // Unlike dotLeft, the octave here is keyIndex / 12 with no offset, so key 13 sits at 109 + 50 =
  // 159.
  const int left = 109 * (keyIndex / 12) + kMarkerLeft[static_cast<size_t>(keyIndex % 12)];
  if (isBlackKey(keyIndex)) return {left, 425, 7, 42};
  return {left, 469, 12, 29};
}

}  // namespace KeyboardGeometry
