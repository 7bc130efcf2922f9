#include "shell/frm_Accueil.h"

#include "basket/frm_Panier.h"
#include "basket/liste_commandes.h"
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "display/habillage.h"
#include "platform/dialogs/dialogues.h"
#include "platform/pictures/images.h"
#include "platform/texte/citation.h"
#include "shell/frm_Configuration.h"
#include "shell/frm_News.h"
#include "shell/programme.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <future>
#include <optional>
#include <utility>

namespace {

const QString kFichierAlchimie = QStringLiteral("/Artisanat_Alchimie.mdb");

// A realm's craft database in the program's folder.
QString cheminRoyaume(const QString& royaume) { return cheminProgramme(QStringLiteral("Artisanat_%1.mdb").arg(royaume)); }

// The folder named by a link's connection: without ";DATABASE=" before it and the file name after.
QString dossierDuLien(const QString& connexion)
{
    const QString préfixe = QStringLiteral(";DATABASE=");
    return connexion.size() >= préfixe.size() + kFichierAlchimie.size()
               ? connexion.mid(préfixe.size(), connexion.size() - préfixe.size() - kFichierAlchimie.size())
               : QString();
}

// Which realm files' links to the alchemy file already name the program's folder and can be
// read: the reading half of linking, done on another thread while the screens are dressed. It
// only reads; a link not known good is made on the program's thread, which says what fails.
std::future<QList<bool>> liensDéjàBons(const QStringList& royaumes, const QString& dossier)
{
    QStringList chemins;
    for (const QString& r : royaumes)
        chemins.push_back(cheminRoyaume(r));
    return std::async(std::launch::async, [chemins, dossier] {
        QList<bool> bons(chemins.size(), false);
        for (qsizetype i = 0; i < chemins.size(); ++i)
            try {
                auto base = db::Database::OpenDatabase(chemins[i]);
                db::TableLiée table = base->TableDefs(QStringLiteral("Alchimie_ListeObjets"));
                if (dossierDuLien(table.Connect()) != dossier)
                    continue;
                table.RefreshLink();
                base->Close();
                bons[i] = true;
            } catch (...) {
            }
        return bons;
    });
}

// The name held by a settings table of one row; none when it cannot be read (the reading in its
// place then says why).
std::optional<QString> nomEnregistré(db::Database& base, const QString& table)
{
    try {
        auto rs = base.OpenRecordset(QStringLiteral("SELECT Nom FROM %1").arg(db::identifiant(table)));
        if (!rs->Eof())
            return rs->Fields(QStringLiteral("Nom")).texte();
    } catch (const db::Erreur&) {
    }
    return std::nullopt;
}

}  // namespace

QString cheminEmblème(const QString& royaume, bool ombré)
{
    return Habillage::cheminDuLook(variables().DossierSkin,
                                   QStringLiteral("Interface/Ecu%1%2.gif").arg(royaume, ombré ? QStringLiteral("Ombre") : QString()));
}

QString cheminBannière(const QString& royaume)
{
    return Habillage::cheminDuLook(variables().DossierSkin, QStringLiteral("Interface/Bannière%1.gif").arg(royaume));
}

QString cheminIcôneRoyaume(const QString& royaume)
{
    return cheminProgramme(QStringLiteral("Interface/Icônes/%1.ico").arg(royaume));
}

