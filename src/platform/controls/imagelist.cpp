/*
 * Keeps pictures of one size and gives each list a numeric handle, recorded in a shared registry
 * from construction to destruction so that the list can be found again by its number.
 */
#include "platform/controls/imagelist.h"

#include "platform/controls/form.h"

#include <QHash>

namespace {
QHash<qint32, ImageList*>& registre()
{
    static QHash<qint32, ImageList*> r;
    return r;
}
qint32 gProchain = 1;
}  // namespace

ImageList::ImageList(Form* f, const QString& nom, int largeur, int hauteur)
    : QWidget(f), Contrôle(this, f, nom, 0, 0, 0, 0), m_taille(largeur, hauteur),
      m_handle(gProchain++)
{
    QWidget::setVisible(false);
    registre().insert(m_handle, this);
}

ImageList::~ImageList() { registre().remove(m_handle); }

void ImageList::ajouter(const QPixmap& p)
{
    // A null picture is stored as it is, so it still takes up its number.
    m_images.push_back(p.isNull() || p.size() == m_taille ? p : p.scaled(m_taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap ImageList::ListImages(int k) const
{
    if (k < 1 || k > int(m_images.size()))
        return QPixmap();
    return m_images[size_t(k - 1)];
}

ImageList* ImageList::depuisHandle(qint32 handle) { return registre().value(handle); }
