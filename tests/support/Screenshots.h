#pragma once

#include <QString>

class QImage;
class QWidget;

// What the screenshot programs share: where the pictures go, letting a window settle, and saving.
namespace Screenshots {

// The folder named as the first argument ("screenshots" without one), made where missing.
QString outputFolder(int argc, char* argv[]);

// Lets pending layout and paint events run.
void settle();

// Writes the image and prints its path; says so on stderr when it cannot be written.
void save(const QImage& image, const QString& path);

// Shows the window, lets it settle and saves what it shows.
void save(QWidget* window, const QString& path);

}  // namespace Screenshots
