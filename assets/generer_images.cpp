// Draws every picture the program ships and writes them:
//   - the pictures of the program folder (GIF, ICO) under <program folder>;
//   - the pictures built into the program, as images_integrees.h/.cpp under <generated folder>;
//   - the stamp <stamp>, listing the files written, once everything succeeded.
//
//   tavrel_generer_images <program folder> <generated folder> <stamp> [expected file...]
//
// The expected files are the program-folder pictures the build knows about
// (paths relative to the program folder); the run fails if the pictures made
// differ from them, so that the build never loses track of one.
#include "dessin.h"
#include "ecriture.h"
#include "objets.h"

#include <QFile>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>

using namespace tavrel::images;

namespace {

// The emblems, banners and window icons of each realm.
void imagesRoyaumes(Production& production) {
  for (const Royaume royaume : royaumes()) {
    const QString nom = nomRoyaume(royaume);
    const QImage embleme = ecu(royaume, 84);
    production.gif(QStringLiteral("Interface/Ecu%1.gif").arg(nom), embleme);
    production.gif(QStringLiteral("Interface/Ecu%1Ombre.gif").arg(nom), ecuOmbre(royaume, 84));
    production.gif(QStringLiteral("Interface/Bannière%1.gif").arg(nom), banniere(royaume));
    production.ico(QStringLiteral("Interface/Icônes/%1.ico").arg(nom), {ecu(royaume, 16), ecu(royaume, 32)});

    production.integree(QStringLiteral("Ecu") + nom, embleme);
    production.integree(QStringLiteral("Statut") + nom, boutonRoyaume(royaume, 64));
  }
}

// The level badges, the craft pictures, the program's emblem and the basket button.
void imagesIntegrees(Production& production) {
  for (int niveau = 1; niveau <= 7; ++niveau) production.integree(QStringLiteral("Badge%1").arg(niveau), badge(niveau));
  for (const SujetMetier& sujet : sujetsMetiers()) {
    const QString nom = QString::fromUtf8(sujet.nom);
    production.integree(QStringLiteral("Petit_") + nom, imageMetier(sujet, 16));
    production.integree(QStringLiteral("Grand_") + nom, imageMetier(sujet, 32));
  }
  production.integree(QStringLiteral("Logo"), logo(48));
  production.integree(QStringLiteral("BoutonPanier"), boutonPanier(48));
}

void afficher(const QString& ligne) { std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData()); }

}  // namespace

int main(int argc, char** argv) {
  // Fonts are needed, a display is not.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() < 4) {
    afficher(QStringLiteral("usage : tavrel_generer_images <dossier du programme> <dossier généré> <témoin> [fichier attendu…]"));
    return 2;
  }

  Production production(arguments[1], arguments[2]);
  imagesRoyaumes(production);
  imagesIntegrees(production);
  const QString erreurObjets = imagesObjets(production, QStringLiteral(TAVREL_LISTE_IMAGES_OBJETS));
  production.ecrireImagesIntegrees();

  QStringList erreurs = production.erreurs();
  if (!erreurObjets.isEmpty()) erreurs << erreurObjets;
  const QStringList attendus = arguments.mid(4);
  const QSet<QString> faits(production.fichiers().begin(), production.fichiers().end());
  const QSet<QString> prevus(attendus.begin(), attendus.end());
  for (const QString& fichier : faits - prevus) erreurs << fichier + QStringLiteral(" : absent de la liste de la construction");
  for (const QString& fichier : prevus - faits) erreurs << fichier + QStringLiteral(" : attendu mais pas produit");
  if (!erreurs.isEmpty()) {
    for (const QString& erreur : erreurs) afficher(erreur);
    return 1;
  }

  QFile temoin(arguments[3]);
  if (!temoin.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      temoin.write(production.fichiers().join(QLatin1Char('\n')).toUtf8() + '\n') < 0) {
    afficher(arguments[3] + QStringLiteral(" : ") + temoin.errorString());
    return 1;
  }
  return 0;
}
