// One version, from the project in CMake, wherever the program shows one.

#include "app/commandline/commandline.h"
#include "app/splash.h"
#include "app/version.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using namespace zorvan;

TEST(Version, SameInTheSplashTheAboutBoxAndTheCommandLine)
{
    const QString shown = QStringLiteral("Zorvan " ZORVAN_VERSION);
    SplashScreen splash;
    const auto *title = splash.findChild<QLabel *>(QStringLiteral("versionLabel"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), shown);
    splash.makeAboutBox();
    EXPECT_EQ(title->text(), shown);
    EXPECT_TRUE(versionText().startsWith(QStringLiteral("zorvan " ZORVAN_VERSION "\n")));
}

// --version gives the version and the licence's copyright line.
TEST(Version, CommandLineAddsTheCopyrightOfTheLicence)
{
    QFile licence(QStringLiteral(ZORVAN_LICENSE));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly | QIODevice::Text));
    QString copyright;
    while (copyright.isEmpty() && !licence.atEnd()) {
        const QString line = QString::fromUtf8(licence.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Copyright ")))
            copyright = line;
    }
    ASSERT_FALSE(copyright.isEmpty());
    EXPECT_EQ(versionText(), QStringLiteral("zorvan " ZORVAN_VERSION "\n") + copyright + QLatin1Char('\n'));
}
