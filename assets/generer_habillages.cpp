// Makes the skins of the program folder: for each skin of the settings (SkinsListe), the folder
// Skins/<skin>/ with its database (RésolutionCommune and the layout tables of every screen) and
// its pictures (backgrounds and picture buttons), for each screen size of the settings
// (RésolutionsListe) and for the shared folder Commun.
//
//   tavrel_generer_habillages <program folder> <Config.sql> <Skin.sql> <stamp>
//
// The layout tables come from the screens themselves: each screen is made as the program makes
// it, its layout is captured as the settings screen's capture tool does, and the rows are scaled
// from the design size "800 x 600" to each size (positions, sizes and fonts in proportion, the
// smaller of the two ratios), with the skin's colours for the labels and frames.
#include "habillages.h"
#include "ecriture.h"

#include "basket/frm_Panier.h"
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "display/habillage.h"
#include "display/mise_en_page.h"
#include "platform/dialogs/dialogues.h"
#include "platform/db/database.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"
#include "shell/frm_News.h"
#include "shell/frm_Statut.h"
#include "shell/programme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

using namespace tavrel::images;

namespace {

// The screens that keep one layout and one picture folder for every size.
bool estCommun(const QString& écran) { return écran == u"frm_Statut" || écran == u"frm_Panier"; }

[[noreturn]] void échouer(const QString& message) { throw std::runtime_error(message.toStdString()); }

void afficher(const QString& ligne) { std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData()); }

QByteArray lireFichier(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) échouer(chemin + QStringLiteral(" : ") + f.errorString());
  return f.readAll();
}

// The skins and sizes that the settings offer, read from the settings' own SQL text.
void lireRéglages(const QString& configSql, QStringList& skins, QStringList& tailles) {
  sqlite3* base = nullptr;
  sqlite3_open(":memory:", &base);
  char* erreur = nullptr;
  if (sqlite3_exec(base, lireFichier(configSql).constData(), nullptr, nullptr, &erreur) != SQLITE_OK) {
    const QString message = QString::fromUtf8(erreur ? erreur : "erreur");
    sqlite3_free(erreur);
    sqlite3_close(base);
    échouer(configSql + QStringLiteral(" : ") + message);
  }
  const auto lire = [base](const char* sql, QStringList& liste) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(base, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) liste << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  };
  lire("SELECT Nom FROM SkinsListe ORDER BY Num", skins);
  lire("SELECT Nom FROM \"RésolutionsListe\" ORDER BY Num", tailles);
  sqlite3_close(base);
}

// How much larger than the design size a size is; a size name that is not "<width> x <height>"
// stops the generator.
Habillage::Rapports rapport(const QString& taille) {
  static const QRegularExpression forme(QStringLiteral("^\\s*(\\d+)\\s*x\\s*(\\d+)\\s*$"));
  if (!forme.match(taille).hasMatch()) échouer(QStringLiteral("taille d'écran illisible : ") + taille);
  return Habillage::rapports(taille);
}

// The screens as the program makes them.
std::unique_ptr<Form> fabriquer(const QString& nom) {
  if (nom == u"frm_Accueil") return std::make_unique<frm_Accueil>();
  if (nom == u"frm_Configuration") return std::make_unique<frm_Configuration>();
  if (nom == u"frm_ArtisanatsManuels") return std::make_unique<frm_ArtisanatsManuels>();
  if (nom == u"frm_Archerie") return std::make_unique<frm_Archerie>();
  if (nom == u"frm_ArtisanatsMagiques") return std::make_unique<frm_ArtisanatsMagiques>();
  if (nom == u"frm_ArtisanatsSecondaires") return std::make_unique<frm_ArtisanatsSecondaires>();
  if (nom == u"frm_Panier") return std::make_unique<frm_Panier>();
  if (nom == u"frm_Statut") return std::make_unique<frm_Statut>();
  if (nom == u"frm_ArmesLégendaires") return std::make_unique<frm_ArmesLégendaires>();
  if (nom == u"frm_News") return std::make_unique<frm_News>();
  échouer(QStringLiteral("écran inconnu : ") + nom);
}

