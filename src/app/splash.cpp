#include "app/splash.h"

#include "ui/dialogs/dialogs.h"
#include "app/version.h"

#include "ui_splash.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>

namespace zorvan {

QPointer<TSplashscreen> Splashscreen;

QUrl homepageUrl()
{
    return QUrl(QStringLiteral(ZORVAN_HOMEPAGE));
}

void openHomepage(QWidget *parent)
{
    if (!QDesktopServices::openUrl(homepageUrl()))
        dialogs().message(parent, QStringLiteral("Couldn't launch default browser"));
}

TSplashscreen::TSplashscreen(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TSplashscreen>())
{
    ui->setupUi(this);
    setFixedSize(293, 69);
    ui->siLabel1->setText(QStringLiteral("Zorvan " ZORVAN_VERSION));
    ui->WebLabel1->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(homepageUrl().toString(), homepageUrl().host()));
    ui->WebLabel1->setCursor(Qt::PointingHandCursor);
    ui->WebLabel1->hide();
    connect(ui->WebLabel1, &QLabel::linkActivated, this, [this] { openHomepage(this); });
}

TSplashscreen::~TSplashscreen() = default;

void TSplashscreen::makeAboutBox()
{
    setFixedDialogFlags(*this);
    setFixedSize(293, 150);
    // The link only when the build names a home page.
    ui->WebLabel1->setVisible(!homepageUrl().isEmpty());
    setWindowTitle(QString());
}

void showStartupSplash()
{
    Splashscreen = new TSplashscreen;
    Splashscreen->setAttribute(Qt::WA_DeleteOnClose);
    // A window without a parent is placed by the system; the splash stands in the middle.
    if (const QScreen *screen = QApplication::primaryScreen()) {
        QRect frame = Splashscreen->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        Splashscreen->move(frame.topLeft());
    }
    Splashscreen->show();
    Splashscreen->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void releaseSplash()
{
    if (Splashscreen)
        Splashscreen->deleteLater();
}

void showAboutBox(QWidget *owner)
{
    auto *about = new TSplashscreen(owner);
    Splashscreen = about;
    about->makeAboutBox();
    about->exec();
    delete about;
}

} // namespace zorvan
