// One version, from the project in CMake, wherever the program shows one.

#include "app/commandline/commandline.h"
#include "app/settings/memorysettingsstore.h"
#include "app/splash.h"
#include "app/vektaunit.h"
#include "app/version.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace zorvan;

TEST(Version, SameInTheSplashTheAboutBoxTheCaptionAndTheCommandLine)
{
    const QString shown = QStringLiteral("Zorvan " ZORVAN_VERSION);
    TSplashscreen splash;
    const auto *title = splash.findChild<QLabel *>(QStringLiteral("siLabel1"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), shown);
    splash.makeAboutBox();
    EXPECT_EQ(title->text(), shown);

    MemorySettingsStore store;
    TVektaForm window(&store);
    EXPECT_EQ(window.windowTitle(), shown);
    EXPECT_EQ(versionText(), QStringLiteral("zorvan " ZORVAN_VERSION));
}
