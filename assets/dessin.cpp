// Shields, banners, plates, badges and the program's emblem.
#include "dessin.h"

#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrel::images {

namespace {

// This order is what royaumes() hands out, and the span it returns points into this array, whose
// static storage keeps it valid for the whole run.
constexpr std::array<Royaume, 3> lesRoyaumes = {Royaume::Albion, Royaume::Hibernia, Royaume::Midgard};

// The shield's outline width and border width, in pixels, for a shield `largeur` wide.
double epaisseurContour(double largeur) { return std::max(1.0, largeur * 0.035); }
// The minimum takes over on narrow shields: below about 21 pixels wide here, below about 29 for
// the outline. A shield 72 wide gets an outline of 2.52 and a border of 5.4.
double epaisseurBordure(double largeur) { return std::max(1.6, largeur * 0.075); }

// The same shield shape shrunk by `retrait` pixels on every side; the point
// moves up further since the sides meet there at a sharp angle.
QRectF retraitEcu(const QRectF& cadre, double retrait) {
  // With `retrait` 2.52, a frame 72 × 84 at (24, 36) loses 2.52 on the left, top and right but
  // 3.65 at the bottom, so its lower edge goes from 120 to about 116.35.
  return cadre.adjusted(retrait, retrait, -retrait, -retrait * 1.45);
}

// --- The charges, drawn in a 100 × 100 square ------------------------------------

void chargeCouronne(QPainter& p, const CouleursRoyaume& c, double ligne) {
  const QPainterPath couronne = polygone({{18, 62}, {10, 26}, {32, 46}, {50, 14}, {68, 46}, {90, 26}, {82, 62}});
  // The gradient's box is the crown's own extent, 10 to 90 by 14 to 62. The outline width counts
  // in device pixels, so `ligne` thins it without regard to the scale of the 100-unit square.
  cerner(p, couronne, degradeMetal(c.metal, QRectF(10, 14, 80, 48)), 1.2 * ligne);

  // The band starts at 58 while the crown's base lies at 62, so drawing it second hides the base's
  // outline and joins the two pieces.
  const QRectF bandeau(16, 58, 68, 17);
  cerner(p, rectangleArrondi(bandeau, 3), degradeMetal(c.metal, bandeau), 1.2 * ligne);

  // Pearls on the points and gems on the band.
  const Metal perle = argentMetal();
  for (const QPointF& centre : {QPointF(10, 24), QPointF(50, 12), QPointF(90, 24)}) {
    QRadialGradient g(centre - QPointF(2, 2), 8);
    g.setColorAt(0, perle.clair);
    g.setColorAt(1, perle.sombre);
    p.setPen(trait(p, encre, 1.0 * ligne));
    p.setBrush(g);
    p.drawEllipse(centre, 6.5, 6.5);
  }
  for (const QPointF& centre : {QPointF(31, 66.5), QPointF(50, 66.5), QPointF(69, 66.5)}) {
    // The exact comparison holds because the centre comes from the literal 50, which a double
    // represents exactly. The middle gem is white and larger; the side ones take the realm's field
    // colours.
    const bool milieu = centre.x() == 50;
    QRadialGradient g(centre - QPointF(1.5, 1.5), 6);
    g.setColorAt(0, milieu ? QColor(255, 255, 255) : c.champClair.lighter(130));
    g.setColorAt(1, milieu ? perle.sombre : c.champSombre);
    p.setPen(trait(p, encre, 0.8 * ligne));
    p.setBrush(g);
    p.drawEllipse(centre, milieu ? 5.0 : 4.2, milieu ? 5.0 : 4.2);
  }
}

// A heart-shaped leaf whose tip is at the origin and which points up.
QPainterPath feuilleTrefle(double r) {
  QPainterPath f;
  // Two circles make the lobes and a triangle brings them down to the tip. With `r` = 19 the
  // circles have a radius of 12.54, sit 9.88 to each side, and the leaf rises about 36.3 above the
  // origin.
  f.addEllipse(QPointF(-0.52 * r, -1.25 * r), 0.66 * r, 0.66 * r);
  f.addEllipse(QPointF(0.52 * r, -1.25 * r), 0.66 * r, 0.66 * r);
  f.addPath(polygone({{-1.12 * r, -1.05 * r}, {1.12 * r, -1.05 * r}, {0, 0}}));
  // The circles and the triangle overlap. The default odd-even rule would turn those overlaps into
  // holes, so the rule has to be set before simplified() merges the pieces.
  f.setFillRule(Qt::WindingFill);
  return f.simplified();
}

void chargeTrefle(QPainter& p, const CouleursRoyaume& c, double ligne) {
  const QPointF centre(50, 46);
  QPainterPath trefle;
  trefle.setFillRule(Qt::WindingFill);
  for (double angle : {0.0, 120.0, 240.0}) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    // The rotation is declared after the translation but applies to the points first: the leaf
    // turns about its own tip, which then lands on `centre`.
    t.rotate(angle);
    trefle.addPath(t.map(feuilleTrefle(19)));
  }
  QPainterPath tige;
  tige.moveTo(47, 48);
  tige.cubicTo(49, 66, 52, 78, 60, 92);
  tige.lineTo(66, 89);
  tige.cubicTo(58, 76, 55, 64, 54, 48);
  tige.closeSubpath();
  trefle.addPath(tige);
  // The three leaves meet there only by their tips, so a disc gives the join some body.
  trefle.addEllipse(centre, 8, 8);
  // The parts are merged before cerner so that the ink follows the outside of the clover instead
  // of circling each leaf and crossing the middle.
  cerner(p, trefle.simplified(), degradeMetal(c.metal, QRectF(15, 5, 70, 85)), 1.2 * ligne);

