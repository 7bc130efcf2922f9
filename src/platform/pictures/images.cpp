/*
 * Checks that a path names a file before decoding it, and gives callers an empty result instead of
 * an error.
 */
#include "platform/pictures/images.h"

#include "images_integrees.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap LoadPicture(const QString& chemin)
{
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return QPixmap();
    QImageReader lecteur(chemin);
    // The content decides the format, so a PNG named .gif still loads.
    lecteur.setDecideFormatFromContent(true);
    const QImage image = lecteur.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QIcon LoadIcon(const QString& chemin)
{
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return QIcon();
    QIcon icône(chemin);
    // No available size means that nothing in the file could be used.
    return icône.availableSizes().isEmpty() ? QIcon() : icône;
}

QPixmap imageIntégrée(const QString& nom)
{
    const QImage image = tavrel::imageIntegree(nom);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
