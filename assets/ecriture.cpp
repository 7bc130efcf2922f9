#include "ecriture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QtEndian>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <map>

namespace tavrel::images {

namespace {

// --- Colour reduction --------------------------------------------------------

struct Teinte {
  QRgb couleur;
  int nombre;  // pixels of that colour
};

int canal(QRgb c, int i) { return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c); }

// Splits the colours into at most `places` boxes along their widest channel,
// each at its pixel-weighted median, and gives each box's mean colour.
std::vector<QRgb> coupeMediane(std::vector<Teinte> teintes, size_t places) {
  struct Boite {
    size_t debut, fin;  // range in `teintes`
    long long nombre;
    int canalLarge, largeur;
  };
  auto mesurer = [&](size_t debut, size_t fin) {
    Boite b{debut, fin, 0, 0, -1};
    std::array<int, 3> bas{255, 255, 255}, haut{0, 0, 0};
    for (size_t i = debut; i < fin; ++i) {
      b.nombre += teintes[i].nombre;
      for (int k = 0; k < 3; ++k) {
        bas[k] = std::min(bas[k], canal(teintes[i].couleur, k));
        haut[k] = std::max(haut[k], canal(teintes[i].couleur, k));
      }
    }
    for (int k = 0; k < 3; ++k) {
      if (haut[k] - bas[k] > b.largeur) b.largeur = haut[k] - bas[k], b.canalLarge = k;
    }
    return b;
  };
  std::vector<Boite> boites{mesurer(0, teintes.size())};
  while (boites.size() < places) {
    // The box most worth splitting: wide and well filled.
    auto choisie = std::max_element(boites.begin(), boites.end(), [](const Boite& a, const Boite& b) {
      return static_cast<double>(a.largeur) * a.nombre < static_cast<double>(b.largeur) * b.nombre;
    });
    if (choisie->largeur <= 0) break;
    const Boite b = *choisie;
    const int k = b.canalLarge;
    std::sort(teintes.begin() + b.debut, teintes.begin() + b.fin, [k](const Teinte& x, const Teinte& y) {
      return canal(x.couleur, k) != canal(y.couleur, k) ? canal(x.couleur, k) < canal(y.couleur, k) : x.couleur < y.couleur;
    });
    size_t coupe = b.debut;
    for (long long cumul = 0; coupe < b.fin - 1 && cumul + teintes[coupe].nombre <= b.nombre / 2; ++coupe)
      cumul += teintes[coupe].nombre;
    coupe = std::clamp(coupe, b.debut + 1, b.fin - 1);
    *choisie = mesurer(b.debut, coupe);
    boites.push_back(mesurer(coupe, b.fin));
  }
  std::vector<QRgb> palette;
  for (const Boite& b : boites) {
    std::array<long long, 3> somme{0, 0, 0};
    for (size_t i = b.debut; i < b.fin; ++i)
      for (int k = 0; k < 3; ++k) somme[k] += static_cast<long long>(canal(teintes[i].couleur, k)) * teintes[i].nombre;
    palette.push_back(qRgb(static_cast<int>((somme[0] + b.nombre / 2) / b.nombre),
                           static_cast<int>((somme[1] + b.nombre / 2) / b.nombre),
                           static_cast<int>((somme[2] + b.nombre / 2) / b.nombre)));
  }
  return palette;
}

int plusProche(const std::vector<QRgb>& palette, QRgb c) {
  int meilleur = 0;
  long long ecartMin = -1;
  for (size_t i = 0; i < palette.size(); ++i) {
    const long long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]), db = qBlue(c) - qBlue(palette[i]);
    const long long ecart = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (ecartMin < 0 || ecart < ecartMin) ecartMin = ecart, meilleur = static_cast<int>(i);
  }
  return meilleur;
}

// A picture reduced to a palette: one index per pixel, -1 for transparent.
struct ImageIndexee {
  int largeur = 0, hauteur = 0;
  std::vector<QRgb> palette;
  std::vector<int> indices;
  bool transparence = false;
};