// What each picture button says.
QString texteBouton(const QString& contrôle) {
  static const std::map<QString, QString> textes = {
      {QStringLiteral("cmd_ArtisanatsManuels"), QStringLiteral("Artisanats manuels")},
      {QStringLiteral("cmd_ArtisanatsMagiques"), QStringLiteral("Artisanats magiques")},
      {QStringLiteral("cmd_ArtisanatsSecondaires"), QStringLiteral("Artisanats secondaires")},
      {QStringLiteral("cmd_Configuration"), QStringLiteral("Configuration")},
      {QStringLiteral("cmd_Quitter"), QStringLiteral("Quitter")},
      {QStringLiteral("cmd_News"), QStringLiteral("News")},
      {QStringLiteral("cmd_Validation"), QStringLiteral("Valider")},
      {QStringLiteral("cmd_Couleur"), QStringLiteral("Couleur")},
      {QStringLiteral("cmd_AjouterPanier"), QStringLiteral("Ajouter au panier")},
      {QStringLiteral("cmd_Retour"), QStringLiteral("Retour")},
      {QStringLiteral("cmd_SupprimerCommande"), QStringLiteral("Supprimer la commande")},
      {QStringLiteral("cmd_SupprimerObjet"), QStringLiteral("Supprimer l'objet")},
      {QStringLiteral("cmd_Enregistrer"), QStringLiteral("Enregistrer")},
      {QStringLiteral("cmd_Détails"), QStringLiteral("Détails")},
  };
  const auto it = textes.find(contrôle);
  if (it == textes.end()) échouer(QStringLiteral("bouton sans texte : ") + contrôle);
  return it->second;
}

int échelle(double twips, double k) { return int(std::lround(twips * k)); }

void mettreÀLÉchelle(LigneRésolution& l, Colonne c, double k) {
  if (const auto v = l.nombre(c)) l[c] = échelle(*v, k);
}

QRect placeDe(const Contrôle& c) {
  return {pixels(c.Left()), pixels(c.Top()), pixels(c.Width()), pixels(c.Height())};
}

bool seRétrécit(Genre g) { return g == Genre::TextBox || g == Genre::ComboBox || g == Genre::ListBox; }

