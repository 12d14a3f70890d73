/*
 * Expands the picture list into one accessor per picture, each asking the store in use for its ID.
 */
#include "resources/Pictures.h"

#include "resources/PictureStore.h"

namespace Pictures {

#define VANTELO_DEFINE_PICTURE(name, id) \
  PictureRef name() { return PictureStore::inUse().picture(id); }
VANTELO_PICTURES(VANTELO_DEFINE_PICTURE)
#undef VANTELO_DEFINE_PICTURE

}  // namespace Pictures
