// The skins and the screen-size layout: the home screen's handlers of its hidden boxes txt_Skin
// and txt_Résolution, and what they share.
#include "display/habillage.h"

#include "basket/frm_Panier.h"
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "display/mise_en_page.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "platform/pictures/images.h"
#include "platform/texte/citation.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"
#include "shell/frm_News.h"
#include "shell/frm_Statut.h"
#include "shell/programme.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace Habillage {

namespace {

const QString kStatut = QStringLiteral("frm_Statut");

// The buttons of each screen, in the order their pictures are applied: control, file name.
struct Bouton {
    const char16_t* contrôle;
    const char16_t* fichier;
};
struct Définition {
    const char16_t* nom;
    const char16_t* dossier;
    std::vector<Bouton> boutons;
};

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
    const QString suffixe = nom == kStatut ? royaume : QString();
    l.push_back({QString(), dossier + (nom == kStatut ? u'/' + royaume : QStringLiteral("/Fond")) + QStringLiteral(".jpg")});
    for (const Bouton& b : d->boutons)
        l.push_back({QString::fromUtf16(b.contrôle),
                     dossier + u'/' + QString::fromUtf16(b.fichier) + suffixe + QStringLiteral(".jpg")});
    return l;
}

const std::vector<ÉcranHabillé>& écrans()
{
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

QString sansBlancs(const QString& taille)
{
    QString t = taille;
    t.remove(u' ');
    return t;
}

QString tableRésolution(const QString& écran, bool commun, const QString& taille)
{
    return écran + (commun ? QStringLiteral("_Commun") : u'_' + sansBlancs(taille));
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
QString cheminÀLaTaille(const QString& relatif)
{
    const QString dossier = variables().DossierSkin;
    if (dossier.isEmpty() || sansBlancs(gTaille).isEmpty())
        return {};
    const QString chemin = dossier + sansBlancs(gTaille) + u'/' + relatif;
    return QFileInfo::exists(chemin) ? chemin : QString();
}
}  // namespace

QString cheminDuLook(const QString& relatif)
{
    const QString propre = cheminÀLaTaille(relatif);
    return propre.isEmpty() ? cheminProgramme(relatif) : propre;
}

bool lookÀLaTaille() { return !cheminÀLaTaille(QStringLiteral("Interface")).isEmpty(); }

int àLaTaille(int twips) { return int(std::lround(twips * gEnVigueur.x)); }

QString dossierSkin(const QString& skin) { return cheminProgramme(QStringLiteral("Skins/") + skin); }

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
        if (!base->existeTable(QStringLiteral("RésolutionCommune")))
            return refus(QStringLiteral("la table RésolutionCommune est absente de sa base"));
        for (const ÉcranHabillé& e : écrans()) {
            auto rs = base->OpenRecordset(QStringLiteral("SELECT * FROM RésolutionCommune WHERE Nom = ?"), {e.nom},
                                          db::Snapshot);
            if (rs->Eof())
                return refus(QStringLiteral("la table RésolutionCommune n'a pas de ligne pour l'écran %1").arg(e.nom));
            const QString table = tableRésolution(e.nom, estCommun(rs->Fields(QStringLiteral("Commun")).texte()), taille);
            if (!base->existeTable(table))
                return refus(QStringLiteral("la table de mise en page %1 est absente").arg(citation::courte(table)));
            auto propre = base->OpenRecordset(
                QStringLiteral("SELECT Num FROM %1 WHERE NomControl = ?").arg(db::identifiant(table)), {e.nom},
                db::Snapshot);
            if (propre->Eof())
                return refus(QStringLiteral("la table %1 n'a pas de ligne pour l'écran %2 lui-même").arg(citation::courte(table), e.nom));
        }
        if (ouverte)
            *ouverte = std::move(base);
    } catch (const db::Erreur& erreur) {
        // The database's sentence goes on after the colon: no capital, no full stop of its own.
        const QString motif = erreur.motif();
        return refus(motif.left(1).toLower() + motif.mid(1));
    }
    return std::nullopt;
}

