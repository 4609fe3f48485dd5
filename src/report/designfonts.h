#pragma once

// The window and the report pages are designed in Windows font families
// ("Comic Sans MS" titles, "Arial" text, the "MS Sans Serif" dialog font).
// substituteDesignFonts() tells Qt which free font of the same shape and width
// to use for each, so that a Linux machine without those fonts shows the
// designed look and not whatever the font matcher picks (for Comic Sans MS that
// is a script face). Call it once after the application object exists and
// before the first window or page is built; calling it again changes nothing.
namespace zorvan {

void substituteDesignFonts();

} // namespace zorvan
