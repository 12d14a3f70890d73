#pragma once

#include "resources/Picture.h"

#include <QHash>

#include <functional>

// Where the accessors of Pictures.h get their pictures: the application's resource store
// (":/pictures/<id>.png", and the copy painted at twice the size, ":/pictures/<id>@2x.png", when a
// screen first needs it), or another source handed in (a test's). A store made takes over from the
// one before it until it goes; with none made, the resource store serves. Stores are made and
// destroyed on the interface's thread, the last made first destroyed.
class PictureStore {
 public:
  using Loader = std::function<QImage(int id)>;

  // Pictures from `loader` (with no double-size copies), or from the resource store when it is empty.
  explicit PictureStore(Loader loader = {});
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // The last store made that is still there, or the resource store.
  static PictureStore& inUse();

  // The picture with this ID, the same object at every call, or an empty reference when the store
  // has none (reported to the user once, and asked for again at the next call).
  PictureRef picture(int id);

  // How many times the source has been asked for each ID.
  int loadCount(int id) const { return counts_.value(id); }

 private:
  struct ResourceStoreTag {};
  explicit PictureStore(ResourceStoreTag);
  PictureRef load(int id);

  Loader loader_;
  QHash<int, PictureRef> cache_;
  QHash<int, int> counts_;
  PictureStore* previous_ = nullptr;
  bool installed_ = false;
};