// Room for the larger fonts. The rows are applied to the screen, as made and not yet laid out,
// and what they give is measured against what it was:
//   - a label whose caption, in its larger font, or whose box comes nearer to the control on its right than
//     the design has it pushes that control, and every control of its kind that stands in the
//     same column at the design size, to the right; a box keeps its right edge (it gets
//     narrower), a label moves whole; a label over a control goes up as much;
//   - a control held by a frame (its middle inside it) or by its window ends two pixels inside
//     it: a box gets narrower, anything else moves.
// The rows of the controls so changed take their new left edge and width.
void faireDeLaPlace(Form& écran, std::vector<LigneRésolution>& lignes, const Habillage::Rapports& r) {
  const std::vector<Contrôle*>& contrôles = écran.Controls();
  const size_t n = contrôles.size();
  const auto compte = [](const Contrôle* c) {
    return c->genre() != Genre::Line && c->genre() != Genre::ImageList && c->genre() != Genre::Shape;
  };
  std::vector<QRect> dessin(n);
  for (size_t i = 0; i < n; ++i) dessin[i] = placeDe(*contrôles[i]);
  const QRect fenêtre0(0, 0, pixels(écran.Width()), pixels(écran.Height()));
  for (size_t i = 0; i < n; ++i) appliquerLigne(*contrôles[i], lignes[i]);
  const QRect fenêtre(0, 0, pixels(int(lignes.back().nombre(Colonne::Width).value_or(écran.Width()))),
                      pixels(int(lignes.back().nombre(Colonne::Height).value_or(écran.Height()))));
  std::vector<bool> changé(n, false);
  const auto déplacer = [&](size_t i, int d) {
    Contrôle* c = contrôles[i];
    const Contrôle::PlacementGroupé groupe(*c);
    c->setLeft(c->Left() + d * kTwipsParPixel);
    if (seRétrécit(c->genre())) c->setWidth(c->Width() - d * kTwipsParPixel);
    changé[i] = true;
  };
  for (int passe = 0; passe < 4; ++passe) {
    bool encore = false;
    for (size_t l = 0; l < n; ++l) {
      if (contrôles[l]->genre() != Genre::Label) continue;
      for (size_t b = 0; b < n; ++b) {
        if (b == l || !compte(contrôles[b])) continue;
        const QRect l0 = dessin[l], b0 = dessin[b];
        const QRect l1 = placeDe(*contrôles[l]), b1 = placeDe(*contrôles[b]);
        // The gap of the design, grown with the size; a caption that touches its neighbour at the
        // design size gets two pixels of its own at a larger one.
        const auto voulu = [](int e0, double k) {
          return e0 > 0 ? std::max(1, int(std::lround(e0 * k))) : k > 1 ? 2 : e0;
        };
        if (std::min(l0.bottom(), b0.bottom()) > std::max(l0.top(), b0.top())) {
          // On one row, the control on the right of the label.
          const int e0 = b0.left() - l0.right() - 1;
          if (b0.left() <= l0.left() || e0 < -3) continue;
          const int d = voulu(e0, r.x) - (b1.left() - l1.right() - 1);
          if (d <= 0) continue;
          for (size_t j = 0; j < n; ++j)
            if (dessin[j].left() == b0.left() && contrôles[j]->genre() == contrôles[b]->genre()) déplacer(j, d);
          encore = true;
        } else if (std::min(l0.right(), b0.right()) > std::max(l0.left(), b0.left())) {
          // Over the control: the label goes up.
          const int e0 = b0.top() - l0.bottom() - 1;
          if (b0.top() <= l0.top() || e0 < -3) continue;
          const int d = voulu(e0, r.y) - (b1.top() - l1.bottom() - 1);
          if (d <= 0) continue;
          // Not up against the top of its frame.
          bool bloqué = false;
          for (size_t f = 0; f < n; ++f)
            if (contrôles[f]->genre() == Genre::Shape && dessin[f].contains(l0.center()))
              bloqué = bloqué || l1.top() - d - placeDe(*contrôles[f]).top() < std::min(l0.top() - dessin[f].top(), 3);
          if (bloqué) continue;
          contrôles[l]->setTop(contrôles[l]->Top() - d * kTwipsParPixel);
          changé[l] = true;
          encore = true;
        }
      }
    }
    if (!encore) break;
  }
  for (size_t i = 0; i < n; ++i) {
    if (!compte(contrôles[i])) continue;
    QRect cadre = fenêtre;
    bool tenu = fenêtre0.contains(dessin[i].center());
    for (size_t f = 0; f < n; ++f)
      if (contrôles[f]->genre() == Genre::Shape) {
        const QRect& cadre0 = dessin[f];
        if (cadre0.contains(dessin[i].center()) && (cadre == fenêtre || cadre.contains(placeDe(*contrôles[f])))) {
          cadre = placeDe(*contrôles[f]);
          tenu = true;
        }
      }
    if (!tenu) continue;
    const int dépasse = placeDe(*contrôles[i]).right() - (cadre.right() - 3);
    if (dépasse > 0 && contrôles[i]->Left() > 0) {
      Contrôle* c = contrôles[i];
      const Contrôle::PlacementGroupé groupe(*c);
      if (seRétrécit(c->genre()))
        c->setWidth(c->Width() - dépasse * kTwipsParPixel);
      else
        c->setLeft(c->Left() - dépasse * kTwipsParPixel);
      changé[i] = true;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    if (!changé[i]) continue;
    LigneRésolution& l = lignes[i];
    l[Colonne::Left] = contrôles[i]->Left();
    l[Colonne::Top] = contrôles[i]->Top();
    if (seRétrécit(contrôles[i]->genre())) l[Colonne::Width] = contrôles[i]->Width();
  }
}

// The captured rows of a screen at the size of ratios r, in the skin's colours: positions and
// lengths across follow r.x, those down r.y, fonts the smaller. The kinds that the capture
// leaves bare (list boxes, the side menu) get their position and size too, so that they follow
// the rest of the screen, and their font; a label sized by its caption is kept high enough for
// its new font. Then the screen makes room for its larger captions (faireDeLaPlace).
std::vector<LigneRésolution> mettreEnPage(Form& écran, std::vector<LigneRésolution> lignes, const Habillage::Rapports& r,
                                          const Style& s) {
  const QString oui = QStringLiteral("O");
  const double kp = r.police();
  const auto police = [kp](double points) { return std::round(points * kp * 100) / 100; };
  for (size_t i = 0; i < lignes.size(); ++i) {
    LigneRésolution& l = lignes[i];
    const bool ligne = i + 1 < lignes.size() && écran.Controls()[i]->genre() == Genre::Line;
    // A line's row holds X1, X2, Y1, Y2.
    mettreÀLÉchelle(l, Colonne::Left, r.x);
    mettreÀLÉchelle(l, Colonne::Top, ligne ? r.x : r.y);
    mettreÀLÉchelle(l, Colonne::Width, ligne ? r.y : r.x);
    mettreÀLÉchelle(l, Colonne::Height, r.y);
    if (const auto p = l.nombre(Colonne::FontSize)) l[Colonne::FontSize] = police(*p);
    if (i + 1 == lignes.size()) break;  // the screen's own row

    Contrôle* c = écran.Controls()[i];
    switch (c->genre()) {
    case Genre::ListBox:
    case Genre::ExplorerBar:
      l[Colonne::ChangeLeftTop] = oui;
      l[Colonne::Left] = échelle(c->Left(), r.x);
      l[Colonne::Top] = échelle(c->Top(), r.y);
      l[Colonne::ChangeWidth] = oui;
      l[Colonne::Width] = échelle(c->Width(), r.x);
      l[Colonne::ChangeHeight] = oui;
      l[Colonne::Height] = échelle(c->Height(), r.y);
      if (c->genre() == Genre::ListBox || kp != 1) {
        l[Colonne::ChangeFontSize] = oui;
        l[Colonne::FontSize] = police(c->FontSize());
      }
      break;
    case Genre::Label: {
      auto* e = static_cast<Label*>(c);
      if (e->ForeColor() == 0) l[Colonne::Color] = numéroDeCouleur(s.encre);
      // A label sized by its caption needs the height of its larger font.
      if (!e->wordWrap()) {
        QFont f = e->font();
        f.setPointSizeF(l.nombre(Colonne::FontSize).value_or(f.pointSizeF()));
        l[Colonne::Height] = std::max(int(l.nombre(Colonne::Height).value_or(0)), QFontMetrics(f).height() * kTwipsParPixel);
      }
      break;
    }
    case Genre::Shape:
      if (static_cast<Shape*>(c)->BorderColor() == 0) l[Colonne::Color] = numéroDeCouleur(s.trait);
      break;
    default:
      break;
    }
  }
  faireDeLaPlace(écran, lignes, r);
  return lignes;
}

void rendreLisible(const QString& chemin, bool dossier) {
  QFile::setPermissions(chemin, dossier ? QFileDevice::Permissions(0x7755) : QFileDevice::Permissions(0x6644));
}

void écrireJpeg(const QImage& image, const QString& chemin) {
  QDir().mkpath(QFileInfo(chemin).path());
  if (!image.save(chemin, "JPG", 90)) échouer(chemin + QStringLiteral(" : écriture impossible"));
  rendreLisible(chemin, false);
}

void créerBase(const QString& chemin, const QString& schéma) {
  QFile::remove(chemin);
  sqlite3* base = nullptr;
  if (sqlite3_open(chemin.toUtf8().constData(), &base) != SQLITE_OK) échouer(chemin + QStringLiteral(" : création impossible"));
  char* erreur = nullptr;
  const int code = sqlite3_exec(base, lireFichier(schéma).constData(), nullptr, nullptr, &erreur);
  const QString message = QString::fromUtf8(erreur ? erreur : "");
  sqlite3_free(erreur);
  sqlite3_close(base);
  if (code != SQLITE_OK) échouer(schéma + QStringLiteral(" : ") + message);
  rendreLisible(chemin, false);
}

struct Écran {
  const Habillage::ÉcranHabillé* habillé;
  std::unique_ptr<Form> forme;
  std::vector<LigneRésolution> capture;
};

// The pictures of one screen for one folder of a skin, at ratios r. The labels of its buttons
// share one font, the largest with which every one of them fits its button.
void dessinerÉcran(const Style& s, const Écran& e, const std::vector<LigneRésolution>& lignes, const Habillage::Rapports& r,
                   const QString& dossier, std::map<QSize, QImage, bool (*)(const QSize&, const QSize&)>& textures) {
  const LigneRésolution& propre = lignes.back();
  const QSize taille(int(std::lround(propre.nombre(Colonne::Width).value_or(12000) / kTwipsParPixel)),
                     int(std::lround(propre.nombre(Colonne::Height).value_or(9000) / kTwipsParPixel)));
  auto t = textures.find(taille);
  if (t == textures.end()) t = textures.emplace(taille, texture(s, taille)).first;

  // A button's size is its layout's; a button the screen does not have yet takes the usual size.
  const auto placeBouton = [&](const QString& contrôle) {
    const auto px = [](double twips) { return int(std::lround(twips / kTwipsParPixel)); };
    for (const LigneRésolution& l : lignes)
      if (l.nom() == contrôle && l.nombre(Colonne::Width) && l.nombre(Colonne::Height))
        return QRect(px(l.nombre(Colonne::Left).value_or(0)), px(l.nombre(Colonne::Top).value_or(0)),
                     px(*l.nombre(Colonne::Width)), px(*l.nombre(Colonne::Height)));
    return QRect(0, 0, px(3255 * r.x), px(615 * r.y));
  };
  int pixelsTexte = 0;
  for (const Habillage::ImageÉcran& i : e.habillé->images(QStringLiteral("Albion")))
    if (!i.contrôle.isEmpty()) {
      const int p = policeBouton(s, placeBouton(i.contrôle).size(), texteBouton(i.contrôle));
      pixelsTexte = pixelsTexte == 0 ? p : std::min(pixelsTexte, p);
    }

  const bool statut = e.habillé->nom == u"frm_Statut";
  std::vector<std::optional<Royaume>> royaumesÀFaire;
  if (statut)
    for (Royaume r : royaumes()) royaumesÀFaire.push_back(r);
  else
    royaumesÀFaire.push_back(std::nullopt);
  for (const std::optional<Royaume>& royaume : royaumesÀFaire) {
    const auto images = e.habillé->images(royaume ? nomRoyaume(*royaume) : QString());
    QImage arrièrePlan = t->second;
    for (const Habillage::ImageÉcran& i : images) {
      const QString chemin = dossier + u'/' + i.fichier;
      if (i.contrôle.isEmpty()) {
        const QRectF titre(taille.width() * 0.30, taille.height() * 0.14, taille.width() * 0.48, taille.height() * 0.62);
        arrièrePlan = fond(s, t->second, e.habillé->nom, titre, royaume);
        écrireJpeg(arrièrePlan, chemin);
      } else {
        const QRect place = placeBouton(i.contrôle);
        écrireJpeg(bouton(s, place.size(), texteBouton(i.contrôle), pixelsTexte, arrièrePlan.copy(place), royaume), chemin);
      }
    }
  }
}

bool plusPetite(const QSize& a, const QSize& b) {
  return a.width() != b.width() ? a.width() < b.width() : a.height() < b.height();
}

void générerSkin(const QString& programme, const QString& skin, const QStringList& tailles, const QString& schéma,
                 const std::vector<Écran>& écrans) {
  const auto s = style(skin);
  if (!s) échouer(QStringLiteral("habillage sans style : ") + skin);
  const QString dossier = programme + QStringLiteral("/Skins/") + skin;
  QDir(dossier).removeRecursively();
  QDir().mkpath(dossier);
  const QString chemin = dossier + u'/' + skin + QStringLiteral(".mdb");
  créerBase(chemin, schéma);

  auto base = db::Database::OpenDatabase(chemin);
  base->BeginTrans();
  QStringList colonnes, marques;
  for (const QString& c : LigneRésolution::nomsColonnes()) {
    colonnes << db::identifiant(c);
    marques << QStringLiteral("?");
  }
  std::map<QSize, QImage, bool (*)(const QSize&, const QSize&)> textures(plusPetite);
  for (const Écran& e : écrans) {
    const QString nom = e.habillé->nom;
    const bool commun = estCommun(nom);
    base->Execute(QStringLiteral("INSERT INTO \"RésolutionCommune\" (Nom, Commun) VALUES (?, ?)"),
                  {nom, commun ? QStringLiteral("O") : QStringLiteral("N")});
    const QStringList dossiers = commun ? QStringList{QString()} : tailles;
    for (const QString& taille : dossiers) {
      const Habillage::Rapports r = commun ? Habillage::Rapports{} : rapport(taille);
      const QString table = Habillage::tableRésolution(nom, commun, taille);
      base->Execute(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM Temp WHERE 0").arg(db::identifiant(table)));
      // Each size is measured on the screen as made, before any layout.
      const std::vector<LigneRésolution> lignes = mettreEnPage(*fabriquer(nom), e.capture, r, *s);
      int num = 0;
      for (const LigneRésolution& l : lignes) {
        QVariantList valeurs{++num};
        for (int c = 0; c < kNombreColonnes; ++c) valeurs << l[Colonne(c)];
        base->Execute(QStringLiteral("INSERT INTO %1 (Num, %2) VALUES (?, %3)")
                          .arg(db::identifiant(table), colonnes.join(u", "), marques.join(u", ")),
                      valeurs);
      }
      const QString sousDossier = dossier + u'/' + (commun ? QStringLiteral("Commun") : Habillage::sansBlancs(taille));
      dessinerÉcran(*s, e, lignes, r, sousDossier, textures);
    }
  }
  base->CommitTrans();
  base->Close();
  // The emblems and banners of the realms, drawn for each size other than the design's.
  for (const QString& taille : tailles) {
    const Habillage::Rapports r = rapport(taille);
    if (r.x == 1 && r.y == 1) continue;
    const QString interface = dossier + u'/' + Habillage::sansBlancs(taille) + QStringLiteral("/Interface/");
    QDir().mkpath(interface);
    const int côté = int(std::lround(84 * r.police()));
    for (const Royaume royaume : royaumes()) {
      const QString nom = nomRoyaume(royaume);
      for (const auto& [fichier, image] :
           {std::pair(QStringLiteral("Ecu%1.gif").arg(nom), ecu(royaume, côté)),
            std::pair(QStringLiteral("Ecu%1Ombre.gif").arg(nom), ecuOmbre(royaume, côté)),
            std::pair(QStringLiteral("Bannière%1.gif").arg(nom),
                      banniere(royaume, QSize(int(std::lround(84 * r.x)), int(std::lround(540 * r.y)))))}) {
        const QString erreur = ecrireGif(image, interface + fichier);
        if (!erreur.isEmpty()) échouer(interface + fichier + QStringLiteral(" : ") + erreur);
        rendreLisible(interface + fichier, false);
      }
    }
  }
  // Every folder of the skin readable by all.
  rendreLisible(dossier, true);
  for (const QFileInfo& d : QDir(dossier).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    rendreLisible(d.absoluteFilePath(), true);
    for (const QFileInfo& e : QDir(d.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      rendreLisible(e.absoluteFilePath(), true);
      for (const QFileInfo& f : QDir(e.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        rendreLisible(f.absoluteFilePath(), true);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 5) {
    afficher(QStringLiteral("usage : tavrel_generer_habillages <dossier du programme> <Config.sql> <Skin.sql> <témoin>"));
    return 2;
  }
  try {
    QStringList skins, tailles;
    lireRéglages(arguments[2], skins, tailles);
    if (skins.isEmpty() || tailles.isEmpty()) échouer(arguments[2] + QStringLiteral(" : aucun habillage ou aucune taille"));

    // The screens need a program around them, not its files.
    QTemporaryDir vide;
    DialoguesScriptés dialogues;
    Programme programme(vide.path(), &dialogues);
    std::vector<Écran> écrans;
    for (const Habillage::ÉcranHabillé& h : Habillage::écrans()) {
      Écran e{&h, fabriquer(h.nom), {}};
      e.capture = capturerMiseEnPage(*e.forme);
      écrans.push_back(std::move(e));
    }
    QDir().mkpath(arguments[1] + QStringLiteral("/Skins"));
    rendreLisible(arguments[1] + QStringLiteral("/Skins"), true);
    for (const QString& skin : skins) générerSkin(arguments[1], skin, tailles, arguments[3], écrans);

    QFile temoin(arguments[4]);
    if (!temoin.open(QIODevice::WriteOnly | QIODevice::Truncate) || temoin.write(skins.join(u'\n').toUtf8() + '\n') < 0)
      échouer(arguments[4] + QStringLiteral(" : ") + temoin.errorString());
  } catch (const std::exception& e) {
    afficher(QString::fromStdString(e.what()));
    return 1;
  }
  return 0;
}
