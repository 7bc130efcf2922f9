// Drawing of the skins' pictures: each skin's backgrounds and picture buttons, with the label of
// each button written in the picture. Sizes are in pixels.
#pragma once

#include "dessin.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrel::images {

// The look of one skin.
struct Style {
  QString skin;             // the skin's name: "Parchemin", "Ardoise"
  QColor fond, fondSombre;  // the ground of the backgrounds and its darker grain
  QColor cadre;             // the frame around the backgrounds
  QColor encre;             // the text of the labels
  QColor trait;             // the border of the frames (shapes)
  QColor bouton, boutonSombre, boutonTexte;
  Metal bordureBouton;
  QStringList police;       // families, first the skin's own, then a fallback
  bool veines;              // stone veins rather than paper fibres
};

// The style of a skin of the program; none for a skin it does not know.
std::optional<Style> style(const QString& skin);

// The ground of a skin at a screen size: the texture, shared by every screen of that size.
QImage texture(const Style& s, QSize taille);

// A screen's background: the texture in its frame; the home screen adds the program's title and
// emblem in `zoneTitre`, a status background is tinted with its realm and carries its shield.
QImage fond(const Style& s, const QImage& texture, const QString& ecran, const QRectF& zoneTitre = {},
            std::optional<Royaume> royaume = std::nullopt);

// The pixel size of the largest font, up to the one the button's height calls for, with which
// `texte` fits a picture button of `taille` inside its margins (the same on every button).
int policeBouton(const Style& s, QSize taille, const QString& texte);

// A picture button of `taille` with its label in a font of `pixels` (0: policeBouton's), its
// rounded corners over `dessous` (the part of the background it covers); a status screen's
// button takes its realm's colours.
QImage bouton(const Style& s, QSize taille, const QString& texte, int pixels, const QImage& dessous,
              std::optional<Royaume> royaume = std::nullopt);

}  // namespace tavrel::images
