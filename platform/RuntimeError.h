#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

// An error met while the program runs that it cannot put right. The handlers it passes through on its
// way out add their names, so the message that reaches the user tells where it went: the first line
// says what happened, each further line (after a carriage return) names a handler, innermost first.
class RuntimeError : public std::exception {
 public:
  explicit RuntimeError(QString message);

  const QString& message() const { return message_; }
  // Adds a carriage return and the handler's location name ("StaticURL.MouseUp") to the message.
  void appendLocation(const QString& location);

  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

// Runs body; a RuntimeError that leaves it gets location appended and goes on as the same error.
// Errors of other kinds pass through untouched.
template <class Body>
decltype(auto) withLocation(const char* location, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (RuntimeError& error) {
    error.appendLocation(QString::fromLatin1(location));
    throw;
  }
}
