// The skins and the screen-size layout: what the skin and layout handlers of the home screen
// share (the screens a skin dresses, its folders and tables, the size in force).
#include "display/habillage.h"

#include "platform/db/database.h"
#include "platform/dossier/dossier_programme.h"
#include "platform/texte/citation.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <utility>

namespace Habillage {

namespace {

// The one screen whose picture names depend on the realm; images() tests for it.
const QString kStatut = QStringLiteral("frm_Statut");

// The buttons of each screen, in the order their pictures are applied: control, file name.
struct Bouton {
    // The name under which the form finds the button.
    const char16_t* contrôle;
    // The file name without folder or extension; images() adds both, and the realm for the status
    // screen.
    const char16_t* fichier;
};
struct Définition {
    const char16_t* nom;
    const char16_t* dossier;
    std::vector<Bouton> boutons;
};

// The single list of dressed screens, built at the first call. Its order becomes that of écrans(),
// so also the order in which vérifier checks and AppliquerSkin applies. A screen added here needs
// its branch in écranDuProgramme too, because AppliquerSkin uses the form returned without testing
// it.
const std::vector<Définition>& définitions()
{
    static const std::vector<Définition> d = {
        {u"frm_Accueil",
         u"Accueil",
         {{u"cmd_ArtisanatsManuels", u"BoutonArtisanatsManuels"},
          {u"cmd_ArtisanatsMagiques", u"BoutonArtisanatsMagiques"},
          {u"cmd_ArtisanatsSecondaires", u"BoutonArtisanatsSecondaires"},
          {u"cmd_Configuration", u"BoutonConfiguration"},
          {u"cmd_Quitter", u"BoutonQuitter"},
          {u"cmd_News", u"BoutonNews"}}},
        {u"frm_Configuration",
         u"Configuration",
         {{u"cmd_Validation", u"BoutonValidation"}, {u"cmd_Couleur", u"BoutonCouleur"}}},
        {u"frm_ArtisanatsManuels",
         u"ArtisanatsManuels",
         {{u"cmd_AjouterPanier", u"BoutonAjouterPanier"}, {u"cmd_Retour", u"BoutonRetour"}}},
        {u"frm_Archerie", u"Archerie", {{u"cmd_AjouterPanier", u"BoutonAjouterPanier"}, {u"cmd_Retour", u"BoutonRetour"}}},
        {u"frm_ArtisanatsMagiques",
         u"ArtisanatsMagiques",
         {{u"cmd_AjouterPanier", u"BoutonAjouterPanier"}, {u"cmd_Retour", u"BoutonRetour"}}},
        {u"frm_ArtisanatsSecondaires",
         u"ArtisanatsSecondaires",
         {{u"cmd_Retour", u"BoutonRetour"}, {u"cmd_AjouterPanier", u"BoutonAjouterPanier"}}},
        {u"frm_Panier",
         u"Panier",
         {{u"cmd_SupprimerCommande", u"BoutonSupprimerCommande"},
          {u"cmd_SupprimerObjet", u"BoutonSupprimerObjet"},
          {u"cmd_Enregistrer", u"BoutonEnregistrer"},
          {u"cmd_Retour", u"BoutonRetour"}}},
        {u"frm_Statut", u"Statut", {{u"cmd_Retour", u"BoutonRetour"}}},
        {u"frm_ArmesLégendaires",
         u"ArmesLégendaires",
         {{u"cmd_AjouterPanier", u"BoutonAjouterPanier"}, {u"cmd_Retour", u"BoutonRetour"}}},
        {u"frm_News", u"News", {{u"cmd_Retour", u"BoutonRetour"}, {u"cmd_Détails", u"BoutonDétails"}}},
    };
    return d;
}

// The pointer aims into the static list, so it stays valid for the rest of the run.
const Définition* définition(const QString& nom)
{
    for (const Définition& d : définitions())
        if (nom == QString::fromUtf16(d.nom))
            return &d;
    return nullptr;
}

}  // namespace

std::vector<ImageÉcran> ÉcranHabillé::images(const QString& royaume) const
{
    std::vector<ImageÉcran> l;
    const Définition* d = définition(nom);
    if (!d)
        return l;
    // Empty for nine of the screens, so their button files keep the plain name.
    const QString suffixe = nom == kStatut ? royaume : QString();
    // An empty control name marks the background, and AppliquerSkin relies on that mark. For
    // frm_News the list starts with News/Fond.jpg, then News/BoutonRetour.jpg.
    l.push_back({QString(), dossier + (nom == kStatut ? u'/' + royaume : QStringLiteral("/Fond")) + QStringLiteral(".jpg")});
    for (const Bouton& b : d->boutons)
        l.push_back({QString::fromUtf16(b.contrôle),
                     dossier + u'/' + QString::fromUtf16(b.fichier) + suffixe + QStringLiteral(".jpg")});
    return l;
}

const std::vector<ÉcranHabillé>& écrans()
{
    // Built once from the definitions and never changed afterwards, which keeps the pointers given
    // out by écran() valid.
    static const std::vector<ÉcranHabillé> e = [] {
        std::vector<ÉcranHabillé> l;
        for (const Définition& d : définitions())
            l.push_back({QString::fromUtf16(d.nom), QString::fromUtf16(d.dossier)});
        return l;
    }();
    return e;
}

const ÉcranHabillé* écran(const QString& nom)
{
    for (const ÉcranHabillé& e : écrans())
        if (e.nom == nom)
            return &e;
    return nullptr;
}

// Removes the plain space character only: "800 x 600" becomes "800x600", while a tab would stay.
QString sansBlancs(const QString& taille)
{
    QString t = taille;
    t.remove(u' ');
    return t;
}

QString tableRésolution(const QString& écran, bool commun, const QString& taille)
{
    // The size plays no part for a shared layout: frm_Panier gives frm_Panier_Commun, or
    // frm_Panier_800x600 for the size "800 x 600".
    return écran + (commun ? QStringLiteral("_Commun") : u'_' + sansBlancs(taille));
}

std::optional<QString> tableDeLÉcran(db::Database& base, const QString& écran, const QString& taille)
{
    auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM RésolutionCommune WHERE Nom = ?"), {écran}, db::Snapshot);
    if (rs->Eof())
        return std::nullopt;
    return tableRésolution(écran, estCommun(rs->Fields(QStringLiteral("Commun")).texte()), taille);
}

namespace {
Rapports gEnVigueur;
QString gTaille;
}

Rapports rapports(const QString& taille)
{
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d+)\\s*x\\s*(\\d+)\\s*$"));
    const auto m = forme.match(taille);
    if (!m.hasMatch())
        return {};
    const double x = m.captured(1).toDouble() / 800, y = m.captured(2).toDouble() / 600;
    return x > 0 && y > 0 ? Rapports{x, y} : Rapports{};
}

