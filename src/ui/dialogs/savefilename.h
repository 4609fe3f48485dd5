#pragma once

#include "ui/dialogs/dialogs.h"

#include <optional>

class QWidget;

// Asking for the name of a file to save, the same way for every save command.
//
// A name typed without an extension gets the request's default suffix, as on
// every desktop. That makes it the name of another file than the one the
// dialog saw: when that file exists, the user is asked before it is replaced,
// and answering no asks for a name again (as the dialog itself does). A name
// the dialog returns with an extension it has confirmed itself.
namespace zorvan {

// Which dialog of the seam asks.
enum class SaveDialogKind { File, Picture };

// The full path to save to, or nothing when the user cancels.
std::optional<QString> askSaveFileName(QWidget *parent, FileDialogRequest request,
                                       SaveDialogKind kind = SaveDialogKind::File);

// `fileName` with ".suffix" added when its name has no extension (no dot at
// all, as Qt's own dialog decides); unchanged when `suffix` is empty.
QString withDefaultSuffix(const QString &fileName, const QString &suffix);

// Offers the workout's name with `suffix` ("ride.hrm" -> "ride.pdf") in the
// workout's folder; leaves the request as it is when no workout is open.
void offerBesideWorkout(FileDialogRequest &request, const QString &workoutFile, const QString &suffix);

} // namespace zorvan
