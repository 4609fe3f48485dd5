#pragma once

#include "view/viewcontrols.h"
#include "workout/backgroundpicture.h"

#include <QString>

// The main chart's background picture: the toggle backgroundPictureButton with the
// picture dialog, and the placement list pictureModeCombo (0 centred, 1 stretched,
// 2 tiled). Both act on the chart at once.
namespace zorvan {

// Runs after the toggle changed its state. Down: asks for a picture; a chosen
// file becomes the background (one that cannot be read gives a message and
// the former picture stays), cancelling clears the background and
// `pictureFileName`. Up: nothing. `pictureFileName` is the dialog's file name,
// kept even for a file that could not be read.
void chooseBackgroundPicture(const ViewControls &controls, QString &pictureFileName);

// Sets the placement of the chosen item; no item chosen changes nothing.
void pictureModeChanged(const ViewControls &controls);

} // namespace zorvan
