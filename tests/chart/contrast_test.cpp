#include "chart/contrast.h"

#include <gtest/gtest.h>

using namespace zorvan;

TEST(Contrast, RatiosOfKnownPairs)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(255, 255, 0), QColor(255, 255, 0)), 1.0, 1e-9);
    // Published figures: pure yellow on white 1.07, pure blue on white 8.59, grey #777 on white 4.48.
    EXPECT_NEAR(contrastRatio(QColor(255, 255, 0), Qt::white), 1.07, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

TEST(Contrast, ReadableShadeReachesTheMinimumWithTheLeastChange)
{
    const struct
    {
        const char *name;
        QColor color;
        QColor background;
        bool darker; // the shade must be darker (else lighter) than the colour
    } cases[] = {
        {"yellow on white paper", QColor(255, 255, 0), Qt::white, true},
        {"yellow on a grey panel", QColor(255, 255, 0), QColor(240, 240, 240), true},
        {"aqua on a grey button", QColor(0, 255, 255), QColor(239, 239, 239), true},
        {"blue on a dark panel", QColor(0, 0, 255), QColor(53, 53, 53), false},
        {"maroon on a dark panel", QColor(128, 0, 0), QColor(30, 30, 30), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QColor shade = readableOn(c.color, c.background);
        EXPECT_GE(contrastRatio(shade, c.background), 3.0);
        EXPECT_LT(contrastRatio(shade, c.background), 3.1); // no darker or lighter than needed
        EXPECT_EQ(relativeLuminance(shade) < relativeLuminance(c.color), c.darker);
        EXPECT_NEAR(shade.hue(), c.color.hue(), 2); // still a shade of the same hue
    }
}

TEST(Contrast, ReadableColoursAndBadInputAreLeftAlone)
{
    EXPECT_EQ(readableOn(QColor(255, 0, 0), Qt::white), QColor(255, 0, 0)); // 4.0 already
    EXPECT_EQ(readableOn(QColor(0, 128, 0), QColor(240, 240, 240)), QColor(0, 128, 0));
    EXPECT_FALSE(readableOn(QColor(), Qt::white).isValid());
    // A minimum no shade can reach ends at black.
    EXPECT_EQ(readableOn(QColor(255, 255, 0), Qt::white, 30.0), QColor(0, 0, 0));
}
