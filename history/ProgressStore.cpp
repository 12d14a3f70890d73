#include "history/ProgressStore.h"

// Placeholder until the store is written: keeps checks in memory only.

#include <QStandardPaths>

struct ProgressStore::Impl {
  QString path;
  std::vector<CheckRecord> pending;
};

QString ProgressStore::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vantelo/progress.sqlite");
}

ProgressStore::ProgressStore(const QString& path) : impl_(std::make_unique<Impl>()) { impl_->path = path; }
ProgressStore::~ProgressStore() = default;
ProgressStore::State ProgressStore::state() const { return State::Unavailable; }
QString ProgressStore::problem() const { return {}; }
QString ProgressStore::path() const { return impl_->path; }
bool ProgressStore::add(const CheckRecord& check) {
  impl_->pending.push_back(check);
  return false;
}
int ProgressStore::pendingCount() const { return int(impl_->pending.size()); }
ProgressData ProgressStore::read() const { return {}; }
bool ProgressStore::exportCsv(const QString&, QString* error) const {
  if (error) *error = QStringLiteral("not written yet");
  return false;
}
bool ProgressStore::forget(QString*) {
  impl_->pending.clear();
  return true;
}
