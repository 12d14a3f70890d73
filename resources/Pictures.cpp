#include "resources/Pictures.h"

#include "resources/PictureStore.h"

#include <QHash>

namespace {
QHash<int, PictureRef>& cache() {
  static QHash<int, PictureRef> pictures;
  return pictures;
}

PictureRef cached(int id) {
  PictureRef& slot = cache()[id];
  if (!slot) slot = PictureStore::load(id);
  return slot;
}
}  // namespace

namespace Pictures {

#define VANTELO_DEFINE_PICTURE(name, id) \
  PictureRef name() { return cached(id); }
VANTELO_PICTURES(VANTELO_DEFINE_PICTURE)
#undef VANTELO_DEFINE_PICTURE

void forgetAllForTests() { cache().clear(); }

}  // namespace Pictures
