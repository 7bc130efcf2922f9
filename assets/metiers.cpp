// The craft pictures, each drawn in a 32 × 32 square.
//
// Outlines are one device pixel wide whatever the size, so the 16 × 16 pictures
// keep crisp edges; fine details (grain, stitches) are left out at that size.
#include "dessin.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace tavrel::images {

namespace {

// Each material is three tones from light to dark. The drawings read them singly as clair, moyen
// and sombre, or hand the whole set to degradeMetal.
const Metal acier{QColor(236, 240, 244), QColor(158, 168, 178), QColor(70, 78, 88)};
const Metal bois{QColor(222, 168, 98), QColor(168, 110, 52), QColor(96, 58, 22)};
const Metal osier{QColor(240, 204, 130), QColor(204, 150, 74), QColor(120, 76, 30)};

// True when a drawing unit covers less than 0.75 pixel across: the scale is 0.5 at 16 pixels and 1
// at 32. A rotation counts too, since m11 is then multiplied by its cosine: the plank tilted by
// 24° gives 0.91 at 32 pixels and keeps its grain.
bool petit(const QPainter& p) { return std::abs(p.transform().m11()) < 0.75; }

// A closed smooth curve through the midpoints of the given points.
QPainterPath courbeFermee(const std::vector<QPointF>& points) {
  // The points are control points that the curve bends towards without reaching, and pieces meet
  // halfway between neighbours in the same direction, which makes the joins smooth. The modulo
  // brings the last piece back to the start. The list must not be empty, as points[n - 1] is read
  // first.
  QPainterPath chemin;
  const size_t n = points.size();
  chemin.moveTo((points[n - 1] + points[0]) / 2);
  for (size_t i = 0; i < n; ++i) chemin.quadTo(points[i], (points[i] + points[(i + 1) % n]) / 2);
  chemin.closeSubpath();
  return chemin;
}

// Draws, rotated by `angle` degrees around `centre`, what `dessin` paints
// along the vertical axis of its own coordinates.
template <typename Dessin>
void tourne(QPainter& p, QPointF centre, double angle, Dessin dessin) {
  // The translation comes before the rotation, so the drawing's own (0, 0) lands on centre and
  // turns about it. save and restore keep the transform, pen and brush from reaching what is drawn
  // next.
  p.save();
  p.translate(centre);
  p.rotate(angle);
  dessin();
  p.restore();
}

void tissage(QPainter& p) {
  const QColor fil(196, 48, 52);
  const QRectF bobine(9, 8, 14, 16);
  // A light band at 35% between two darker sides makes the flat rectangle look round.
  QLinearGradient g(bobine.topLeft(), bobine.topRight());
  g.setColorAt(0, fil.darker(150));
  g.setColorAt(0.35, fil.lighter(135));
  g.setColorAt(1, fil.darker(170));
  cerner(p, rectangleArrondi(bobine, 1), g);
  if (!petit(p)) {
    p.setPen(trait(p, fil.darker(190), 0.7));
    // Seven slightly slanted strands, from y = 10 to 23.2; the last one runs under the lower rim,
    // which is painted afterwards.
    for (double y = 10; y < 24; y += 2.2) p.drawLine(QPointF(9.5, y), QPointF(22.5, y + 0.8));
  }
  // The rims come after the thread and overlap both ends of the bobbin, whose body runs from y = 8
  // to 24.
  for (double y : {3.5, 22.5}) cerner(p, rectangleArrondi(QRectF(5, y, 22, 5.5), 1.8), degradeMetal(bois, QRectF(5, y, 22, 5.5)));
  // The loose end of the thread.
  QPainterPath bout;
  bout.moveTo(22.5, 15);
  bout.cubicTo(30, 16, 24, 24, 29.5, 30);
  cordon(p, bout, fil.lighter(120), 1.2);
}

// Three visible faces of one block: light top, dark end, shaded front. They share corners, (21,
// 19) belonging to all three, so a corner has to be moved in each face that uses it.
void lingot(QPainter& p, QPointF decalage, const Metal& metal) {
  p.save();
  p.translate(decalage);
  cerner(p, polygone({{7, 19}, {21, 19}, {26, 15.5}, {12, 15.5}}), metal.clair);
  cerner(p, polygone({{21, 19}, {26, 15.5}, {29, 23}, {24, 27}}), metal.sombre);
  QLinearGradient face(0, 19, 0, 27);
  face.setColorAt(0, metal.moyen.lighter(115));
  face.setColorAt(1, metal.moyen.darker(125));
  cerner(p, polygone({{7, 19}, {21, 19}, {24, 27}, {3, 27}}), face);
  p.restore();
}

void metallurgie(QPainter& p) {
  lingot(p, QPointF(0, 2), acier);
  // Painted second and 11 units higher, so the gold bar covers part of the steel one.
  lingot(p, QPointF(1, -9), orMetal());
  // A glint on the gold.
  p.setPen(trait(p, QColor(255, 255, 255, 230), 1.2));
  // Lies on the gold bar's top face, which the offset of -9 places between y = 6.5 and 10; it must
  // move with that offset.
  p.drawLine(QPointF(14.5, 8.2), QPointF(20.5, 8.2));
}

void menuiserie(QPainter& p) {
  tourne(p, QPointF(16, 12), -24, [&] {
    const QRectF planche(-15, -4.5, 30, 9);
    QLinearGradient g(0, -4.5, 0, 4.5);
    g.setColorAt(0, bois.clair);
    g.setColorAt(1, bois.moyen);
    cerner(p, rectangleArrondi(planche, 0.8), g);
    if (!petit(p)) {
      p.setPen(trait(p, bois.sombre, 0.7));
      p.drawLine(QPointF(-13, -1.5), QPointF(2, -2));
      p.drawLine(QPointF(-6, 1.5), QPointF(13, 1.8));
      p.drawEllipse(QPointF(6, -1.2), 1.6, 0.8);
    }
  });
  tourne(p, QPointF(15, 22), -8, [&] {
    // The blade, toothed along its lower edge.
    QPainterPath lame;
    lame.moveTo(-13, -1);
    lame.lineTo(7, -5);
    lame.lineTo(7, 3);
    // Eight teeth of 2.5 units, from x = 7 back to exactly -13, each with its point 1.6 below the
    // blade's edge.
    for (double x = 7; x > -13; x -= 2.5) {
      lame.lineTo(x - 1.25, 4.6);
      lame.lineTo(x - 2.5, 3);
    }
    lame.lineTo(-13, 1.5);
    lame.closeSubpath();
    cerner(p, lame, degradeMetal(acier, QRectF(-13, -5, 20, 9)));
    QPainterPath poignee = rectangleArrondi(QRectF(6, -6.5, 9, 11), 3);
    // Under the odd-even rule, a path's default, the ellipse inside the handle becomes the hole
    // for the hand.
    poignee.addEllipse(QPointF(11, -1), 2, 2.6);
    cerner(p, poignee, degradeMetal(bois, QRectF(6, -6.5, 9, 11)));
  });
}

void maroquinerie(QPainter& p) {
  // These are control points for courbeFermee, so the limbs end rounder and shorter than the
  // numbers suggest: near (30, 3) the curve passes through (29, 4.25).
  const QPainterPath peau = courbeFermee({{13, 4},  {19, 4},  {24, 6},  {30, 3},  {28, 10}, {25, 12}, {25, 20}, {29, 23},
                                          {30, 30}, {23, 27}, {19, 28}, {16, 31}, {13, 28}, {9, 27},  {2, 30},  {3, 23},
                                          {7, 20},  {7, 12},  {4, 10},  {2, 3},   {8, 6}});
  QRadialGradient g(QPointF(13, 13), 18);
  g.setColorAt(0, QColor(226, 172, 104));
  g.setColorAt(0.7, QColor(180, 112, 52));
  g.setColorAt(1, QColor(132, 76, 32));
  cerner(p, peau, g);
  if (!petit(p)) {
    QTransform t;
    // The steps act on a point in reverse order: to the origin, shrink, then back, so the seam is
    // the outline at 70% around (16, 17). The point (30, 3) goes to (25.8, 7.2). Mapping the path
    // instead of scaling the painter leaves the pen width alone.
    t.translate(16, 17);
    t.scale(0.7, 0.7);
    t.translate(-16, -17);
    QPen points = trait(p, QColor(250, 226, 180), 0.9);
    // Dashes and gaps are counted in pen widths, so they follow the thickness of the stitches.
    points.setDashPattern({1.5, 1.6});
    p.setPen(points);
    p.setBrush(Qt::NoBrush);
    p.drawPath(t.map(peau));
  }
}

// Drawn upright around x = 0, from the tip at y = -17 to the pommel near 18; it relies on tourne
// to bring it into the square.
void epee(QPainter& p) {
  cerner(p, polygone({{-2, 6}, {-2, -13}, {0, -17}, {2, -13}, {2, 6}}), degradeMetal(acier, QRectF(-2, -17, 4, 23)));
  p.setPen(trait(p, acier.sombre, 0.6));
  if (!petit(p)) p.drawLine(QPointF(0, -12), QPointF(0, 4));
  cerner(p, rectangleArrondi(QRectF(-6.5, 5.5, 13, 3), 1.2), degradeMetal(orMetal(), QRectF(-6.5, 5.5, 13, 3)));
  cerner(p, rectangleArrondi(QRectF(-1.4, 8.5, 2.8, 6), 0.6), QColor(110, 60, 30));
  QRadialGradient pommeau(QPointF(-0.6, 15.6), 2.6);
  pommeau.setColorAt(0, orMetal().clair);
  pommeau.setColorAt(1, orMetal().sombre);
  p.setPen(trait(p, encre, 1.0));
  p.setBrush(pommeau);
  p.drawEllipse(QPointF(0, 16.2), 2.1, 2.1);
}

void marteau(QPainter& p) {
  cerner(p, rectangleArrondi(QRectF(-1.5, -6, 3, 21), 1), degradeMetal(bois, QRectF(-1.5, -6, 3, 21)));
  // One step darker than the sword's steel: the middle tone serves as the light one and encre as
  // the dark one, which keeps head and blade apart.
  cerner(p, rectangleArrondi(QRectF(-6.5, -12, 13, 7), 1.2), degradeMetal(Metal{acier.moyen, acier.sombre, encre}, QRectF(-6.5, -12, 13, 7)));
}

void forge(QPainter& p) {
  // The hammer leans left and goes first; the sword leans right and passes over it where they
  // cross.
  tourne(p, QPointF(16, 16), -45, [&] { marteau(p); });
  tourne(p, QPointF(16, 15.5), 45, [&] { epee(p); });
}

void empennage(QPainter& p) {
  // Along the diagonal there are about 22.6 units from the centre to a corner, which is why the
  // tip can sit at -20: once turned it lands near (30, 2).
  tourne(p, QPointF(16, 16), 45, [&] {
    cerner(p, rectangleArrondi(QRectF(-1, -12, 2, 25), 0.8), degradeMetal(bois, QRectF(-1, -12, 2, 25)));
    cerner(p, polygone({{0, -20}, {3.6, -11.5}, {0, -13}, {-3.6, -11.5}}), degradeMetal(acier, QRectF(-3.6, -20, 7.2, 8.5)));
    const QColor rouge(204, 44, 40), blanc(244, 240, 230);
    cerner(p, polygone({{-1, 6}, {-5, 10}, {-5, 18}, {-1, 14}}), rouge);
    cerner(p, polygone({{1, 6}, {5, 10}, {5, 18}, {1, 14}}), blanc);
    p.setPen(trait(p, encre, 1.0));
    p.drawLine(QPointF(-1.5, 19), QPointF(1.5, 19));
  });
}

void couture(QPainter& p) {
  // A tunic, then a needle trailing its thread over it.
  QPainterPath tunique;
  tunique.moveTo(11, 4);
  // The control point at y = 9 pulls the neckline down to 6.5, half of the way from the shoulders.
  tunique.quadTo(16, 9, 21, 4);
  tunique.lineTo(27, 6.5);
  tunique.lineTo(31, 15);
  tunique.lineTo(26, 17);
  tunique.lineTo(24, 13.5);
  tunique.lineTo(24.5, 29);
  tunique.lineTo(7.5, 29);
  tunique.lineTo(8, 13.5);
  tunique.lineTo(6, 17);
  tunique.lineTo(1, 15);
  tunique.lineTo(5, 6.5);
  tunique.closeSubpath();
  const QColor drap(44, 118, 150);
  QLinearGradient g(4, 4, 26, 29);
  g.setColorAt(0, drap.lighter(140));
  g.setColorAt(1, drap.darker(150));
  cerner(p, tunique, g);
  cerner(p, rectangleArrondi(QRectF(7.8, 20, 16.6, 3), 0.5), QColor(120, 78, 34));
  if (!petit(p)) {
    // Within this block couture is the pen and hides the function of the same name.
    QPen couture = trait(p, QColor(230, 220, 190), 0.8);
    couture.setDashPattern({1.4, 1.4});
    p.setPen(couture);
    p.drawLine(QPointF(16, 8), QPointF(16, 19));
  }
  QPainterPath filCourbe;
  filCourbe.moveTo(27.5, 19.5);
  filCourbe.cubicTo(33, 24, 22, 30, 14, 30.5);
  // drawPath fills even an open curve as if it were closed, so the brush has to be removed before
  // the thread is drawn.
  p.setBrush(Qt::NoBrush);
  p.setPen(trait(p, QColor(212, 40, 44), 1.3));
  p.drawPath(filCourbe);
  // The needle covers the start of the thread: (27.5, 19.5) lies on its line, where x + y = 47.
  // Moving one end means moving the other.
  cordon(p, segment(QPointF(17, 30), QPointF(29, 18)), acier.clair, 1.3);
}

void armurerie(QPainter& p) {
  QPainterPath cuirasse;
  // The outline is symmetrical about x = 16: a point at x on the right has its twin at 32 - x on
  // the left, so edits go in pairs.
  cuirasse.moveTo(11, 3.5);
  cuirasse.quadTo(16, 9, 21, 3.5);
  cuirasse.lineTo(28, 6);
  cuirasse.quadTo(24, 10, 24.5, 17);
  cuirasse.quadTo(23, 21, 23.5, 24);
  cuirasse.lineTo(26.5, 29);
  cuirasse.quadTo(16, 31.5, 5.5, 29);
  cuirasse.lineTo(8.5, 24);
  cuirasse.quadTo(9, 21, 7.5, 17);
  cuirasse.quadTo(8, 10, 4, 6);
  cuirasse.closeSubpath();
  QLinearGradient g(4, 0, 28, 0);
  g.setColorAt(0, acier.sombre);
  g.setColorAt(0.3, acier.clair);
  // The middle tone falls at x = 16, between two lighter bands, and gives the breastplate its
  // central ridge.
  g.setColorAt(0.5, acier.moyen);
  g.setColorAt(0.62, acier.clair.darker(110));
  g.setColorAt(1, acier.sombre);
  cerner(p, cuirasse, g);
  p.setPen(trait(p, acier.sombre, 0.8));
  p.drawLine(QPointF(16, 8), QPointF(16, 28));
  p.setPen(trait(p, encre, 0.9));
  p.drawLine(QPointF(8.5, 24), QPointF(23.5, 24));
  if (!petit(p)) {
    p.setPen(Qt::NoPen);
    p.setBrush(orMetal().moyen);
    for (const QPointF& rivet : {QPointF(7.5, 7.5), QPointF(24.5, 7.5), QPointF(11, 26.5), QPointF(21, 26.5)})
      p.drawEllipse(rivet, 1, 1);
  }
}

void arcanes(QPainter& p) {
  QRadialGradient aura(QPointF(16, 17), 16);
  aura.setColorAt(0, QColor(190, 130, 255, 190));
  // The same violet at zero alpha, so the glow fades out without shifting towards another colour.
  aura.setColorAt(1, QColor(190, 130, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(aura);
  p.drawEllipse(QPointF(16, 17), 16, 15);

  const QColor clair(228, 196, 255), moyen(150, 74, 224), sombre(74, 24, 140);
  const QPainterPath gemme = polygone({{10.5, 7}, {21.5, 7}, {27, 13}, {16, 28}, {5, 13}});
  cerner(p, gemme, moyen);
  p.setPen(trait(p, sombre, 0.7));
  p.setBrush(clair);
  // The three facets are laid over the gem and leave its middle in the base colour; they meet at
  // (10, 12.5), (22, 12.5) and (16, 26.5).
  p.drawPath(polygone({{12, 8}, {20, 8}, {22, 12.5}, {10, 12.5}}));
  p.setBrush(moyen.lighter(125));
  p.drawPath(polygone({{10, 12.5}, {16, 26.5}, {6.3, 13}}));
  p.setBrush(sombre);
  p.drawPath(polygone({{22, 12.5}, {25.7, 13}, {16, 26.5}}));
  p.setPen(trait(p, encre, 1.0));
  p.setBrush(Qt::NoBrush);
  // The outline is traced again because the facets' own edges run close to it and partly cover it.
  p.drawPath(gemme);

  // Sparkles.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (const auto& [centre, r] : {std::pair{QPointF(25.5, 5), 3.2}, std::pair{QPointF(6, 23), 2.2}}) {
    // Eight points, alternating between r and a quarter of r on both axes, make a four-pointed
    // star: for r = 3.2 the inner corners are 0.8 away on each axis.
    p.drawPath(polygone({centre + QPointF(0, -r), centre + QPointF(r * 0.25, -r * 0.25), centre + QPointF(r, 0),
                         centre + QPointF(r * 0.25, r * 0.25), centre + QPointF(0, r), centre + QPointF(-r * 0.25, r * 0.25),
                         centre + QPointF(-r, 0), centre + QPointF(-r * 0.25, -r * 0.25)}));
  }
}

void alchimie(QPainter& p) {
  QPainterPath flacon;
  flacon.addEllipse(QPointF(16, 20.5), 10, 9.5);
  flacon.addRect(QRectF(13, 4, 6, 9));
  // Neck and bulb overlap between y = 11 and 13. The winding rule keeps that part filled, and
  // simplified then merges both into one outline; otherwise the stroke would show lines inside the
  // glass.
  flacon.setFillRule(Qt::WindingFill);
  flacon = flacon.simplified();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 236, 244, 110));
  p.drawPath(flacon);

