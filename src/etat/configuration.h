#pragma once
// The craft settings in force and the pictures every calculator shows, as the settings screen
// frm_Configuration holds them while the program runs. The screen is found by its name among the
// program's screens, and its controls by theirs: the layers above it never name its class.
//
//   const etat::BoîtesRéglages forge = etat::BoîtesDuMétier(QStringLiteral("Forge"));
//   pct_Artisanat->setPicture(etat::ImagesDesRéglages().imglst_CraftGrand->ListImages(7));
#include <QString>
#include <QStringList>

class ImageList;
class PictureBox;
class TextBox;

namespace etat {

struct BoîtesRéglages {
    QString métier;             // the craft as the side menus name it ("Forge", "Alchimie")
    TextBox* niveau = nullptr;  // txt_Niveau<craft>
    TextBox* marge = nullptr;   // txt_Marge<craft>
    TextBox* essai = nullptr;   // txt_Essai<craft>
};

// The boxes of a craft on the settings screen; all null for a name that is no craft.
BoîtesRéglages BoîtesDuMétier(const QString& métier);
// The crafts of the settings screen, in the order of its rows.
const QStringList& Métiers();

// The settings screen's picture lists of the crafts' icons, small and large, and its logo.
struct ImagesRéglages {
    ImageList* imglst_CraftPetit = nullptr;
    ImageList* imglst_CraftGrand = nullptr;
    PictureBox* pct_Logo = nullptr;
};
ImagesRéglages ImagesDesRéglages();

}  // namespace etat