Rapports rapportsEnVigueur() { return gEnVigueur; }

void définirTailleEnVigueur(const QString& taille)
{
    gEnVigueur = rapports(taille);
    gTaille = taille;
}

namespace {
QString cheminÀLaTaille(const QString& dossier, const QString& relatif)
{
    if (dossier.isEmpty() || sansBlancs(gTaille).isEmpty())
        return {};
    const QString chemin = dossier + sansBlancs(gTaille) + u'/' + relatif;
    return QFileInfo::exists(chemin) ? chemin : QString();
}
}  // namespace

QString cheminDuLook(const QString& dossierSkin, const QString& relatif)
{
    const QString propre = cheminÀLaTaille(dossierSkin, relatif);
    return propre.isEmpty() ? cheminProgramme(relatif) : propre;
}

bool lookÀLaTaille(const QString& dossierSkin) { return !cheminÀLaTaille(dossierSkin, QStringLiteral("Interface")).isEmpty(); }

int àLaTaille(int twips) { return int(std::lround(twips * gEnVigueur.x)); }

QString dossierSkin(const QString& skin) { return cheminProgramme(QStringLiteral("Skins/") + skin); }

// The database bears the name of its folder: a skin named Bleu is looked for in
// Skins/Bleu/Bleu.mdb.
QString cheminBaseSkin(const QString& skin) { return dossierSkin(skin) + u'/' + skin + QStringLiteral(".mdb"); }

std::optional<QString> vérifier(const QString& skin, const QString& taille, std::unique_ptr<db::Database>* ouverte)
{
    const auto refus = [&](const QString& raison) {
        return QStringLiteral("L'habillage « %1 » ne peut pas être appliqué en résolution « %2 » : %3.")
            .arg(citation::courte(skin), citation::courte(taille), raison);
    };
    if (skin.isEmpty())
        return QStringLiteral("Aucun habillage n'est choisi.");
    if (skin.contains(u'/') || skin == u"." || skin == u"..")
        return refus(QStringLiteral("ce nom ne peut pas être celui d'un dossier"));
    if (!QFileInfo(dossierSkin(skin)).isDir())
        return refus(QStringLiteral("le dossier %1 est introuvable").arg(dossierSkin(citation::courte(skin))));
    if (!QFileInfo(cheminBaseSkin(skin)).isFile())
        return refus(QStringLiteral("la base %1 est introuvable").arg(cheminBaseSkin(citation::courte(skin))));
    try {
        auto base = db::Database::OpenDatabase(cheminBaseSkin(skin));
        std::optional<db::Lecture> lecture(std::in_place, *base);
        if (!base->existeTable(QStringLiteral("RésolutionCommune")))
            return refus(QStringLiteral("la table RésolutionCommune est absente de sa base"));
        for (const ÉcranHabillé& e : écrans()) {
            const auto trouvée = tableDeLÉcran(*base, e.nom, taille);
            if (!trouvée)
                return refus(QStringLiteral("la table RésolutionCommune n'a pas de ligne pour l'écran %1").arg(e.nom));
            const QString& table = *trouvée;
            if (!base->existeTable(table))
                return refus(QStringLiteral("la table de mise en page %1 est absente").arg(citation::courte(table)));
            auto propre = base->OpenRecordset(
                QStringLiteral("SELECT Num FROM %1 WHERE NomControl = ?").arg(db::identifiant(table)), {e.nom},
                db::Snapshot);
            if (propre->Eof())
                return refus(QStringLiteral("la table %1 n'a pas de ligne pour l'écran %2 lui-même").arg(citation::courte(table), e.nom));
        }
        lecture.reset();
        if (ouverte)
            *ouverte = std::move(base);
    } catch (const db::Erreur& erreur) {
        // The database's sentence goes on after the colon: no capital, no full stop of its own.
        const QString motif = erreur.motif();
        return refus(motif.left(1).toLower() + motif.mid(1));
    }
    return std::nullopt;
}

std::future<Vérification> vérifierDAvance(const QString& skin, const QString& taille)
{
    return std::async(std::launch::async, [skin, taille] {
        Vérification v{skin, taille, std::nullopt, nullptr};
        v.refus = vérifier(skin, taille, &v.base);
        return v;
    });
}

}  // namespace Habillage