Form* écranDuProgramme(const QString& nom)
{
    Programme& p = programme();
    if (nom == u"frm_Accueil")
        return &p.Accueil();
    if (nom == u"frm_Configuration")
        return &p.Configuration();
    if (nom == u"frm_ArtisanatsManuels")
        return &p.ArtisanatsManuels();
    if (nom == u"frm_Archerie")
        return &p.Archerie();
    if (nom == u"frm_ArtisanatsMagiques")
        return &p.ArtisanatsMagiques();
    if (nom == u"frm_ArtisanatsSecondaires")
        return &p.ArtisanatsSecondaires();
    if (nom == u"frm_Panier")
        return &p.Panier();
    if (nom == u"frm_Statut")
        return &p.Statut();
    if (nom == u"frm_ArmesLégendaires")
        return &p.ArmesLégendaires();
    if (nom == u"frm_News")
        return &p.News();
    return nullptr;
}

}  // namespace Habillage

using namespace Habillage;

namespace {

// The skin database for one step: the connection held for the whole change when there is one,
// else one of the step's own, closed at its end.
class BaseDuSkin {
public:
    explicit BaseDuSkin(Variables& v) : m_v(v)
    {
        if (!v.BaseSecondaire || v.BaseSecondaire->chemin() != v.CheminBaseSkin)
            m_propre.emplace(v.BaseSecondaire, v.CheminBaseSkin, &v.EnregSecondaire);
    }
    db::Database* operator->() const { return m_v.BaseSecondaire.get(); }
    db::Database& operator*() const { return *m_v.BaseSecondaire; }

private:
    Variables& m_v;
    std::optional<db::BaseOuverte> m_propre;
};

}  // namespace

// ----- The home screen's skin and layout handlers -----

void frm_Accueil::txt_Skin_Change()
{
    if (txt_Résolution->Text().isEmpty())
        return;
    // A skin that cannot be applied changes nothing; the settings screen says why before it
    // writes the box.
    std::unique_ptr<db::Database> ouverte;
    if (vérifier(txt_Skin->Text(), txt_Résolution->Text(), &ouverte))
        return;
    // The skin database read by the check serves the pictures and the layout, then closes.
    Variables& v = variables();
    const db::BaseOuverte base(v.BaseSecondaire, std::move(ouverte), &v.EnregSecondaire);
    AppliquerSkin();
    // When the layout of the size in force could not be applied, the new skin lays it out.
    if (!m_miseEnPageAppliquée)
        MettreEnPage();
}

void frm_Accueil::txt_Résolution_Change()
{
    std::unique_ptr<db::Database> ouverte;
    if (const auto manque = vérifier(txt_Skin->Text(), txt_Résolution->Text(), &ouverte)) {
        m_miseEnPageAppliquée = false;
        Dialogues::courants().MsgBox(*manque + QStringLiteral(" Les écrans gardent leur présentation d'origine."));
        return;
    }
    Variables& v = variables();
    const db::BaseOuverte base(v.BaseSecondaire, std::move(ouverte), &v.EnregSecondaire);
    AppliquerSkin();
    MettreEnPage();
}

void frm_Accueil::MettreEnPage()
{
    const int16_t nombre = int16_t(programme().fenêtres().chargées().size());
    const bool avant = lookÀLaTaille();
    définirTailleEnVigueur(txt_Résolution->Text());
    for (IndexFeuille = 0; IndexFeuille < nombre; ++IndexFeuille)
        AppliquerRésolution(IndexFeuille);
    m_miseEnPageAppliquée = true;
    // The emblems and the banners shown take those drawn for the new size (or, back at a size
    // without its own, the program's).
    if (!avant && !lookÀLaTaille())
        return;
    const QString royaume = variables().RoyaumeActif;
    for (const QString& r : {QStringLiteral("Albion"), QStringLiteral("Hibernia"), QStringLiteral("Midgard")})
        if (Image* e = emblème(r))
            e->setPicture(LoadPicture(cheminEmblème(r, r == royaume)));
    for (Form* f : programme().fenêtres().chargées())
        if (auto* bannière = dynamic_cast<Image*>(f->contrôle(QStringLiteral("img_Bannière"))); bannière && !bannière->Picture().isNull())
            bannière->setPicture(LoadPicture(cheminBannière(royaume)));
}

