#include "chart/chartmodel.h"

#include <gtest/gtest.h>

using namespace zorvan;

TEST(ChartModel, Placeholder) { Chart c; EXPECT_EQ(c.seriesCount(), 0); }
