#pragma once

#include "resources/Picture.h"

#include <functional>

// Reads pictures from the application's resource store (":/pictures/<id>.png", and the copy painted
// at twice the size, ":/pictures/<id>@2x.png", when a screen first needs it).
namespace PictureStore {

// The picture with this ID, or an empty reference when the store has none (reported to the user once).
PictureRef load(int id);

// Replaces where pictures come from (tests; such pictures have no double-size copy); an empty
// function restores the resource store.
void setLoaderForTests(std::function<QImage(int id)> loader);

// How many times the store has been asked for each ID (tests check the caching).
int loadCount(int id);

}  // namespace PictureStore
