#pragma once

#include <QImage>
#include <QString>

// The chart's background picture as read from a file, without any widget: the
// window's picture toggle and the command-line exports load it alike.
namespace zorvan {

// A background picture read from a file, or why it could not be.
struct PictureLoad
{
    enum class Failure { None, Missing, Folder, NotARegularFile, TooLarge, NotAllowedKind, Unreadable };
    QImage picture; // null when the file could not be loaded
    Failure failure = Failure::None;
    QString reason; // the system's or the decoder's words, for Unreadable
};

// Loads a background picture. Only a regular file is opened (a FIFO or device
// is refused without being opened), its kind is decided by its content and must
// be one of the raster kinds of the picture dialog's filter (BMP, ICO, JPEG,
// PNG): an SVG, which could fetch other files, is refused whatever its name,
// and the picture must decode within Qt's allocation limit.
struct PictureLimits
{
    qint64 fileBytes = qint64(256) << 20; // no larger file is read into memory
    int decodedMegabytes = 256;           // Qt's allocation limit for the decoded picture
};
PictureLoad loadBackgroundPicture(const QString &fileName, const PictureLimits &limits = {});

// The message for a picture that could not be loaded, in the active language,
// with the file's path and the reason on lines of their own.
QString pictureLoadMessage(const QString &fileName, const PictureLoad &load);

// The picture dialog's filter: the picture kinds the installed image readers
// can load, of bmp, ico, jpg, jpeg, png, emf and wmf.
QString pictureDialogFilter();

} // namespace zorvan
