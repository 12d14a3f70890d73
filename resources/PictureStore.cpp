#include "resources/PictureStore.h"

#include "platform/UserNotices.h"

// The pictures are compiled into a static library, whose resources must be registered by hand.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace {
PictureStore* current = nullptr;
}  // namespace

PictureStore::PictureStore(Loader loader) : loader_(std::move(loader)), previous_(current), installed_(true) {
  current = this;
}

PictureStore::PictureStore(ResourceStoreTag) {}

PictureStore::~PictureStore() {
  if (!installed_) return;
  Q_ASSERT(current == this);
  current = previous_;
}

PictureStore& PictureStore::inUse() {
  static PictureStore resources{ResourceStoreTag{}};
  return current ? *current : resources;
}

PictureRef PictureStore::picture(int id) {
  PictureRef& slot = cache_[id];
  if (!slot) slot = load(id);
  return slot;
}

PictureRef PictureStore::load(int id) {
  static const bool registered = (registerPictureResources(), true);
  Q_UNUSED(registered);
  ++counts_[id];
  const QImage image = loader_ ? loader_(id) : QImage(QStringLiteral(":/pictures/%1.png").arg(id));
  if (image.isNull()) {
    UserNotices::report(QStringLiteral("picture"),
                        QStringLiteral("Some pictures of the application are missing (picture %1 could not be read), "
                                       "so parts of the windows are drawn plain. Everything still works; "
                                       "reinstalling the application restores them.")
                            .arg(id));
    return {};
  }
  if (loader_) return std::make_shared<Picture>(image);
  // The double-size copy is read only when a screen of a higher pixel ratio first shows the picture.
  return std::make_shared<Picture>(image, [id] { return QImage(QStringLiteral(":/pictures/%1@2x.png").arg(id)); });
}
