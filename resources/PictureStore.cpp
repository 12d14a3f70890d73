#include "resources/PictureStore.h"

#include "platform/UserNotices.h"

#include <QHash>

// The pictures are compiled into a static library, whose resources must be registered by hand.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace {
std::function<QImage(int)>& loaderSlot() {
  static std::function<QImage(int)> loader;
  return loader;
}
QHash<int, int>& counts() {
  static QHash<int, int> table;
  return table;
}
}  // namespace

namespace PictureStore {

PictureRef load(int id) {
  static const bool registered = (registerPictureResources(), true);
  Q_UNUSED(registered);
  ++counts()[id];
  const QImage image = loaderSlot() ? loaderSlot()(id) : QImage(QStringLiteral(":/pictures/%1.png").arg(id));
  if (image.isNull()) {
    UserNotices::report(QStringLiteral("picture"),
                        QStringLiteral("Some pictures of the application are missing (picture %1 could not be read), "
                                       "so parts of the windows are drawn plain. Everything still works; "
                                       "reinstalling the application restores them.")
                            .arg(id));
    return {};
  }
  if (loaderSlot()) return std::make_shared<Picture>(image);
  // The double-size copy is read only when a screen of a higher pixel ratio first shows the picture.
  return std::make_shared<Picture>(image, [id] { return QImage(QStringLiteral(":/pictures/%1@2x.png").arg(id)); });
}

void setLoaderForTests(std::function<QImage(int)> loader) { loaderSlot() = std::move(loader); }

int loadCount(int id) { return counts().value(id); }

}  // namespace PictureStore