ImageIndexee indexer(const QImage& source, const QColor& fond) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  ImageIndexee r;
  r.largeur = image.width();
  r.hauteur = image.height();
  std::vector<QRgb> pixels;  // opaque colour of each pixel, or 0 with transparency
  std::vector<bool> visible;
  std::map<QRgb, int> histogramme;
  for (int y = 0; y < r.hauteur; ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < r.largeur; ++x) {
      const QRgb c = ligne[x];
      const int a = qAlpha(c);
      if (a < 128) {
        pixels.push_back(0);
        visible.push_back(false);
        r.transparence = true;
        continue;
      }
      auto melange = [a](int avant, int arriere) { return (avant * a + arriere * (255 - a) + 127) / 255; };
      const QRgb opaque = qRgb(melange(qRed(c), fond.red()), melange(qGreen(c), fond.green()), melange(qBlue(c), fond.blue()));
      pixels.push_back(opaque);
      visible.push_back(true);
      ++histogramme[opaque];
    }
  }
  std::vector<Teinte> teintes;
  for (const auto& [couleur, nombre] : histogramme) teintes.push_back({couleur, nombre});
  const size_t places = r.transparence ? 255 : 256;
  if (teintes.size() <= places) {
    for (const Teinte& t : teintes) r.palette.push_back(t.couleur);
  } else {
    r.palette = coupeMediane(teintes, places);
  }
  std::map<QRgb, int> correspondance;
  for (const Teinte& t : teintes) correspondance[t.couleur] = plusProche(r.palette, t.couleur);
  r.indices.reserve(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) r.indices.push_back(visible[i] ? correspondance[pixels[i]] : -1);
  return r;
}

QString erreurGif(int code) { return QString::fromUtf8(GifErrorString(code)); }

}  // namespace

// --- Files -------------------------------------------------------------------

QString ecrireGif(const QImage& image, const QString& chemin, const QColor& fond) {
  const ImageIndexee indexee = indexer(image, fond);
  const int transparent = indexee.transparence ? static_cast<int>(indexee.palette.size()) : -1;

  int code = 0;
  GifFileType* gif = EGifOpenFileName(QFile::encodeName(chemin).constData(), false, &code);
  if (!gif) return erreurGif(code);
  EGifSetGifVersion(gif, true);
  ColorMapObject* carte = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < static_cast<int>(indexee.palette.size()) ? indexee.palette[static_cast<size_t>(i)] : qRgb(0, 0, 0);
    carte->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                    static_cast<GifByteType>(qBlue(c))};
  }
  bool reussi = EGifPutScreenDesc(gif, indexee.largeur, indexee.hauteur, 8, 0, carte) == GIF_OK;
  if (reussi && transparent >= 0) {
    GraphicsControlBlock controle{};
    controle.DisposalMode = DISPOSAL_UNSPECIFIED;
    controle.TransparentColor = transparent;
    GifByteType extension[4];
    const size_t longueur = EGifGCBToExtension(&controle, extension);
    reussi = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(longueur), extension) == GIF_OK;
  }
  reussi = reussi && EGifPutImageDesc(gif, 0, 0, indexee.largeur, indexee.hauteur, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> ligne(static_cast<size_t>(indexee.largeur));
  for (int y = 0; reussi && y < indexee.hauteur; ++y) {
    for (int x = 0; x < indexee.largeur; ++x) {
      const int i = indexee.indices[static_cast<size_t>(y) * indexee.largeur + x];
      ligne[static_cast<size_t>(x)] = static_cast<GifPixelType>(i < 0 ? transparent : i);
    }
    reussi = EGifPutLine(gif, ligne.data(), indexee.largeur) == GIF_OK;
  }
  const QString erreur = reussi ? QString() : erreurGif(gif->Error);
  GifFreeMapObject(carte);
  int codeFermeture = 0;
  if (EGifCloseFile(gif, &codeFermeture) != GIF_OK && erreur.isEmpty()) return erreurGif(codeFermeture);
  return erreur;
}