  // Veins from the heart of the leaf.
  p.setPen(trait(p, c.metal.sombre, 0.9 * ligne));
  for (double angle : {0.0, 120.0, 240.0}) {
    // An angle of 0 must point up like the first leaf, while cosine and sine start to the right,
    // hence the 90 degrees removed. Angle 0 gives a vein from (50, 46) to (50, 26), and 120 one to
    // about (67.3, 56).
    const double a = qDegreesToRadians(angle - 90);
    p.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * 20);
  }
}

void chargeMarteau(QPainter& p, const CouleursRoyaume& c, double ligne) {
  // The handle with its grip, then the head across the top.
  const QRectF manche(44, 38, 12, 46);
  cerner(p, rectangleArrondi(manche, 3), degradeMetal(c.metal, manche), 1.2 * ligne);
  p.setPen(trait(p, c.metal.sombre, 1.0 * ligne));
  // Five slanted strokes, starting at y = 50, 57, 64, 71 and 78; the last ends at 81, still on the
  // handle, which stops at 84.
  for (double y = 50; y < 80; y += 7) p.drawLine(QPointF(45, y), QPointF(55, y + 3));

  QPainterPath anneau;
  anneau.addEllipse(QPointF(50, 90), 6, 6);
  // The circle is turned into a filled band 4 units wide, from radius 4 to radius 8, so that
  // cerner can ink both its edges and leave the hole open.
  QPainterPathStroker epais;
  epais.setWidth(4);
  cerner(p, epais.createStroke(anneau), c.metal.moyen, 1.0 * ligne);

  const QPainterPath tete = polygone({{12, 12}, {88, 12}, {80, 27}, {88, 42}, {12, 42}, {20, 27}});
  cerner(p, tete, degradeMetal(c.metal, QRectF(12, 12, 76, 30)), 1.2 * ligne);
  // Grooves near the ends of the head and a lozenge in its middle.
  p.setPen(trait(p, c.metal.sombre, 1.0 * ligne));
  p.drawLine(QPointF(31, 16), QPointF(31, 38));
  p.drawLine(QPointF(69, 16), QPointF(69, 38));
  // The pen of the grooves is still in place, so the lozenge is edged in dark metal and not in the
  // ink that cerner would use.
  p.setBrush(c.metal.clair);
  p.drawPath(losange(QPointF(50, 27), 8));
}

// A shaded metal ball: the finials of the banner's rod, its tassels.
void dessinerBoule(QPainter& p, const QPointF& centre, double rayon, const Metal& metal) {
  // The light is centred up and to the left. The farthest edge of the ball is about 1.57 radii
  // from it, beyond the gradient's 1.4, so the lower right rim is fully dark.
  QRadialGradient g(centre - QPointF(rayon * 0.4, rayon * 0.4), rayon * 1.4);
  g.setColorAt(0, metal.clair);
  g.setColorAt(0.5, metal.moyen);
  g.setColorAt(1, metal.sombre);
  p.setPen(trait(p, encre, 1.0));
  p.setBrush(g);
  p.drawEllipse(centre, rayon, rayon);
}

// The square of `taille` with the shield centred, `marge` (a fraction of the
// size) left free above and below.
QRectF cadreEcu(double taille, double marge) {
  // The sides are rounded to whole pixels but the offsets may fall on halves. A size of 48 with a
  // margin of 0.07 gives a height of 41, a width of 35 and a corner at (6.5, 3.5); a size of 24
  // without margin gives 21 × 24 at (1.5, 0).
  const double hauteur = std::round(taille * (1 - 2 * marge));
  const double largeur = std::round(hauteur * 0.86);
  return QRectF((taille - largeur) / 2, (taille - hauteur) / 2, largeur, hauteur);
}

}  // namespace

// --- Realms ------------------------------------------------------------------

std::span<const Royaume> royaumes() { return lesRoyaumes; }

