#pragma once

#include "controls/PressClaiming.h"

#include <QColor>
#include <QLabel>

#include <functional>

class QEnterEvent;

// A label that behaves like a hyperlink: underlined, blue, magenta while the pointer is over it and
// red while it is pressed. A click hands URL (or, when URL is empty, the label's own text) to the
// desktop, which opens it with the user's default application; a release that is not strictly inside
// the label opens nothing. If the desktop cannot open it, the user is told so, with the address.
//
// Each of the label's handlers adds its location name ("StaticURL.MouseUp") to a RuntimeError that
// passes through it.
class StaticURL : public PressClaiming<QLabel> {
  Q_OBJECT
 public:
  static inline const QColor kNormalColor{0, 0, 255};
  static inline const QColor kHoverColor{255, 0, 255};
  static inline const QColor kPressedColor{255, 0, 0};

  explicit StaticURL(QWidget* parent = nullptr);

  QString URL;

  // Styles the label (blue, underlined), then raises opened(), in which the owner sets the caption
  // and URL.
  void open();

  QColor textColor() const;

  // What a click hands the address to (false: it could not be opened): the desktop's opener
  // (UrlOpener::open) unless another is handed in.
  using Opener = std::function<bool(const QString& url)>;
  void setOpener(Opener opener) { opener_ = std::move(opener); }

 signals:
  void opened();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool pressDown(QPoint p) override;
  void pressUp(QPoint p) override;

 private:
  void setTextColor(const QColor& color);
  void tellOpenFailed(const QString& target);

  Opener opener_;
};
