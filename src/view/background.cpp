#include "view/background.h"

#include "app/dialogs/dialogs.h"
#include "chart/chartwidget.h"
#include "hrm/commands/ids.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace zorvan {

QString pictureDialogFilter()
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char *suffix : {"bmp", "ico", "jpg", "jpeg", "png", "emf", "wmf"})
        if (readable.contains(QByteArray(suffix)))
            patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return QStringLiteral("Alle (") + patterns.join(u' ') + u')';
}

void SpeedButton11Click(const ViewControls &c, QString &pictureFileName)
{
    if (!c.SpeedButton11->isChecked())
        return;
    FileDialogRequest request;
    request.title =
        inLanguage(QStringLiteral("Baggrundsbillede til grafikken"), QStringLiteral("Background Bitmap"));
    request.fileName = pictureFileName;
    if (!pictureFileName.isEmpty())
        request.directory = QFileInfo(pictureFileName).absolutePath();
    request.filter = pictureDialogFilter();
    const std::optional<QString> chosen = dialogs().openPictureFileName(c.form, request);
    if (!chosen) {
        c.Chart1->clearBackgroundImage();
        pictureFileName.clear();
        return;
    }
    pictureFileName = *chosen;
    QImageReader reader(*chosen);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        dialogs().message(c.form, inLanguage(QStringLiteral("Billedet kunne ikke indlæses:\n"),
                                             QStringLiteral("The picture could not be loaded:\n")) +
                                      QDir::toNativeSeparators(*chosen));
        return;
    }
    c.Chart1->setBackgroundImage(picture);
}

void ComboBox4Change(const ViewControls &c)
{
    const PicturePlacement placements[] = {PicturePlacement::Center, PicturePlacement::Stretch,
                                           PicturePlacement::Tile};
    const int index = c.ComboBox4->currentIndex();
    if (index < 0 || index >= int(std::size(placements)))
        return;
    c.Chart1->setBackgroundPlacement(placements[index]);
}

} // namespace zorvan