QString ecrireIco(const QList<QImage>& images, const QString& chemin) {
  // Qt writes one image per icon file: each is written alone, then their
  // directory entries and bitmaps are gathered into one file.
  constexpr int tailleEntete = 6, tailleEntree = 16;
  QByteArray entrees, donnees;
  const qsizetype debutDonnees = tailleEntete + tailleEntree * images.size();
  for (const QImage& image : images) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "ico");
    if (!ecrivain.write(image.convertToFormat(QImage::Format_ARGB32))) return ecrivain.errorString();
    const QByteArray seul = tampon.data();
    if (seul.size() < tailleEntete + tailleEntree || qFromLittleEndian<quint16>(seul.constData() + 4) != 1)
      return QStringLiteral("icône %1 × %2 mal formée").arg(image.width()).arg(image.height());
    QByteArray entree = seul.mid(tailleEntete, tailleEntree);
    const quint32 longueur = qFromLittleEndian<quint32>(entree.constData() + 8);
    const quint32 position = qFromLittleEndian<quint32>(entree.constData() + 12);
    if (position + longueur > static_cast<quint32>(seul.size()))
      return QStringLiteral("icône %1 × %2 tronquée").arg(image.width()).arg(image.height());
    qToLittleEndian<quint32>(static_cast<quint32>(debutDonnees + donnees.size()), entree.data() + 12);
    entrees += entree;
    donnees += seul.mid(position, longueur);
  }
  QByteArray entete(tailleEntete, '\0');
  qToLittleEndian<quint16>(1, entete.data() + 2);  // type: icon
  qToLittleEndian<quint16>(static_cast<quint16>(images.size()), entete.data() + 4);
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(entete + entrees + donnees) < 0)
    return fichier.errorString();
  return {};
}

QByteArray donneesPng(const QImage& image) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_ARGB32).save(&tampon, "PNG");
  return octets;
}

// --- A run of the generator ------------------------------------------------------

Production::Production(QString dossierProgramme, QString dossierGenere)
    : dossierProgramme_(std::move(dossierProgramme)), dossierGenere_(std::move(dossierGenere)) {}

// Every user of the machine reads the program folder, whatever the umask of the build and
// the mode a writer chose (giflib makes its files 0600): folders 0755, files 0644.
constexpr QFile::Permissions kLectureDeTous =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kDossierDeTous = kLectureDeTous | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup |
                                              QFile::ExeOther;

QString Production::preparer(const QString& chemin) {
  const QString complet = QDir(dossierProgramme_).filePath(chemin);
  if (!QDir().mkpath(QFileInfo(complet).absolutePath())) {
    noter(chemin, QStringLiteral("dossier impossible à créer"));
    return {};
  }
  for (QString dossier = QFileInfo(chemin).path(); dossier != QStringLiteral("."); dossier = QFileInfo(dossier).path())
    QFile::setPermissions(QDir(dossierProgramme_).filePath(dossier), kDossierDeTous);
  return complet;
}

void Production::noter(const QString& chemin, const QString& erreur) {
  if (!erreur.isEmpty()) erreurs_ << chemin + QStringLiteral(" : ") + erreur;
  else if (!QFile::setPermissions(QDir(dossierProgramme_).filePath(chemin), kLectureDeTous))
    erreurs_ << chemin + QStringLiteral(" : droits de lecture impossibles à donner");
  else fichiers_ << chemin;
}

void Production::gif(const QString& chemin, const QImage& image) {
  if (const QString complet = preparer(chemin); !complet.isEmpty()) noter(chemin, ecrireGif(image, complet));
}

void Production::ico(const QString& chemin, const QList<QImage>& images) {
  if (const QString complet = preparer(chemin); !complet.isEmpty()) noter(chemin, ecrireIco(images, complet));
}