frm_Accueil::frm_Accueil() : Form(QStringLiteral("frm_Accueil"))
{
    setCaption(QStringLiteral("Tavrel - Artisanats"));
    setWidth(12000);
    setHeight(9000);
    // Picture buttons: the skin draws what each one does; the caption shows only while a button
    // has no picture (no skin applied).
    cmd_ArtisanatsManuels = new CommandButton(this, QStringLiteral("cmd_ArtisanatsManuels"), 120, 1680, 3255, 615,
                                              QStringLiteral("Artisanats manuels"));
    cmd_ArtisanatsMagiques = new CommandButton(this, QStringLiteral("cmd_ArtisanatsMagiques"), 120, 2400, 3255, 615,
                                               QStringLiteral("Artisanats magiques"));
    cmd_ArtisanatsSecondaires = new CommandButton(this, QStringLiteral("cmd_ArtisanatsSecondaires"), 120, 3120, 3255,
                                                  615, QStringLiteral("Artisanats secondaires"));
    cmd_Configuration = new CommandButton(this, QStringLiteral("cmd_Configuration"), 120, 6960, 3255, 615,
                                          QStringLiteral("Configuration"));
    cmd_News = new CommandButton(this, QStringLiteral("cmd_News"), 120, 7680, 3255, 615, QStringLiteral("News"));
    cmd_Quitter = new CommandButton(this, QStringLiteral("cmd_Quitter"), 8160, 7440, 3255, 615, QStringLiteral("Quitter"));
    img_Albion = new Image(this, QStringLiteral("img_Albion"), 10080, 2160, 1260, 1260);
    img_Hibernia = new Image(this, QStringLiteral("img_Hibernia"), 10080, 3480, 1260, 1260);
    img_Midgard = new Image(this, QStringLiteral("img_Midgard"), 10080, 4800, 1260, 1260);
    txt_Skin = new TextBox(this, QStringLiteral("txt_Skin"), 9240, 120, 1095, 285);
    txt_Résolution = new TextBox(this, QStringLiteral("txt_Résolution"), 10440, 120, 1095, 285);
    // These two boxes stay hidden: they hold the names of the skin and the resolution, and their
    // Change handlers are attached below.
    txt_Skin->setVisible(false);
    txt_Résolution->setVisible(false);

    // Unshaded emblems to start with; Form_Load then replaces that of the active realm with its
    // shaded file.
    img_Albion->setPicture(imageIntégrée(QStringLiteral("EcuAlbion")));
    img_Hibernia->setPicture(imageIntégrée(QStringLiteral("EcuHibernia")));
    img_Midgard->setPicture(imageIntégrée(QStringLiteral("EcuMidgard")));

    txt_Skin->Change = [this] { txt_Skin_Change(); };
    txt_Résolution->Change = [this] { txt_Résolution_Change(); };
    img_Albion->Click = [this] { img_Albion_Click(); };
    img_Hibernia->Click = [this] { img_Hibernia_Click(); };
    img_Midgard->Click = [this] { img_Midgard_Click(); };
    cmd_ArtisanatsManuels->Click = [this] { cmd_ArtisanatsManuels_Click(); };
    cmd_ArtisanatsMagiques->Click = [this] { cmd_ArtisanatsMagiques_Click(); };
    cmd_ArtisanatsSecondaires->Click = [this] { cmd_ArtisanatsSecondaires_Click(); };
    cmd_Configuration->Click = [this] { cmd_Configuration_Click(); };
    cmd_News->Click = [this] { cmd_News_Click(); };
    cmd_Quitter->Click = [this] { cmd_Quitter_Click(); };
}

frm_Accueil::~frm_Accueil() = default;

// Null for a name other than the three realms. Form_Load tests for it, but ChoisirRoyaume uses the
// result directly and so must be given one of the three.
Image* frm_Accueil::emblème(const QString& royaume) const
{
    if (royaume == u"Albion")
        return img_Albion;
    if (royaume == u"Hibernia")
        return img_Hibernia;
    if (royaume == u"Midgard")
        return img_Midgard;
    return nullptr;
}