QString nomRoyaume(Royaume royaume) {
  switch (royaume) {
    case Royaume::Albion: return QStringLiteral("Albion");
    case Royaume::Hibernia: return QStringLiteral("Hibernia");
    case Royaume::Midgard: return QStringLiteral("Midgard");
  }
  // Reached only by a value outside the three enumerators; the result is then a null string.
  return {};
}

Metal orMetal() { return {QColor(255, 240, 170), QColor(226, 174, 56), QColor(140, 92, 18)}; }
Metal argentMetal() { return {QColor(255, 255, 255), QColor(200, 208, 216), QColor(112, 122, 134)}; }

// The three sets are built at the first call and live until the program ends, so callers may keep
// the reference. Albion also serves any value outside the enumeration, which means a set is
// returned in every case.
const CouleursRoyaume& couleurs(Royaume royaume) {
  static const CouleursRoyaume albion{QColor(226, 62, 62), QColor(176, 22, 34), QColor(96, 8, 16), orMetal()};
  static const CouleursRoyaume hibernia{QColor(70, 180, 96), QColor(28, 118, 56), QColor(10, 62, 28), argentMetal()};
  static const CouleursRoyaume midgard{QColor(74, 130, 220), QColor(30, 76, 158), QColor(12, 38, 92), argentMetal()};
  switch (royaume) {
    case Royaume::Hibernia: return hibernia;
    case Royaume::Midgard: return midgard;
    case Royaume::Albion: break;
  }
  return albion;
}

// --- Helpers -------------------------------------------------------------------

