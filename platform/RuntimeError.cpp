#include "platform/RuntimeError.h"

RuntimeError::RuntimeError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

void RuntimeError::appendLocation(const QString& location) {
  message_ += QChar(13);
  message_ += location;
  utf8_ = message_.toUtf8();
}
