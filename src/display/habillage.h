#pragma once
// Skins: the pictures that dress the ten screens (backgrounds and picture buttons) and the layout
// tables that place their controls for each screen size, all in a folder Skins/<skin>/ of the
// program's folder: the skin database <skin>.mdb, the shared picture folder Commun and one
// picture folder per screen size (its name without blanks), each with one folder per screen.
#include <QString>
#include <QStringList>

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace Habillage {

// A picture of a screen: the control that takes it (empty for the screen's background) and its
// file, relative to the screen's picture folder.
struct ImageÉcran {
    QString contrôle;
    QString fichier;
};

// One of the ten screens as a skin dresses it, in the order the pictures are applied.
struct ÉcranHabillé {
    QString nom;      // "frm_Accueil", ...
    QString dossier;  // its picture folder: "Accueil", ...
    // The background then the buttons, in order. The status screen's files end with the realm:
    // "Statut/<realm>.jpg" and "Statut/BoutonRetour<realm>.jpg".
    std::vector<ImageÉcran> images(const QString& royaume) const;
};

const std::vector<ÉcranHabillé>& écrans();
const ÉcranHabillé* écran(const QString& nom);

// A size name with every blank removed: the name of its picture folder and of its layout tables.
QString sansBlancs(const QString& taille);
// The layout table of a screen: "<screen>_Commun", or "<screen>_<size without blanks>".
QString tableRésolution(const QString& écran, bool commun, const QString& taille);
// Whether a RésolutionCommune value means the shared folder and layout: exactly "O".
inline bool estCommun(const QString& valeur) { return valeur == u"O"; }
// The layout table that a screen reads at a size, as its row of RésolutionCommune says; none when
// the screen has no row there.
std::optional<QString> tableDeLÉcran(db::Database& base, const QString& écran, const QString& taille);

// How much larger than the design size "800 x 600" a size "<width> x <height>" is, across and
// down; a name of another form is the design size. A size of another shape than the design's
// (5:4) is filled: positions and lengths across follow the width, those down the height, and
// fonts the smaller of the two.
struct Rapports {
    double x = 1, y = 1;
    double police() const { return x < y ? x : y; }
};
Rapports rapports(const QString& taille);

// The size of the last layout applied to the screens; the design size while none is.
Rapports rapportsEnVigueur();
void définirTailleEnVigueur(const QString& taille);
// A width (or a position across) in twips of the design size, at the size in force: for the
// sizes that a screen's code sets itself.
int àLaTaille(int twips);

// A picture of the look kept in the program's folder (a realm's emblem or banner, "Interface/…"):
// the skin's own (dossierSkin, the folder of the skin in force, with its final "/"), drawn for the
// size in force, when its size folder has it, else the program's.
QString cheminDuLook(const QString& dossierSkin, const QString& relatif);
// Whether the size in force has pictures of the look of its own in that skin.
bool lookÀLaTaille(const QString& dossierSkin);

// The skin folder and database of a skin, in the program's folder.
QString dossierSkin(const QString& skin);
QString cheminBaseSkin(const QString& skin);

// Whether the skin can be applied at that size: its folder, its database, the RésolutionCommune
// row of every screen, each screen's layout table and the screen's own row in it. None when all
// are there, else a French message naming the first that is missing. Missing pictures do not
// count: a control whose picture file is absent keeps the picture it has.
// When it can, and ouverte is given, the skin database it read stays open there for the caller.
std::optional<QString> vérifier(const QString& skin, const QString& taille,
                                std::unique_ptr<db::Database>* ouverte = nullptr);

// A check made on another thread: the skin and size checked, the verdict, and the skin database
// it read when the skin can be applied, for the thread that takes the result.
struct Vérification {
    QString skin;
    QString taille;
    std::optional<QString> refus;
    std::unique_ptr<db::Database> base;
};
std::future<Vérification> vérifierDAvance(const QString& skin, const QString& taille);

}  // namespace Habillage
