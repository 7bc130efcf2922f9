// The home screen's handlers of its hidden boxes txt_Skin and txt_Résolution: the skin in force
// dresses the ten screens, and the size in force lays out every loaded screen.
#include "shell/frm_Accueil.h"

#include "display/habillage.h"
#include "display/mise_en_page.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "platform/pictures/images.h"
#include "shell/programme.h"

#include <QScopeGuard>

#include <optional>
#include <utility>
#include <vector>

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
    if (vérification(&ouverte))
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
    if (const auto manque = vérification(&ouverte)) {
        m_miseEnPageAppliquée = false;
        Dialogues::courants().MsgBox(*manque + QStringLiteral(" Les écrans gardent leur présentation d'origine."));
        return;
    }
    Variables& v = variables();
    const db::BaseOuverte base(v.BaseSecondaire, std::move(ouverte), &v.EnregSecondaire);
    // The layout tables are read while the screens are dressed; what this change does not use
    // is dropped with it.
    m_tablesÀLire = lireTablesDAvance(cheminBaseSkin(txt_Skin->Text()), txt_Résolution->Text());
    const auto oubli = qScopeGuard([this] { m_tablesÀLire = {}; });
    AppliquerSkin();
    MettreEnPage();
}

std::optional<QString> frm_Accueil::vérification(std::unique_ptr<db::Database>* ouverte)
{
    const QString skin = txt_Skin->Text();
    const QString taille = txt_Résolution->Text();
    if (m_vérificationÀLire.valid()) {
        Vérification faite = std::exchange(m_vérificationÀLire, {}).get();
        if (faite.skin == skin && faite.taille == taille) {
            *ouverte = std::move(faite.base);
            return faite.refus;
        }
    }
    return vérifier(skin, taille, ouverte);
}

void frm_Accueil::MettreEnPage()
{
    const int16_t nombre = int16_t(programme().fenêtres().chargées().size());
    const bool avant = lookÀLaTaille(variables().DossierSkin);
    définirTailleEnVigueur(txt_Résolution->Text());
    // The emblems and the banners shown take those drawn for the new size (or, back at a size
    // without its own, the program's). The emblems are read while the screens are laid out.
    const bool nouvellesImages = avant || lookÀLaTaille(variables().DossierSkin);
    const QString royaume = variables().RoyaumeActif;
    std::vector<std::pair<Image*, ImageÀLire>> emblèmes;
    if (nouvellesImages)
        for (const QString& r : {QStringLiteral("Albion"), QStringLiteral("Hibernia"), QStringLiteral("Midgard")})
            if (Image* e = emblème(r)) {
                emblèmes.emplace_back(e, ImageÀLire(cheminEmblème(r, r == royaume)));
                emblèmes.back().second.lireDAvance();
            }
    {
        const auto oubli = qScopeGuard([this] { m_tablesLues.clear(); });
        if (m_tablesÀLire.valid())
            m_tablesLues = m_tablesÀLire.get();
        for (IndexFeuille = 0; IndexFeuille < nombre; ++IndexFeuille)
            AppliquerRésolution(IndexFeuille);
    }
    m_miseEnPageAppliquée = true;
    if (!nouvellesImages)
        return;
    for (auto& [e, image] : emblèmes)
        e->setPicture(image.lire());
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
        Form* f = &écranNommé(e.nom);
        // A missing picture leaves the control's picture as it was. Pictures are read when first
        // shown: a screen that is never opened costs no reading.
        for (const ImageÉcran& i : e.images(v.RoyaumeActif)) {
            if (i.contrôle.isEmpty())
                f->setPictureFichier(v.DossierImages + i.fichier);
            else if (auto* b = dynamic_cast<CommandButton*>(f->contrôle(i.contrôle)))
                b->setPictureFichier(v.DossierImages + i.fichier);
        }
        // The home screen is the one shown next: its pictures are read while the other screens
        // are dressed and laid out.
        if (f == this)
            lireImagesDAvance();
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
    // The table is read once; each name takes its row of the lowest Num.
    QHash<QString, LigneRésolution> lignes;
    if (const auto lue = m_tablesLues.constFind(T); lue != m_tablesLues.cend()) {
        if (!*lue)
            return;
        lignes = **lue;
    } else {
        if (!base->existeTable(T))
            return;
        lignes = lignesParNom(*base, T);
    }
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