  // The potion, clipped to the glass.
  p.save();
  // The potion is a plain rectangle wider than the bulb; the clip gives it the shape of the glass.
  p.setClipPath(flacon);
  QLinearGradient potion(0, 17, 0, 30);
  potion.setColorAt(0, QColor(120, 232, 96));
  potion.setColorAt(1, QColor(24, 124, 40));
  p.setBrush(potion);
  p.drawRect(QRectF(4, 17.5, 24, 14));
  p.setBrush(QColor(190, 255, 170));
  p.drawEllipse(QPointF(16, 17.5), 9.3, 1.4);
  if (!petit(p)) {
    p.setBrush(QColor(220, 255, 210, 200));
    p.drawEllipse(QPointF(13, 24), 1.3, 1.3);
    p.drawEllipse(QPointF(18.5, 21.5), 0.9, 0.9);
    p.drawEllipse(QPointF(17, 26.5), 0.7, 0.7);
  }
  // The clip has to go before the outline and the stopper, or it would cut the stroke in half and
  // remove what stands outside the glass.
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(trait(p, encre, 1.0));
  p.drawPath(flacon);
  p.setPen(trait(p, QColor(255, 255, 255, 210), 1.2));
  QPainterPath reflet;
  reflet.moveTo(9.5, 17);
  reflet.quadTo(10, 14, 12.5, 13);
  p.drawPath(reflet);
  cerner(p, rectangleArrondi(QRectF(12.2, 1.2, 7.6, 4.8), 1.2), degradeMetal(bois, QRectF(12.2, 1.2, 7.6, 4.8)));
}

