// Renders every screen of the program to a PNG file, headless.
//   captures [dossier-du-programme] [dossier-des-images]
// The program starts on its folder (by default the one the build laid out) as a person would
// see it; each screen is shown in turn, drawn into <nom de l'écran>.png, and hidden again.
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "platform/controls/form.h"
#include "scenario_magiques.h"
#include "scenario_manuels.h"
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"
#include "shell/programme.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <cstdio>

namespace {

bool capturer(Form& f, const QString& sortie, const QString& nom)
{
    QApplication::processEvents();
    const QString fichier = QDir(sortie).filePath(nom + QStringLiteral(".png"));
    if (!f.grab().save(fichier)) {
        std::fprintf(stderr, "échec de l'écriture de %s\n", qPrintable(fichier));
        return false;
    }
    std::printf("%s\n", qPrintable(fichier));
    return true;
}

void choisir(ComboBox* c, const QString& entrée) { choisirEntrée(c, entrée); }

// The manual crafts screen on a weapon that needs an alchemy object, so that every group shows.
void préparerArtisanatsManuels(frm_ArtisanatsManuels& f)
{
    montrerArmeÀObjetNécessaire(f);
    f.txt_NbEssais->setText(QStringLiteral("2"));
}

// The magic crafts screen on each panel with a recipe loaded (see scenario_magiques.h).
void préparerAlchimie(frm_ArtisanatsMagiques& f)
{
    montrerEffetÀObjetNécessaire(f);
    f.txt_NbObjetAlchimie->setText(QStringLiteral("3"));
}

void préparerArcanes(frm_ArtisanatsMagiques& f)
{
    montrerGemmeÀGemmeNécessaire(f);
    f.txt_ArcanesNbEssais->setText(QStringLiteral("2"));
    f.txt_ArcanesNbObjet->setText(QStringLiteral("3"));
}

// The archery screen on three quivers of one object.
void préparerArcherie(frm_Archerie& f)
{
    choisir(f.cbo_Type, QStringLiteral("Flèches de guerre"));
    choisir(f.cbo_Objet, QStringLiteral("Flèches barbelées"));
    f.txt_NbObjet->setText(QStringLiteral("3"));
}

// The legendary weapons screen on a Forge weapon and a type, with a special price and extra
// tries: it reads the manual screen's craft when it becomes active, so it is activated again once
// that craft is Forge.
void préparerArmesLégendaires(frm_ArmesLégendaires& f, frm_ArtisanatsManuels& manuel)
{
    manuel.Bar_Menus_ItemClick(*manuel.Bar_Menus->élément(QStringLiteral("Forge")));
    f.Form_Activate();
    choisir(f.cbo_Arme, QStringLiteral("Lame légendaire d'Avalon"));
    choisir(f.cbo_Type, QStringLiteral("Feu"));
    f.txt_PrixSpécial->setText(QStringLiteral("120"));
    f.txt_NbEssais->setText(QStringLiteral("2"));
}

// The secondary crafts screen in recycling mode, an object chosen at a degree with its gain.
void préparerRecyclage(frm_ArtisanatsSecondaires& f)
{
    f.Bar_Menus_ItemClick(*f.Bar_Menus->élément(QStringLiteral("Maroquinerie")));
    choisir(f.cbo_ObjetSecondaire, QStringLiteral("Ceinturon de cuir"));
    choisir(f.cbo_Degré, QStringLiteral("en cuir bouilli"));
    f.txt_NbObjet->setText(QStringLiteral("20"));
    f.txt_CoûtSuppl->setText(QStringLiteral("12,5"));
}

// Then in saddlery mode: a kind word, an object with its four rows and its prices.
void préparerSellerie(frm_ArtisanatsSecondaires& f)
{
    f.Bar_Menus_ItemClick(*f.Bar_Menus->élément(QStringLiteral("Bardes")));
    choisir(f.cbo_Degré, QStringLiteral("barde"));
    choisir(f.cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
    f.txt_SellerieNbObjets->setText(QStringLiteral("2"));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nombres::définirLocale(QLocale(QLocale::French, QLocale::France));
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TAVREL_DOSSIER_CONSTRUIT);
    const QString sortie = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("captures");
    QDir().mkpath(sortie);

    DialoguesScriptés dialogues;
    Programme programme(dossier, &dialogues);
    if (!programme.démarrer()) {
        std::fprintf(stderr, "%s\n", qPrintable(dialogues.messages.join(u'\n')));
        return 1;
    }
    // Every screen, dressed for the current realm the way the home screen's buttons do.
    programme.Accueil().cmd_Configuration_Click();
    programme.Configuration().Hide();
    programme.Accueil().cmd_ArtisanatsManuels_Click();
    programme.Accueil().Show();
    programme.Accueil().cmd_ArtisanatsMagiques_Click();
    programme.Accueil().Show();
    programme.Accueil().cmd_ArtisanatsSecondaires_Click();
    programme.Accueil().Show();
    programme.Panier();
    programme.Statut();
    programme.News();

    int n = 0;
    for (Form* f : programme.fenêtres().chargées()) {
        const bool montré = f->isVisible();
        f->Show();
        if (f == &programme.ArtisanatsManuels())
            préparerArtisanatsManuels(programme.ArtisanatsManuels());
        if (f == &programme.Archerie())
            préparerArcherie(programme.Archerie());
        if (f == &programme.ArmesLégendaires())
            préparerArmesLégendaires(programme.ArmesLégendaires(), programme.ArtisanatsManuels());
        if (f == &programme.ArtisanatsSecondaires())
            préparerRecyclage(programme.ArtisanatsSecondaires());
        if (f == &programme.ArtisanatsMagiques())
            préparerAlchimie(programme.ArtisanatsMagiques());
        if (!capturer(*f, sortie, f->Name()))
            return 1;
        ++n;
        if (f == &programme.ArtisanatsMagiques()) {
            préparerArcanes(programme.ArtisanatsMagiques());
            if (!capturer(*f, sortie, f->Name() + QStringLiteral("_Arcanes")))
                return 1;
        }
        if (f == &programme.ArtisanatsSecondaires()) {
            préparerSellerie(programme.ArtisanatsSecondaires());
            if (!capturer(*f, sortie, f->Name() + QStringLiteral("_Sellerie")))
                return 1;
        }
        if (!montré)
            f->Hide();
    }
    for (const QString& m : dialogues.messages)
        std::fprintf(stderr, "message : %s\n", qPrintable(m));
    return n > 0 ? 0 : 1;
}
