#pragma once

// The FIT, TCX and GPX workouts that some tests read in place
// (ZORVAN_WORKOUT_DATA, a folder beside the project). A clone of the project
// alone does not have them; the tests that need them skip with this line.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace zorvan::testing_support {

inline QString workoutDataFolder() { return QString::fromUtf8(ZORVAN_WORKOUT_DATA); }
inline bool hasWorkoutData() { return QFileInfo(workoutDataFolder()).isDir(); }

inline QByteArray readWorkoutFile(const char *name)
{
    QFile file(workoutDataFolder() + u'/' + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zorvan::testing_support

#define ZORVAN_SKIP_WITHOUT_WORKOUT_DATA()                                                                            \
    do {                                                                                                               \
        if (!::zorvan::testing_support::hasWorkoutData())                                                              \
            GTEST_SKIP() << "Workout files not found at " ZORVAN_WORKOUT_DATA                                         \
                            " (the folder beside the project is absent); skipped";                                     \
    } while (false)
