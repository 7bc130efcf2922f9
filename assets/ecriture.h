// Writing of the generated pictures: GIF (through giflib), ICO, PNG bytes, and
// the C++ source that builds PNG pictures into the program.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace tavrel::images {

// Writes `image` as a GIF of at most 256 colours (a median cut of its colours).
// Pixels under half opacity become the transparent colour; the partly
// transparent edges are laid over `fond` first, since GIF has no partial
// transparency. Returns an empty text or what went wrong.
QString ecrireGif(const QImage& image, const QString& chemin, const QColor& fond = QColor(28, 20, 16));

// Writes the pictures as the images of one icon file (16 × 16 and 32 × 32,
// for instance), 32-bit with alpha. Returns an empty text or what went wrong.
QString ecrireIco(const QList<QImage>& images, const QString& chemin);

// The PNG bytes of `image`.
QByteArray donneesPng(const QImage& image);

// What a run of the generator makes. Files go under the program folder, each
// given by its path relative to it (UTF-8 names, `/` separators, folders made
// as needed); built-in pictures are gathered and written at the end as one C++
// source and its header. Failures are collected, not thrown: the run goes on
// and `erreurs()` tells what went wrong.
class Production {
 public:
  Production(QString dossierProgramme, QString dossierGenere);

  void gif(const QString& chemin, const QImage& image);
  void ico(const QString& chemin, const QList<QImage>& images);
  void png(const QString& chemin, const QImage& image);

  // A picture built into the program under `nom`: the pixels its PNG reads back as, stored
  // as they are so that the program has nothing to decode.
  void integree(const QString& nom, const QImage& image);

  // Writes images_integrees.h and images_integrees.cpp into the generated folder.
  void ecrireImagesIntegrees();

  // The files written under the program folder, in the order they were written.
  const QStringList& fichiers() const { return fichiers_; }
  const QStringList& erreurs() const { return erreurs_; }

 private:
  // The full path of `chemin`, its folder made; empty (and an error noted) if it cannot be.
  QString preparer(const QString& chemin);
  void noter(const QString& chemin, const QString& erreur);
  bool ecrireTexte(const QString& chemin, const QByteArray& texte);

  QString dossierProgramme_, dossierGenere_;
  QStringList fichiers_, erreurs_;
  std::vector<std::pair<QString, QImage>> integrees_;
};

}  // namespace tavrel::images