void frm_Accueil::Form_Load()
{
    Variables& v = variables();
    frm_Configuration& configuration = programme().Configuration();

    v.CheminPanier = cheminProgramme(QStringLiteral("Panier.mdb"));
    v.CheminArtisanatAlchimie = cheminProgramme(QStringLiteral("Artisanat_Alchimie.mdb"));
    v.CheminConfig = cheminProgramme(QStringLiteral("Config.mdb"));
    // The links of the realm files to the alchemy file are checked while the settings are read
    // and the screens dressed; nothing here writes to a realm file.
    const QStringList royaumes = {QStringLiteral("Albion"), QStringLiteral("Hibernia"), QStringLiteral("Midgard")};
    auto liensBons = liensDéjàBons(royaumes, programme().dossier());

    v.BaseGlobale = db::Database::OpenDatabase(v.CheminConfig);
    // The skin and size of the last session are checked on another thread while the settings are
    // read and the screens made. What the start-up does not take is dropped with it.
    const auto skin = nomEnregistré(*v.BaseGlobale, QStringLiteral("DernièreSkin"));
    const auto taille = nomEnregistré(*v.BaseGlobale, QStringLiteral("DernièreRésolution"));
    if (skin && taille)
        m_vérificationÀLire = Habillage::vérifierDAvance(*skin, *taille);
    const auto oubli = qScopeGuard([this] { m_vérificationÀLire = {}; });
    v.EnregGlobal = v.BaseGlobale->OpenRecordset(QStringLiteral("SELECT Nom FROM DernierRoyaume"));
    v.RoyaumeActif = v.EnregGlobal->Fields(QStringLiteral("Nom")).texte();
    // The realm's emblem is read while the other settings are read.
    ImageÀLire emblèmeActif(emblème(v.RoyaumeActif) ? cheminEmblème(v.RoyaumeActif, true) : QString());
    emblèmeActif.lireDAvance();
    v.CheminArtisanatRoyaume = cheminRoyaume(v.RoyaumeActif);
    v.EnregGlobal->Close();

    v.EnregGlobal = v.BaseGlobale->OpenRecordset(QStringLiteral("SELECT Nom FROM SkinsListe ORDER BY Num"));
    for (v.EnregGlobal->MoveFirst(); !v.EnregGlobal->Eof(); v.EnregGlobal->MoveNext())
        configuration.cbo_Skin->AddItem(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
    v.EnregGlobal->Close();

    v.EnregGlobal = v.BaseGlobale->OpenRecordset(QStringLiteral("SELECT Nom FROM DernièreSkin"));
    configuration.cbo_Skin->setText(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
    txt_Skin->setText(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
    v.EnregGlobal->Close();

    v.EnregGlobal = v.BaseGlobale->OpenRecordset(QStringLiteral("SELECT Nom FROM RésolutionsListe ORDER BY Num"));
    for (v.EnregGlobal->MoveFirst(); !v.EnregGlobal->Eof(); v.EnregGlobal->MoveNext())
        configuration.cbo_Résolution->AddItem(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
    v.EnregGlobal->Close();

    v.EnregGlobal = v.BaseGlobale->OpenRecordset(QStringLiteral("SELECT Nom FROM DernièreRésolution"));
    configuration.cbo_Résolution->setText(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
    // The emblem is shown before the size lays out the screens, which may draw it for that size.
    if (Image* e = emblème(v.RoyaumeActif))
        e->setPicture(emblèmeActif.lire());
    txt_Résolution->setText(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
    v.EnregGlobal->Close();

    v.EnregGlobal.reset();
    v.BaseGlobale->Close();
    v.BaseGlobale.reset();

    ChargerConfiguration();
    Affichage::RemplirListeCommandes();
    const auto bons = liensBons.get();
    for (qsizetype i = 0; i < royaumes.size(); ++i)
        if (!bons[i])
            RelierTableAlchimie(royaumes[i]);
}

void frm_Accueil::ChargerConfiguration()
{
    const QString royaume = variables().RoyaumeActif;
    AfficherConfiguration(royaume, LireConfiguration(royaume));
}

frm_Accueil::RéglagesLus frm_Accueil::LireConfiguration(const QString& royaume)
{
    Variables& v = variables();
    const size_t lignes = programme().Configuration().réglages().size();
    db::BaseOuverte base(v.BaseGlobale, v.CheminConfig, &v.EnregGlobal);
    const QString craft = QStringLiteral("Craft") + royaume;
    const QString marges1 = QStringLiteral("Marges1") + royaume;
    const QString marges2 = QStringLiteral("Marges2") + royaume;
    if (base->existeTable(QStringLiteral("ConfigRoyaume"))) {
        // A realm without its three columns is not one this file knows.
        auto colonnes = base->OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info('ConfigRoyaume')"), {},
                                            db::Snapshot);
        int trouvées = 0;
        for (; !colonnes->Eof(); colonnes->MoveNext()) {
            const QString nom = colonnes->Fields(QStringLiteral("name")).texte();
            trouvées += nom == craft || nom == marges1 || nom == marges2;
        }
        if (trouvées < 3)
            throw db::Erreur(QStringLiteral("Le royaume « %1 » enregistré dans %2 est inconnu : la table ConfigRoyaume "
                                            "n'a pas ses colonnes %3, %4 et %5.")
                                 .arg(citation::courte(royaume), QFileInfo(v.CheminConfig).fileName(),
                                      citation::courte(craft), citation::courte(marges1), citation::courte(marges2)));
    }
    v.EnregGlobal = base->OpenRecordset(QStringLiteral("SELECT %1 FROM ConfigRoyaume ORDER BY Num").arg(colonnesRéglages(royaume)));
    RéglagesLus lus(lignes);
    v.EnregGlobal->MoveFirst();
    for (size_t i = 0; i < lignes; ++i) {
        if (i > 0)
            v.EnregGlobal->MoveNext();
        lus[i] = {v.EnregGlobal->Fields(craft).texte(), v.EnregGlobal->Fields(marges1).texte(),
                  v.EnregGlobal->Fields(marges2).texte()};
    }
    return lus;
}

// The entries of lus are reached by index without a check, so it needs at least one for each
// setting; LireConfiguration sizes it from the same list.
void frm_Accueil::AfficherConfiguration(const QString& royaume, const RéglagesLus& lus)
{
    // Changed together with the boxes, so that the column list and the values shown belong to the
    // same realm.
    ListeChamps = colonnesRéglages(royaume);
    const auto& réglages = programme().Configuration().réglages();
    for (size_t i = 0; i < réglages.size(); ++i) {
        const RéglageArtisanat& r = réglages[i];
        // A setting may lack any of the three boxes; its value was read all the same and is simply
        // not shown.
        if (r.niveau)
            r.niveau->setText(lus[i][0]);
        if (r.marge)
            r.marge->setText(lus[i][1]);
        if (r.essai)
            r.essai->setText(lus[i][2]);
    }
}

void frm_Accueil::RelierTableAlchimie(const QString& royaume)
{
    auto base = db::Database::OpenDatabase(cheminRoyaume(royaume));
    db::TableLiée table = base->TableDefs(QStringLiteral("Alchimie_ListeObjets"));
    if (dossierDuLien(table.Connect()) != programme().dossier()) {
        const QString connexionDuDossier = QStringLiteral(";DATABASE=") + programme().dossier() + kFichierAlchimie;
        try {
            table.setConnect(connexionDuDossier);
        } catch (const db::Erreur& e) {
            // A file that cannot take the new link (read-only media, a full disk, another
            // program holding it) is read through it all the same for this run.
            if (!e.écritureRefusée() && e.cause() != db::Cause::Occupée)
                throw;
            table.setConnectPourCetteSession(connexionDuDossier);
        }
    }
    table.RefreshLink();
    base->Close();
}

void frm_Accueil::ChoisirRoyaume(const QString& royaume)
{
    Variables& v = variables();
    // The new realm's settings first: when they cannot be read, the realm, the emblems and the
    // boxes stay as they were.
    const RéglagesLus réglages = LireConfiguration(royaume);
    for (const QString& autre : {QStringLiteral("Albion"), QStringLiteral("Hibernia"), QStringLiteral("Midgard")})
        if (autre != royaume && v.RoyaumeActif == autre)
            emblème(autre)->setPicture(LoadPicture(cheminEmblème(autre, false)));
    v.RoyaumeActif = royaume;
    v.CheminArtisanatRoyaume = cheminRoyaume(royaume);
    emblème(royaume)->setPicture(LoadPicture(cheminEmblème(royaume, true)));
    AfficherConfiguration(royaume, réglages);
}

// Dresses a calculator for the current realm (its banner, then the window icons in the order
// given), shows it and hides the home screen.
void frm_Accueil::OuvrirCalculateur(Form& calculateur, Image* bannière, std::initializer_list<Form*> icônes)
{
    const QString r = variables().RoyaumeActif;
    bannière->setPicture(LoadPicture(cheminBannière(r)));
    for (Form* f : icônes)
        f->setIcon(LoadIcon(cheminIcôneRoyaume(r)));
    calculateur.Show();
    Hide();
}

void frm_Accueil::cmd_ArtisanatsManuels_Click()
{
    frm_ArtisanatsManuels& f = programme().ArtisanatsManuels();
    // The archery and legendary weapons windows take the realm's icon now, although only the main
    // one is shown here.
    OuvrirCalculateur(f, f.img_Bannière, {&f, &programme().Archerie(), &programme().ArmesLégendaires()});
}

void frm_Accueil::cmd_ArtisanatsMagiques_Click()
{
    frm_ArtisanatsMagiques& f = programme().ArtisanatsMagiques();
    OuvrirCalculateur(f, f.img_Bannière, {&f});
}

void frm_Accueil::cmd_ArtisanatsSecondaires_Click()
{
    frm_ArtisanatsSecondaires& f = programme().ArtisanatsSecondaires();
    OuvrirCalculateur(f, f.img_Bannière, {&f});
}

void frm_Accueil::cmd_Configuration_Click()
{
    frm_Configuration& f = programme().Configuration();
    f.img_Bannière->setPicture(LoadPicture(cheminBannière(variables().RoyaumeActif)));
    // The home screen stays visible here, unlike when a calculator or the news is opened.
    f.Show();
}

void frm_Accueil::cmd_News_Click()
{
    Hide();
    programme().News().Show();
}

void frm_Accueil::cmd_Quitter_Click()
{
    Variables& v = variables();
    // The program ends whatever happens; when the realm cannot be kept for the next start, the
    // person is told once why.
    try {
        db::BaseOuverte base(v.BaseGlobale, v.CheminConfig, &v.EnregGlobal);
        v.EnregGlobal = base->OpenRecordset(QStringLiteral("SELECT Nom FROM DernierRoyaume"));
        // The realm already stored is not written again: a file that cannot be written loses nothing.
        if (v.EnregGlobal->Fields(QStringLiteral("Nom")).texte() != v.RoyaumeActif) {
            v.EnregGlobal->Edit();
            v.EnregGlobal->setField(QStringLiteral("Nom"), v.RoyaumeActif);
            v.EnregGlobal->Update();
        }
    } catch (const db::Erreur& e) {
        const QString fichier = QFileInfo(v.CheminConfig).fileName();
        const db::Erreur refus = e.refus(
            QStringLiteral("le royaume %1 ne sera pas repris au prochain démarrage").arg(citation::courte(v.RoyaumeActif)),
            QStringLiteral("Le royaume %1 n'a pas pu être enregistré dans %2 pour le prochain démarrage.")
                .arg(citation::courte(v.RoyaumeActif), fichier));
        Dialogues::courants().MsgBox(refus.message());
    } catch (const std::exception& e) {
        Dialogues::courants().MsgBox(QString::fromStdString(e.what()));
    }
    programme().terminer();
}

// Goes straight to terminer(), without the write to DernierRoyaume that cmd_Quitter_Click makes
// first.
void frm_Accueil::fermetureDemandée() { programme().terminer(); }