QImage imageVide(QSize taille) {
  QImage image(taille, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the fill is needed before anything is blended onto it.
  image.fill(Qt::transparent);
  return image;
}

QPen trait(const QPainter& p, const QColor& couleur, double pixels) {
  // The square root of the determinant is the geometric mean of the two scales, and a rotation
  // leaves it unchanged. On a banner of 84 × 540 the scales are 0.7 and 1, so the mean is about
  // 0.84. The transform is read at this moment: a pen must be made after the painter is scaled,
  // not before.
  const double echelle = std::sqrt(std::abs(p.transform().determinant()));
  // A painter flattened to nothing has a scale of 0; dividing by 1 instead avoids an infinite
  // width.
  QPen stylo(couleur, pixels / (echelle > 0 ? echelle : 1));
  stylo.setJoinStyle(Qt::RoundJoin);
  stylo.setCapStyle(Qt::RoundCap);
  return stylo;
}

// The pen and the brush stay set on the painter afterwards. Callers that go on drawing choose
// their own again, unlike after cordon, which restores them.
void cerner(QPainter& p, const QPainterPath& chemin, const QBrush& remplissage, double pixels) {
  p.setPen(trait(p, encre, pixels));
  p.setBrush(remplissage);
  p.drawPath(chemin);
}

void cordon(QPainter& p, const QPainterPath& chemin, const QBrush& couleur, double pixels) {
  p.save();
  p.setBrush(Qt::NoBrush);
  // The ink goes first and is 1.6 pixels wider, so the coloured stroke laid over it leaves 0.8
  // showing on each side.
  p.setPen(trait(p, encre, pixels + 1.6));
  p.drawPath(chemin);
  QPen stylo = trait(p, Qt::black, pixels);
  // This replaces the black given to trait, which takes only a plain colour, so that a cord can
  // carry a gradient.
  stylo.setBrush(couleur);
  p.setPen(stylo);
  p.drawPath(chemin);
  p.restore();
}

QPainterPath segment(const QPointF& a, const QPointF& b) {
  QPainterPath chemin(a);
  chemin.lineTo(b);
  return chemin;
}

QPainterPath polygone(std::initializer_list<QPointF> points) {
  QPainterPath chemin;
  for (const QPointF& point : points) {
    if (chemin.elementCount() == 0) chemin.moveTo(point);
    else chemin.lineTo(point);
  }
  chemin.closeSubpath();
  return chemin;
}

QPainterPath rectangleArrondi(const QRectF& cadre, double rayon) {
  QPainterPath chemin;
  chemin.addRoundedRect(cadre, rayon, rayon);
  return chemin;
}

QPainterPath losange(const QPointF& centre, double rayon) {
  return polygone({centre + QPointF(0, -rayon), centre + QPointF(rayon, 0), centre + QPointF(0, rayon), centre + QPointF(-rayon, 0)});
}

QLinearGradient degradeMetal(const Metal& metal, const QRectF& cadre) {
  // The gradient is in the painter's coordinates, not relative to the shape filled, so `cadre`
  // must be given in the same coordinates as the path. Light returns at 0.7, between the middle
  // tone and the dark end, which gives the metal a second sheen.
  QLinearGradient g(cadre.topLeft(), cadre.bottomRight());
  g.setColorAt(0, metal.clair);
  g.setColorAt(0.45, metal.moyen);
  g.setColorAt(0.7, metal.clair.darker(112));
  g.setColorAt(1, metal.sombre);
  return g;
}

QImage flou(const QImage& image, int rayon) {
  // Averaging premultiplied colours keeps transparent pixels from tinting the edges. The converted
  // picture may share its pixels with `image`; the non-const scanLine() below detaches it before
  // the first write, so the caller's picture doesn't change.
  QImage resultat = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (rayon <= 0) return resultat;
  const int l = resultat.width(), h = resultat.height();
  std::vector<int> ligne;
  // One box pass along a row or a column, on the four channels at once.
  auto passe = [&](int longueur, auto lire, auto ecrire) {
    // The whole row or column is copied first because `ecrire` overwrites the pixels that `lire`
    // reads; without the copy, later averages would take in values already blurred.
    ligne.assign(static_cast<size_t>(longueur) * 4, 0);
    for (int i = 0; i < longueur; ++i) {
      const QRgb c = lire(i);
      ligne[i * 4] = qAlpha(c), ligne[i * 4 + 1] = qRed(c), ligne[i * 4 + 2] = qGreen(c), ligne[i * 4 + 3] = qBlue(c);
    }
    // The divisor stays the full window even at the ends, where fewer pixels are summed, so the
    // outside counts as transparent and the borders fade. With a radius of 1, a lone 255 becomes
    // 85, 85, 85. Dividing the four channels alike also keeps each colour no greater than its
    // alpha.
    const int n = 2 * rayon + 1;
    for (int i = 0; i < longueur; ++i) {
      int somme[4] = {0, 0, 0, 0};
      for (int k = i - rayon; k <= i + rayon; ++k) {
        if (k < 0 || k >= longueur) continue;
        for (int canal = 0; canal < 4; ++canal) somme[canal] += ligne[k * 4 + canal];
      }
      ecrire(i, qRgba(somme[1] / n, somme[2] / n, somme[3] / n, somme[0] / n));
    }
  };
  // Repeating the box pass three times brings it close to a Gaussian blur. A pixel can spread up
  // to three times `rayon` along each axis, so a shape needs that much room to fade out fully.
  for (int tour = 0; tour < 3; ++tour) {
    for (int y = 0; y < h; ++y) {
      auto* pixels = reinterpret_cast<QRgb*>(resultat.scanLine(y));
      passe(l, [&](int x) { return pixels[x]; }, [&](int x, QRgb c) { pixels[x] = c; });
    }
    for (int x = 0; x < l; ++x) {
      passe(
          h, [&](int y) { return resultat.pixel(x, y); },
          [&](int y, QRgb c) { reinterpret_cast<QRgb*>(resultat.scanLine(y))[x] = c; });
    }
  }
  return resultat;
}

// --- Shields -------------------------------------------------------------------

QPainterPath contourEcu(const QRectF& cadre) {
  // Here `h` is the top edge, `b` the bottom one, `l` the width and `ht` the height.
  const double g = cadre.left(), d = cadre.right(), h = cadre.top(), b = cadre.bottom();
  const double l = cadre.width(), ht = cadre.height(), cx = cadre.center().x();
  QPainterPath chemin;
  chemin.moveTo(g, h);
  // The control point lies 7% down, but a quadratic curve goes only halfway to it: the top edge
  // dips by 3.5% of the height, about 2.9 on a shield 84 high.
  chemin.quadTo(cx, h + ht * 0.07, d, h);
  chemin.lineTo(d, h + ht * 0.42);
  chemin.cubicTo(d, h + ht * 0.72, cx + l * 0.22, h + ht * 0.88, cx, b);
  // This mirrors the curve above about `cx`, in the reverse direction; a change to one needs the
  // same change in the other to keep the shield symmetrical.
  chemin.cubicTo(cx - l * 0.22, h + ht * 0.88, g, h + ht * 0.72, g, h + ht * 0.42);
  chemin.closeSubpath();
  return chemin;
}

void dessinerEcu(QPainter& p, const QRectF& cadre, Royaume royaume) {
  const CouleursRoyaume& c = couleurs(royaume);
  const double largeur = cadre.width();
  // The width is in the painter's units, before any scale. Small shields get thinner lines and no
  // gloss.
  const bool petit = largeur < 24;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);

  // Outline, metal border, field.
  p.setBrush(encre);
  p.drawPath(contourEcu(cadre));
  const QRectF cadreBordure = retraitEcu(cadre, epaisseurContour(largeur));
  p.setBrush(degradeMetal(c.metal, cadreBordure));
  p.drawPath(contourEcu(cadreBordure));
  // Each frame is cut from the previous one while both widths come from the full shield. A width
  // of 72 becomes 66.96 inside the outline, then 56.16 inside the border; the larger shapes,
  // painted first, show only as rings.
  const QRectF cadreChamp = retraitEcu(cadreBordure, epaisseurBordure(largeur));
  const QPainterPath champ = contourEcu(cadreChamp);
  QLinearGradient fond(cadreChamp.topLeft(), cadreChamp.bottomRight());
  fond.setColorAt(0, c.champClair);
  fond.setColorAt(0.5, c.champ);
  fond.setColorAt(1, c.champSombre);
  p.setBrush(fond);
  p.setPen(trait(p, encre.lighter(150), petit ? 0.6 : 0.9));
  p.drawPath(champ);

  // The charge, in a square over the upper part of the field.
  p.save();
  // The clip is set before the translation and scale because `champ` is in the coordinates of
  // `cadre`; after them it would be shrunk and moved with the charge.
  p.setClipPath(champ);
  const double cote = cadreChamp.width() * 0.8;
  // The square is centred at 44% of the field's height, above the middle, since the shield narrows
  // towards its point. For a shield 72 wide its side is about 44.9, so one unit of the charge
  // measures about 0.45.
  p.translate(cadreChamp.center().x() - cote / 2, cadreChamp.top() + cadreChamp.height() * 0.44 - cote / 2);
  p.scale(cote / 100, cote / 100);
  const double ligne = petit ? 0.45 : 1.0;  // outlines of the charge, thinner on small shields
  switch (royaume) {
    case Royaume::Albion: chargeCouronne(p, c, ligne); break;
    case Royaume::Hibernia: chargeTrefle(p, c, ligne); break;
    case Royaume::Midgard: chargeMarteau(p, c, ligne); break;
  }
  p.restore();

  // A gloss over the upper left of the shield.
  if (!petit) {
    p.save();
    // Clipping to the border's frame keeps the white off the ink outline.
    p.setClipPath(contourEcu(cadreBordure));
    QLinearGradient reflet(cadre.topLeft(), QPointF(cadre.center().x(), cadre.top() + cadre.height() * 0.55));
    reflet.setColorAt(0, QColor(255, 255, 255, 110));
    reflet.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath zone;
    zone.moveTo(cadre.topLeft());
    zone.lineTo(cadre.right(), cadre.top());
    zone.quadTo(cadre.center().x(), cadre.top() + cadre.height() * 0.3, cadre.left(), cadre.top() + cadre.height() * 0.62);
    zone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(reflet);
    p.drawPath(zone);
    p.restore();
  }
  p.restore();
}

