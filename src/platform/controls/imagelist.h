#pragma once
// A picture list: pictures of one size, numbered from 1, reached by the handle that a side menu
// takes as its picture source.
#include "platform/controls/controles.h"

#include <QSize>

class ImageList : public QWidget, public Contrôle {
public:
    ImageList(Form* f, const QString& nom, int largeur, int hauteur);
    ~ImageList() override;
    Genre genre() const override { return Genre::ImageList; }

    void ajouter(const QPixmap& p);
    // Picture k, counted from 1; an empty picture outside the list.
    QPixmap ListImages(int k) const;
    int ListCount() const { return int(m_images.size()); }
    QSize taille() const { return m_taille; }
    // The list's handle, as a 32-bit whole number.
    qint32 hIml() const { return m_handle; }
    static ImageList* depuisHandle(qint32 handle);

private:
    std::vector<QPixmap> m_images;
    QSize m_taille;
    qint32 m_handle;
};
