#pragma once

#include <QString>

class QImage;
class QWidget;
class Window1;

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

// Gives the main window's rows a fixed random source and draws its row again from it (the opening
// row was drawn before), so that every run shows the same rows and two builds can be compared.
void drawRowsFromSeed(Window1* window);

}  // namespace Screenshots