QImage ecu(Royaume royaume, int taille) {
  QImage image = imageVide(taille, taille);
  QPainter p(&image);
  // From 48 pixels up the shield leaves a margin of 7%; below that it takes the full height.
  // ecuOmbre repeats this choice, and the two must change together for the shield to stay at the
  // same place.
  dessinerEcu(p, cadreEcu(taille, taille >= 48 ? 0.07 : 0.0), royaume);
  return image;
}

QImage ecuOmbre(Royaume royaume, int taille) {
  QImage image = imageVide(taille, taille);
  const QRectF cadre = cadreEcu(taille, taille >= 48 ? 0.07 : 0.0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  dessinerPlaque(p, QRectF(0.5, 0.5, taille - 1, taille - 1), orMetal());

  // A golden light behind the plate's centre, then a halo hugging the shield.
  const QPointF centre(taille / 2.0, taille / 2.0);
  QRadialGradient lumiere(centre, taille * 0.5);
  lumiere.setColorAt(0, QColor(255, 214, 120, 150));
  lumiere.setColorAt(1, QColor(255, 214, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(lumiere);
  // The disc stops at 0.44 of the size although the light fades out at 0.5, so a faint alpha of
  // about 18 remains at its edge.
  p.drawEllipse(centre, taille * 0.44, taille * 0.44);

  QImage silhouette = imageVide(taille, taille);
  {
    // The shape has its own picture so that the blur touches neither plate nor light, and the
    // enclosing block ends this painter before flou reads the pixels.
    QPainter s(&silhouette);
    s.setRenderHint(QPainter::Antialiasing);
    s.setPen(QPen(QColor(255, 236, 160), std::max(2.0, taille * 0.05)));
    s.setBrush(QColor(255, 236, 160));
    s.drawPath(contourEcu(cadre));
  }
  // The division is on integers: sizes up to 55 blur with a radius of 1, and 56 is the first to
  // use 2.
  const QImage halo = flou(silhouette, std::max(1, taille / 28));
  p.drawImage(0, 0, halo);
  // Laying the halo twice strengthens it: an alpha of one half becomes three quarters. The shield
  // drawn next covers its middle, leaving the part that spills round the edge.
  p.drawImage(0, 0, halo);
  dessinerEcu(p, cadre, royaume);
  return image;
}

QImage boutonRoyaume(Royaume royaume, int taille) {
  QImage image = imageVide(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  dessinerPlaque(p, QRectF(0.5, 0.5, taille - 1, taille - 1), couleurs(royaume).metal);
  dessinerEcu(p, cadreEcu(taille, 0.12), royaume);
  return image;
}

QImage banniere(Royaume royaume, QSize taille) {
  const CouleursRoyaume& c = couleurs(royaume);
  QImage image = imageVide(taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Drawn on a 120 × 540 board, stretched to the size asked for.
  p.scale(taille.width() / 120.0, taille.height() / 540.0);

  // The cloth, swallow-tailed, with folds across it.
  const QPainterPath drap = polygone({{12, 14}, {108, 14}, {108, 530}, {60, 488}, {12, 530}});
  QLinearGradient plis(12, 0, 108, 0);
  const std::array<std::pair<double, QColor>, 8> arrets = {{{0, c.champSombre},
                                                            {0.12, c.champ},
                                                            {0.28, c.champClair},
                                                            {0.45, c.champ},
                                                            {0.6, c.champSombre.lighter(125)},
                                                            {0.78, c.champClair.darker(108)},
                                                            {0.92, c.champ},
                                                            {1, c.champSombre}}};
  for (const auto& [position, couleur] : arrets) plis.setColorAt(position, couleur);
  cerner(p, drap, plis, 1.5);
  // The same cloth is painted again with black that is fully transparent down to y = 300 and then
  // deepens towards the tails.
  QLinearGradient bas(0, 300, 0, 530);
  bas.setColorAt(0, QColor(0, 0, 0, 0));
  bas.setColorAt(1, QColor(0, 0, 0, 90));
  p.setPen(Qt::NoPen);
  p.setBrush(bas);
  p.drawPath(drap);

  // The metal trim along the edges.
  const QPainterPath galon = polygone({{18, 22}, {102, 22}, {102, 516}, {60, 479}, {18, 516}});
  // The gradient covers only the top 100 units of the trim; past its end the last tone continues,
  // so below about y = 193 the trim is entirely in the dark metal.
  cordon(p, galon, degradeMetal(c.metal, QRectF(18, 22, 84, 100)), 2.8);

  // The rod, its finials, and the cloth's loops wrapped round it.
  const QRectF tringle(3, 7, 114, 8);
  QLinearGradient bois(0, tringle.top(), 0, tringle.bottom());
  bois.setColorAt(0, QColor(176, 122, 64));
  bois.setColorAt(0.5, QColor(122, 78, 36));
  bois.setColorAt(1, QColor(66, 38, 14));
  cerner(p, rectangleArrondi(tringle, 3), bois);
  dessinerBoule(p, QPointF(6, 11), 5.2, c.metal);
  dessinerBoule(p, QPointF(114, 11), 5.2, c.metal);
  // The loops span y = 4 to 20 and the rod 7 to 15; drawn after it, they overlap it above and
  // below and seem to wrap it.
  for (double x : {16.0, 42.0, 66.0, 92.0}) {
    QLinearGradient boucle(x, 0, x + 12, 0);
    boucle.setColorAt(0, c.champClair);
    boucle.setColorAt(1, c.champSombre);
    cerner(p, rectangleArrondi(QRectF(x, 4, 12, 16), 3), boucle);
  }

  // The shield, a rule under it, then the name down the cloth.
  dessinerEcu(p, QRectF(24, 36, 72, 84), royaume);
  cordon(p, segment(QPointF(30, 136), QPointF(90, 136)), c.metal.moyen, 1.6);
  cerner(p, losange(QPointF(60, 136), 7), degradeMetal(c.metal, QRectF(53, 129, 14, 14)));

  QFont police(QStringLiteral("DejaVu Serif"));
  police.setBold(true);
  police.setPixelSize(32);
  const QString nom = nomRoyaume(royaume).toUpper();
  const double haut = 156, basTexte = 466;
  // Long names are tightened to fit the 310 units, short ones keep a step of 42: HIBERNIA, with 8
  // letters, gets 38.75, while ALBION, with 6, would get 51.7 and is held to 42.
  const double pas = std::min(42.0, (basTexte - haut) / nom.size());
  // The unused height is shared above and below, and half a step leads to the first letter's
  // centre. ALBION fills 252 of 310, so it starts at 156 + 29 + 21 = 206 and its last letter is
  // centred at 416.
  double y = haut + ((basTexte - haut) - pas * nom.size()) / 2 + pas / 2;
  for (const QChar lettre : nom) {
    QPainterPath forme;
    forme.addText(0, 0, police, QString(lettre));
    const QRectF boite = forme.boundingRect();
    // Centring each glyph by its own bounding box lines up narrow and wide letters on x = 60,
    // whatever their side bearings.
    forme.translate(60 - boite.center().x(), y - boite.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(forme.translated(1.6, 1.6));
    p.setPen(trait(p, encre, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forme);
    p.setPen(Qt::NoPen);
    p.setBrush(degradeMetal(c.metal, forme.boundingRect()));
    // The metal is filled after the ink stroke and covers its inner half, so the outline doesn't
    // eat into the letter.
    p.drawPath(forme);
    y += pas;
  }

  // Tassels on the two tails.
  for (double x : {12.0, 108.0}) {
    p.setPen(trait(p, c.metal.sombre, 1.0));
    for (double dx : {-2.0, 0.0, 2.0}) p.drawLine(QPointF(x, 532), QPointF(x + dx * 1.2, 539));
    // The ball comes after the threads and hides their upper ends; they stop at 539, just inside
    // the board's 540.
    dessinerBoule(p, QPointF(x, 530), 3.2, c.metal);
  }
  return image;
}

// --- Plates, badges, emblem ----------------------------------------------------------

void dessinerPlaque(QPainter& p, const QRectF& cadre, const Metal& cadreMetal) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The radius and frame width depend on the width alone, which suits a square plate. A plate 47
  // wide has corners of 7.52 and a frame of about 1.65.
  const double rayon = cadre.width() * 0.16;
  const double bord = std::max(1.5, cadre.width() * 0.035);
  QLinearGradient fond(cadre.topLeft(), cadre.bottomLeft());
  fond.setColorAt(0, QColor(64, 56, 50));
  fond.setColorAt(1, QColor(18, 14, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(encre);
  p.drawPath(rectangleArrondi(cadre, rayon));
  const QRectF interieur = cadre.adjusted(1, 1, -1, -1);
  // A pen straddles its path, so the path is moved in by half the frame's width to keep the metal
  // inside `interieur`. The one-unit ring left outside shows the ink painted before.
  const QPainterPath cadreInterieur =
      rectangleArrondi(interieur.adjusted(bord / 2, bord / 2, -bord / 2, -bord / 2), rayon - 1);
  p.setBrush(fond);
  // This width is in the painter's units, unlike trait's, so the frame would grow with a scale;
  // the callers here draw the plate before scaling anything.
  QPen stylo(QBrush(degradeMetal(cadreMetal, cadre)), bord);
  p.setPen(stylo);
  p.drawPath(cadreInterieur);
  // A faint light on the top edge inside the frame.
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  const QRectF lueur = interieur.adjusted(bord + 0.5, bord + 0.5, -bord - 0.5, -bord - 0.5);
  p.drawLine(QPointF(lueur.left() + rayon * 0.6, lueur.top()), QPointF(lueur.right() - rayon * 0.6, lueur.top()));
  p.restore();
}

QColor couleurBadge(int niveau) {
  static const std::array<QColor, 7> teintes = {QColor(150, 156, 162), QColor(56, 176, 64),  QColor(44, 110, 222),
                                                QColor(240, 206, 36),  QColor(240, 136, 26), QColor(214, 36, 42),
                                                QColor(142, 58, 196)};
  // Levels outside the range take the nearest end: 0 gives the grey of level 1 and 9 the purple of
  // level 7. The clamp must precede the cast, since a negative index would become huge.
  return teintes[static_cast<size_t>(std::clamp(niveau, 1, 7) - 1)];
}

QImage badge(int niveau, int taille) {
  const QColor teinte = couleurBadge(niveau);
  QImage image = imageVide(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(taille / 2.0, taille / 2.0);
  const double r = taille / 2.0 - 1.2;

  p.setPen(Qt::NoPen);
  p.setBrush(teinte.darker(330));
  p.drawEllipse(centre, r, r);
  QRadialGradient relief(centre + QPointF(-0.3 * r, -0.35 * r), 1.35 * r);
  relief.setColorAt(0, teinte.lighter(165));
  relief.setColorAt(0.45, teinte);
  relief.setColorAt(1, teinte.darker(190));
  p.setBrush(relief);
  // This disc is 1.3 smaller in radius than the dark one beneath, which leaves the rim showing. At
  // a size of 24 the radii are 10.8 and 9.5.
  p.drawEllipse(centre, r - 1.3, r - 1.3);

  // The reflected light at the bottom and the shine at the top.
  QRadialGradient rebond(centre + QPointF(0, 0.75 * r), 0.6 * r);
  rebond.setColorAt(0, QColor(255, 255, 255, 70));
  rebond.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(rebond);
  p.drawEllipse(centre, r - 1.3, r - 1.3);
  const QRectF brillance(centre.x() - 0.62 * r, centre.y() - 0.82 * r, 1.05 * r, 0.62 * r);
  QLinearGradient eclat(brillance.topLeft(), brillance.bottomLeft());
  eclat.setColorAt(0, QColor(255, 255, 255, 220));
  eclat.setColorAt(1, QColor(255, 255, 255, 10));
  p.setBrush(eclat);
  p.drawEllipse(brillance);
  return image;
}

QImage logo(int taille) {
  QImage image = imageVide(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawing is laid out on a 48 × 48 board. Its outlines keep their pixel width, so they look
  // heavier at small sizes: at 16, a line of 1.2 pixels covers 3.6 units.
  p.scale(taille / 48.0, taille / 48.0);
  const Metal acier{QColor(176, 186, 196), QColor(92, 102, 112), QColor(34, 40, 46)};

  // The anvil: horn to the left, waist, foot.
  QPainterPath enclume;
  enclume.moveTo(3, 29);
  enclume.quadTo(10, 27, 14, 26);
  enclume.lineTo(42, 26);
  enclume.lineTo(42, 32);
  enclume.lineTo(34, 33.5);
  enclume.quadTo(30, 35, 30, 38.5);
  enclume.lineTo(36, 42);
  enclume.lineTo(37, 45);
  enclume.lineTo(13, 45);
  enclume.lineTo(14, 42);
  enclume.lineTo(20, 38.5);
  enclume.quadTo(20, 35, 16, 33.5);
  enclume.lineTo(13, 32.5);
  enclume.quadTo(8, 31.5, 3, 29);
  enclume.closeSubpath();
  QLinearGradient gris(0, 26, 0, 45);
  gris.setColorAt(0, acier.clair);
  gris.setColorAt(0.3, acier.moyen);
  gris.setColorAt(1, acier.sombre);
  cerner(p, enclume, gris, 1.2);
  p.setPen(trait(p, QColor(235, 240, 245, 200), 1.0));
  p.drawLine(QPointF(15, 27.2), QPointF(41, 27.2));

  // The hammer, leaning right.
  p.save();
  // The hammer and the quill turn about this same point, by 38 degrees in opposite directions,
  // which is what crosses them. Each has its own save and restore so that the first rotation
  // doesn't carry over.
  p.translate(24, 15);
  p.rotate(38);
  const QPainterPath manche = rectangleArrondi(QRectF(-1.8, -10, 3.6, 24), 1.5);
  QLinearGradient bois(-1.8, 0, 1.8, 0);
  bois.setColorAt(0, QColor(200, 140, 74));
  bois.setColorAt(1, QColor(110, 64, 24));
  cerner(p, manche, bois, 1.0);
  // The head reaches down to -8.5 and the handle up to -10, so drawing the head second hides the
  // handle's end.
  cerner(p, rectangleArrondi(QRectF(-8, -16, 16, 7.5), 1.5), degradeMetal(acier, QRectF(-8, -16, 16, 7.5)), 1.0);
  p.restore();

  // The quill, leaning left, over the hammer.
  p.save();
  p.translate(24, 15);
  p.rotate(-38);
  QPainterPath plume;
  plume.moveTo(0, -19);
  plume.cubicTo(8, -13, 7, 1, 1, 8);
  plume.lineTo(-1, 8);
  plume.cubicTo(-6, 1, -7, -13, 0, -19);
  plume.closeSubpath();
  QLinearGradient blanc(-6, 0, 6, 0);
  blanc.setColorAt(0, QColor(255, 252, 240));
  blanc.setColorAt(1, QColor(196, 186, 160));
  cerner(p, plume, blanc, 1.0);
  p.setPen(trait(p, QColor(150, 136, 110), 0.7));
  // Five pairs of barbs, from y = -12 to 4, each rising 2 units outwards from the shaft. The shaft
  // is drawn afterwards and covers the points where they meet.
  for (double y = -12; y < 6; y += 4) {
    p.drawLine(QPointF(0, y + 2), QPointF(4, y));
    p.drawLine(QPointF(0, y + 2), QPointF(-4, y));
  }
  p.setPen(trait(p, encre, 1.3));
  p.drawLine(QPointF(0, -16), QPointF(0, 15));
  cerner(p, polygone({{-1.3, 12}, {1.3, 12}, {0, 17}}), QColor(60, 50, 40), 0.8);
  p.restore();
  return image;
}

QImage boutonPanier(int taille) {
  QImage image = imageVide(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  dessinerPlaque(p, QRectF(0.5, 0.5, taille - 1, taille - 1), orMetal());
  const double cote = taille * 0.72;
  // The plate is already drawn in pixels; only the basket, made for a 32-unit square, needs this
  // move and scale. At a size of 48 the side is 34.56, the offset 6.72 and the scale 1.08.
  p.translate((taille - cote) / 2, (taille - cote) / 2);
  p.scale(cote / 32, cote / 32);
  dessinerPanier(p);
  return image;
}

}  // namespace tavrel::images