void Production::png(const QString& chemin, const QImage& image) {
  if (const QString complet = preparer(chemin); !complet.isEmpty())
    noter(chemin, image.save(complet, "PNG") ? QString() : QStringLiteral("écriture impossible"));
}

void Production::integree(const QString& nom, const QImage& image) {
  const QImage relue = QImage::fromData(donneesPng(image), "PNG");
  if (relue.isNull() || relue.colorCount() > 0 || relue.depth() != 32) {
    erreurs_ << nom + QStringLiteral(" : image intégrée illisible ou de format inattendu");
    return;
  }
  integrees_.emplace_back(nom, relue);
}

bool Production::ecrireTexte(const QString& chemin, const QByteArray& texte) {
  QFile fichier(QDir(dossierGenere_).filePath(chemin));
  if (!QDir().mkpath(dossierGenere_) || !fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(texte) < 0) {
    erreurs_ << chemin + QStringLiteral(" : ") + fichier.errorString();
    return false;
  }
  return true;
}

void Production::ecrireImagesIntegrees() {
  const QByteArray declaration =
      "namespace tavrel {\n"
      "// A picture built into the program, over the program's own pixels (read-only), or a null\n"
      "// image for an unknown name.\n"
      "QImage imageIntegree(const QString& nom);\n"
      "}\n";
  const QByteArray avertissement = "// Made by tavrel_generer_images (assets/) at each build: do not edit.\n";
  ecrireTexte(QStringLiteral("images_integrees.h"), avertissement +
                                                         "#pragma once\n\n"
                                                         "#include <QImage>\n"
                                                         "#include <QString>\n\n" +
                                                         declaration);

  QByteArray source = avertissement + "#include \"images_integrees.h\"\n\nnamespace {\n\n";
  QByteArray table;
  for (size_t i = 0; i < integrees_.size(); ++i) {
    const auto& [nom, image] = integrees_[i];
    const QByteArray tableau = "image" + QByteArray::number(static_cast<qulonglong>(i));
    const auto* octets = image.constBits();
    source += "alignas(16) const unsigned char " + tableau + "[] = {";
    for (qsizetype k = 0; k < image.sizeInBytes(); ++k) {
      source += (k % 24 == 0 ? "\n    " : " ");
      source += QByteArray::number(octets[k]) + ',';
    }
    source += "\n};\n\n";
    // The name as a string of octal escapes where it leaves ASCII.
    QByteArray litteral;
    for (const char c : nom.toUtf8()) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x80 && u != '"' && u != '\\') litteral += c;
      else litteral += '\\' + QByteArray::number(u, 8);
    }
    table += "    {\"" + litteral + "\", " + tableau + ", " + QByteArray::number(image.width()) + ", " +
             QByteArray::number(image.height()) + ", " + QByteArray::number(image.bytesPerLine()) + ", " +
             QByteArray::number(static_cast<int>(image.format())) + "},\n";
  }
  source += "struct ImageIntegree {\n"
            "  const char* nom;  // UTF-8\n"
            "  const unsigned char* pixels;\n"
            "  int largeur, hauteur, octetsParLigne, format;\n"
            "};\n\n"
            "const ImageIntegree images[] = {\n" +
            table +
            "};\n\n"
            "}  // namespace\n\n"
            "namespace tavrel {\n\n"
            "QImage imageIntegree(const QString& nom) {\n"
            "  const QByteArray cle = nom.toUtf8();\n"
            "  for (const ImageIntegree& image : images) {\n"
            "    if (cle == image.nom)\n"
            "      return QImage(image.pixels, image.largeur, image.hauteur, image.octetsParLigne,\n"
            "                    static_cast<QImage::Format>(image.format));\n"
            "  }\n"
            "  return {};\n"
            "}\n\n"
            "}  // namespace tavrel\n";
  ecrireTexte(QStringLiteral("images_integrees.cpp"), source);
}

}  // namespace tavrel::images
