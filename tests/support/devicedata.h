#pragma once

// The recordings written by heart-rate monitors that some tests read in place
// (ZORVAN_DEVICE_DATA, a folder beside the project). A clone of the project
// alone does not have them; the tests that need them skip with this line.
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace zorvan::testing_support {

inline QString deviceDataFolder() { return QString::fromUtf8(ZORVAN_DEVICE_DATA); }
inline bool hasDeviceData() { return QFileInfo(deviceDataFolder()).isDir(); }

} // namespace zorvan::testing_support

#define ZORVAN_SKIP_WITHOUT_DEVICE_DATA()                                                                             \
    do {                                                                                                               \
        if (!::zorvan::testing_support::hasDeviceData())                                                               \
            GTEST_SKIP() << "Device recordings not found at " ZORVAN_DEVICE_DATA                                      \
                            " (the folder beside the project is absent); skipped";                                     \
    } while (false)
