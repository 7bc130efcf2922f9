// Drawing of the program's pictures: realm shields and banners, level badges,
// craft pictures, the program's emblem and button pictures.
//
// Every function draws with QPainter, anti-aliased, into a transparent
// ARGB32 premultiplied picture (or into a painter the caller gives), so that
// the same drawing serves a GIF of the program folder, a window icon and a
// picture built into the program. Sizes are in pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <span>

namespace tavrel::images {

enum class Royaume { Albion, Hibernia, Midgard };

// The three realms, in the program's order.
std::span<const Royaume> royaumes();

// "Albion", "Hibernia", "Midgard": the realm's name as the file names write it.
QString nomRoyaume(Royaume royaume);

// A metal of heraldry, with the three tones of its shading.
struct Metal {
  QColor clair, moyen, sombre;
};

// The colours of a realm: its field (three tones) and its metal.
struct CouleursRoyaume {
  QColor champClair, champ, champSombre;
  Metal metal;
};
const CouleursRoyaume& couleurs(Royaume royaume);

Metal orMetal();
Metal argentMetal();

// A transparent picture of the given size, ready to paint on.
QImage imageVide(QSize taille);
inline QImage imageVide(int largeur, int hauteur) { return imageVide(QSize(largeur, hauteur)); }

// --- Shields -----------------------------------------------------------------

// Draws the realm's shield filling `cadre` (a heater shield: flat top, sides
// curving to a point). Small shields get fewer details.
void dessinerEcu(QPainter& p, const QRectF& cadre, Royaume royaume);

// The outline of a heater shield filling `cadre`.
QPainterPath contourEcu(const QRectF& cadre);

// The realm's emblem on a transparent square: the shield centred, with a margin
// that the shaded version fills with its halo.
QImage ecu(Royaume royaume, int taille);

// The emblem marked as the chosen realm: the same shield, at the same place,
// glowing on a dark plate with a golden frame.
QImage ecuOmbre(Royaume royaume, int taille);

// The realm's banner hanging from its rod: the cloth in the realm's colours,
// the shield, and the realm's name written down the cloth.
QImage banniere(Royaume royaume, QSize taille = QSize(84, 540));

// A button picture: the realm's shield on a dark rounded square.
QImage boutonRoyaume(Royaume royaume, int taille);

// --- Plates, badges, emblem ----------------------------------------------------

// A dark rounded square with a metal frame: the ground of the button pictures.
void dessinerPlaque(QPainter& p, const QRectF& cadre, const Metal& cadreMetal);

// A level badge: a shaded round gem with a dark outline. Levels 1 to 7 are
// grey, green, blue, yellow, orange, red, purple.
QImage badge(int niveau, int taille = 24);
QColor couleurBadge(int niveau);

// The program's emblem: a hammer and a quill crossed over an anvil.
QImage logo(int taille = 48);

// The basket button picture: the basket on a dark plate.
QImage boutonPanier(int taille = 48);

// --- Craft pictures --------------------------------------------------------------

// A craft picture's subject: its name in the picture names and its drawing,
// made in a 32 × 32 square whatever the picture's size.
struct SujetMetier {
  const char* nom;  // UTF-8
  void (*dessiner)(QPainter& p);
};

// The craft subjects, in the program's order: Tissage, Métallurgie, Menuiserie,
// Maroquinerie, Forge, Empennage, Couture, Armurerie, Arcanes, Alchimie, Panier.
std::span<const SujetMetier> sujetsMetiers();

// The craft picture of `sujet` at `taille` × `taille`.
QImage imageMetier(const SujetMetier& sujet, int taille);

// Draws the basket in the 32 × 32 square of the painter (shared by the basket
// craft picture and the basket button).
void dessinerPanier(QPainter& p);

// --- Helpers shared by the drawings ---------------------------------------------

// The ink of every outline: a warm near-black.
inline const QColor encre(28, 20, 16);

// A pen `pixels` device pixels wide whatever the painter's scale, with round joins.
QPen trait(const QPainter& p, const QColor& couleur, double pixels);

// A linear gradient of a metal across `cadre`, light at the top left.
QLinearGradient degradeMetal(const Metal& metal, const QRectF& cadre);

// Paints `chemin` filled with `remplissage` and outlined in ink `pixels` device pixels wide.
void cerner(QPainter& p, const QPainterPath& chemin, const QBrush& remplissage, double pixels = 1.0);

// Strokes `chemin` as a cord `pixels` device pixels wide, of `couleur`, edged in ink.
void cordon(QPainter& p, const QPainterPath& chemin, const QBrush& couleur, double pixels);
// The straight segment from `a` to `b`, as a path.
QPainterPath segment(const QPointF& a, const QPointF& b);

// Closed outlines: a polygon, a rounded rectangle, a lozenge of half-diagonal `rayon`.
QPainterPath polygone(std::initializer_list<QPointF> points);
QPainterPath rectangleArrondi(const QRectF& cadre, double rayon);
QPainterPath losange(const QPointF& centre, double rayon);

// Blurs a picture's pixels (alpha included) with a few box passes of `rayon`.
QImage flou(const QImage& image, int rayon);

}  // namespace tavrel::images
