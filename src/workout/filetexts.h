#pragma once

#include "formats/hrm/workoutfile.h"
#include "formats/workoutreader.h"

#include <QString>

// Why a workout file could not be opened or read, in the active language: the
// window's messages and the command-line exports say it alike.
namespace zorvan {

// Why a workout file's content cannot be read (a FIT file without records,
// say), in the active language; empty when it was read.
QString workoutReadFailureReason(const WorkoutRead &read);

// "IDS_175", then the path and the reason of `failure`, one to a line, in the
// active language.
QString fileFailureText(const QString &path, const FileFailure &failure);

// Why a file could not be read or written, in the active language: the system's
// words, or what kind of file it is when that is the cause.
QString fileFailureReason(const FileFailure &failure);

} // namespace zorvan