void frm_Accueil::DéfinirDossierImages(const QString& écran)
{
    Variables& v = variables();
    v.RequêteGlobale = QStringLiteral("SELECT * FROM RésolutionCommune WHERE Nom = ?");
    v.EnregSecondaire = v.BaseSecondaire->OpenRecordset(v.RequêteGlobale, {écran});
    v.EnregSecondaire->MoveFirst();
    const bool commun = !v.EnregSecondaire->Eof() && estCommun(v.EnregSecondaire->Fields(QStringLiteral("Commun")).texte());
    v.DossierImages = v.DossierSkin + (commun ? QStringLiteral("Commun") : sansBlancs(txt_Résolution->Text())) + u'/';
    v.EnregSecondaire->Close();
    v.EnregSecondaire.reset();
}

void frm_Accueil::AppliquerSkin()
{
    Variables& v = variables();
    const QString skin = txt_Skin->Text();
    v.DossierSkin = dossierSkin(skin) + u'/';
    v.CheminBaseSkin = cheminBaseSkin(skin);
    const BaseDuSkin base(v);
    for (const ÉcranHabillé& e : écrans()) {
        DéfinirDossierImages(e.nom);
        Form* f = écranDuProgramme(e.nom);
        // A missing picture leaves the control's picture as it was. Pictures are read when first
        // shown: a screen that is never opened costs no reading.
        for (const ImageÉcran& i : e.images(v.RoyaumeActif)) {
            if (i.contrôle.isEmpty())
                f->setPictureFichier(v.DossierImages + i.fichier);
            else if (auto* b = dynamic_cast<CommandButton*>(f->contrôle(i.contrôle)))
                b->setPictureFichier(v.DossierImages + i.fichier);
        }
        if (e.nom == u"frm_Statut")
            v.DossierStatut = v.DossierImages + QStringLiteral("Statut/");
    }
}

void frm_Accueil::AppliquerRésolution(int16_t indexFeuille)
{
    Variables& v = variables();
    const auto& chargées = programme().fenêtres().chargées();
    if (indexFeuille < 0 || size_t(indexFeuille) >= chargées.size())
        return;
    Form& S = *chargées[size_t(indexFeuille)];
    const QString N = S.Name();
    const BaseDuSkin base(v);
    v.EnregSecondaire = base->OpenRecordset(QStringLiteral("SELECT * FROM RésolutionCommune WHERE Nom = ?"), {N},
                                            db::Snapshot);
    // A screen without its row, its table or its own row keeps its layout.
    if (v.EnregSecondaire->Eof())
        return;
    const QString T = tableRésolution(N, estCommun(v.EnregSecondaire->Fields(QStringLiteral("Commun")).texte()),
                                      txt_Résolution->Text());
    if (!base->existeTable(T))
        return;
    // The table is read once; each name takes its row of the lowest Num.
    const QHash<QString, LigneRésolution> lignes = lignesParNom(*base, T);
    const auto propre = lignes.constFind(N);
    if (propre == lignes.cend())
        return;
    if (const auto l = propre->nombre(Colonne::Width); l && *l > 0 && propre->drapeau(Colonne::ChangeWidth))
        S.setWidth(int(*l));
    if (const auto h = propre->nombre(Colonne::Height); h && *h > 0 && propre->drapeau(Colonne::ChangeHeight))
        S.setHeight(int(*h));
    for (Contrôle* c : S.Controls()) {
        const auto l = lignes.constFind(c->Name());
        if (l != lignes.cend())
            appliquerLigne(*c, *l);
    }
}
