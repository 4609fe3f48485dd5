#include "view/background.h"

#include "ui/dialogs/dialogs.h"
#include "chart/chartwidget.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>


namespace zorvan {

void chooseBackgroundPicture(const ViewControls &c, QString &pictureFileName)
{
    if (!c.backgroundPictureButton->isChecked())
        return;
    FileDialogRequest request;
    request.title =
        QCoreApplication::translate("Background", "Background Bitmap");
    request.fileName = pictureFileName;
    if (!pictureFileName.isEmpty())
        request.directory = QFileInfo(pictureFileName).absolutePath();
    request.filter = pictureDialogFilter();
    const std::optional<QString> chosen = dialogs().openPictureFileName(c.form, request);
    if (!chosen) {
        c.mainChartWidget->clearBackgroundImage();
        pictureFileName.clear();
        return;
    }
    pictureFileName = *chosen;
    const PictureLoad load = loadBackgroundPicture(*chosen);
    if (load.picture.isNull()) {
        dialogs().message(c.form, pictureLoadMessage(*chosen, load));
        return;
    }
    c.mainChartWidget->setBackgroundImage(load.picture);
}

void pictureModeChanged(const ViewControls &c)
{
    const PicturePlacement placements[] = {PicturePlacement::Center, PicturePlacement::Stretch,
                                           PicturePlacement::Tile};
    const int index = c.pictureModeCombo->currentIndex();
    if (index < 0 || index >= int(std::size(placements)))
        return;
    c.mainChartWidget->setBackgroundPlacement(placements[index]);
}

} // namespace zorvan
