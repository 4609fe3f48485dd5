#include "app/splash.h"

#include "ui/dialogs/dialogs.h"
#include "app/version.h"

#include "ui_splash.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QScreen>

namespace zorvan {

QPointer<SplashScreen> splashScreen;

QUrl homepageUrl()
{
    return QUrl(QStringLiteral(ZORVAN_HOMEPAGE));
}

void openHomepage(QWidget *parent)
{
    if (!QDesktopServices::openUrl(homepageUrl()))
        dialogs().message(parent, QCoreApplication::translate("Splash", "Couldn't launch default browser"));
}

SplashScreen::SplashScreen(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::SplashScreen>())
{
    ui->setupUi(this);
    setFixedSize(293, 69);
    ui->versionLabel->setText(QStringLiteral("Zorvan " ZORVAN_VERSION));
    ui->homepageLabel->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(homepageUrl().toString(), homepageUrl().host()));
    ui->homepageLabel->setCursor(Qt::PointingHandCursor);
    ui->homepageLabel->hide();
    connect(ui->homepageLabel, &QLabel::linkActivated, this, [this] { openHomepage(this); });
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::makeAboutBox()
{
    setFixedDialogFlags(*this);
    setFixedSize(293, 150);
    // The link only when the build names a home page.
    ui->homepageLabel->setVisible(!homepageUrl().isEmpty());
    setWindowTitle(QString());
}

void showStartupSplash()
{
    splashScreen = new SplashScreen;
    splashScreen->setAttribute(Qt::WA_DeleteOnClose);
    // A window without a parent is placed by the system; the splash stands in the middle.
    if (const QScreen *screen = QApplication::primaryScreen()) {
        QRect frame = splashScreen->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        splashScreen->move(frame.topLeft());
    }
    splashScreen->show();
    splashScreen->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void releaseSplash()
{
    if (splashScreen)
        splashScreen->deleteLater();
}

void showAboutBox(QWidget *owner)
{
    auto *about = new SplashScreen(owner);
    splashScreen = about;
    about->makeAboutBox();
    about->exec();
    delete about;
}

} // namespace zorvan
