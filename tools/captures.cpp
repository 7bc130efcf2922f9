// Renders every screen of the program to a PNG file, headless.
//   captures [dossier-du-programme] [dossier-des-images]
// The program starts on its folder (by default the one the build laid out) as a person would
// see it; each screen is shown in turn, drawn into <nom de l'écran>.png, and hidden again.
#include "platform/controls/form.h"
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
        if (f == &programme.ArtisanatsManuels()) {
            montrerArmeÀObjetNécessaire(programme.ArtisanatsManuels());
            programme.ArtisanatsManuels().txt_NbEssais->setText(QStringLiteral("2"));
        }
        QApplication::processEvents();
        const QString fichier = QDir(sortie).filePath(f->Name() + QStringLiteral(".png"));
        if (!f->grab().save(fichier)) {
            std::fprintf(stderr, "échec de l'écriture de %s\n", qPrintable(fichier));
            return 1;
        }
        std::printf("%s\n", qPrintable(fichier));
        ++n;
        if (!montré)
            f->Hide();
    }
    for (const QString& m : dialogues.messages)
        std::fprintf(stderr, "message : %s\n", qPrintable(m));
    return n > 0 ? 0 : 1;
}
