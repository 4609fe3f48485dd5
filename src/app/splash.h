#pragma once

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <memory>

// The splash window shown while the program starts, and the same window made
// into the About box. The splash has no border, stays on top and hides its link;
// the About box gets a title bar, grows to 150 pixels so that the line under the
// logo shows, shows the link to the home page and has an empty title.
namespace zorvan {

namespace Ui {
class SplashScreen;
}

class SplashScreen : public QDialog
{
    Q_OBJECT

  public:
    explicit SplashScreen(QWidget *parent = nullptr);
    ~SplashScreen() override;

    // Turns this window into the About box (before it is shown).
    void makeAboutBox();

  private:
    std::unique_ptr<Ui::SplashScreen> ui;
};

// The splash window that is alive now (the start-up splash or an About box).
extern QPointer<SplashScreen> splashScreen;

// Creates the start-up splash, shows it without waiting and paints it at once.
void showStartupSplash();
// Releases the start-up splash; it goes when control returns to the event loop.
void releaseSplash();
// Shows a fresh About box owned by `owner`, modally, and releases it afterwards.
void showAboutBox(QWidget *owner);

// The program's home page, and opening it in the default browser; a browser that
// cannot be started is reported with "Couldn't launch default browser".
QUrl homepageUrl();
void openHomepage(QWidget *parent);

} // namespace zorvan