// The names become part of the picture names, and the order here is the order of production. The é
// is written as its UTF-8 bytes, which fromUtf8 decodes. The array size has to follow the entries:
// a missing one would leave an empty subject that imageMetier still calls.
constexpr std::array<SujetMetier, 11> lesSujets = {{{"Tissage", tissage},
                                                    {"M\xC3\xA9tallurgie", metallurgie},
                                                    {"Menuiserie", menuiserie},
                                                    {"Maroquinerie", maroquinerie},
                                                    {"Forge", forge},
                                                    {"Empennage", empennage},
                                                    {"Couture", couture},
                                                    {"Armurerie", armurerie},
                                                    {"Arcanes", arcanes},
                                                    {"Alchimie", alchimie},
                                                    {"Panier", dessinerPanier}}};

}  // namespace

// Outside the unnamed namespace, unlike the other drawings, so that other source files can call
// it; the table above points to it as well.
void dessinerPanier(QPainter& p) {
  // The handle behind, the wicker body, its rim.
  QPainterPath anse;
  anse.moveTo(7.5, 14);
  anse.cubicTo(7.5, 1, 24.5, 1, 24.5, 14);
  cordon(p, anse, osier.moyen, 2.1);

  QPainterPath corps;
  corps.moveTo(4, 15);
  corps.lineTo(28, 15);
  corps.lineTo(25, 28);
  corps.quadTo(16, 31, 7, 28);
  corps.closeSubpath();
  QLinearGradient g(4, 0, 28, 0);
  g.setColorAt(0, osier.moyen);
  g.setColorAt(0.35, osier.clair);
  g.setColorAt(1, osier.sombre);
  cerner(p, corps, g);
  p.save();
  p.setClipPath(corps);
  p.setPen(trait(p, osier.sombre, petit(p) ? 1.0 : 0.8));
  // Wider spacing keeps the weave legible when small: three horizontal strands at 16 pixels, four
  // at 32.
  const double pas = petit(p) ? 4.5 : 3.2;
  for (double y = 17.5; y < 30; y += pas) p.drawLine(QPointF(3, y), QPointF(29, y));
  // Each stake leans towards the middle in proportion to its distance from x = 16, following the
  // tapered sides: the one at 8 ends at 8.96.
  for (double x = 8; x < 27; x += pas + 1) p.drawLine(QPointF(x, 15), QPointF(x + (x - 16) * -0.12, 30));
  p.restore();
  // The rim goes last and hides the ends of the handle and the top edge of the body.
  cerner(p, rectangleArrondi(QRectF(2.5, 12.5, 27, 4), 1.8), degradeMetal(osier, QRectF(2.5, 12.5, 27, 4)));
}

// The view stays valid for the whole run, because the table has static storage.
std::span<const SujetMetier> sujetsMetiers() { return lesSujets; }

QImage imageMetier(const SujetMetier& sujet, int taille) {
  QImage image = imageVide(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the 32-unit square to the requested size; this scale is also what petit reads to leave
  // out details.
  p.scale(taille / 32.0, taille / 32.0);
  sujet.dessiner(p);
  return image;
}

}  // namespace tavrel::images
