#pragma once
// Object pictures and icons, loaded from the file names the data gives (ImageAbsente):
//   Objets/<realm>/<name>           pictures of classic objects (manual, archery, legendary,
//                                   secondary crafts); an empty name shows Objets/Commun/PasImage.gif
//   Objets/<realm>/Icônes/<name>    icons of classic objects; an empty name shows no icon
//   Objets/Commun/<name>            icons of alchemy objects, gems and dyes; an empty name shows
//                                   no icon, or the placeholder for a dye's icon
// A missing file shows an empty picture. A screen's picture-name handler calls, for example:
//   txt_Image->Change = [this] { commun::AfficherImageObjet(img_Objet, txt_Image->Text()); };
#include <QString>

class Image;
class PictureBox;

namespace commun {

inline const QString ImageAbsente = QStringLiteral("PasImage.gif");

// Full paths in the program's folder, for the current realm (RoyaumeActif).
QString CheminImageAbsente();
QString CheminImageObjet(const QString& nom);    // the placeholder for an empty name
QString CheminIcôneObjet(const QString& nom);    // empty for an empty name
QString CheminIcôneCommune(const QString& nom);  // empty for an empty name

void AfficherImageObjet(Image* image, const QString& nom);
void AfficherIcôneObjet(Image* image, const QString& nom);
// placeholderSiVide: an empty name shows PasImage.gif (a dye's icon) instead of no icon.
void AfficherIcôneCommune(Image* image, const QString& nom, bool placeholderSiVide = false);
// The same into a picture box (the icons pct_Icone... of the magic screen).
void AfficherIcôneCommune(PictureBox* image, const QString& nom, bool placeholderSiVide = false);

}  // namespace commun
