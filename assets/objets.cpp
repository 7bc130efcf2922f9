// Pictures of the objects the game databases name: a small drawing per kind of object
// (sword, bow, quiver, armour piece, potion, gem, dye pot, saddle...), as a 64 × 64 picture
// under Objets/<realm>/ and a 32 × 32 icon under Objets/<realm>/Icônes/ and Objets/Commun/.
// The list of files and kinds is data/images_objets.tsv, written with the game content.
#include "objets.h"

#include "dessin.h"

#include <QFile>
#include <QPainterPath>
#include <QTextStream>

namespace tavrel::images {
namespace {

// Colours shared by the object drawings. or_ carries an underscore because or is a reserved word
// in C++.
const QColor bois(139, 94, 52), boisSombre(92, 60, 32), acier(196, 204, 214), acierSombre(110, 118, 130);
const QColor cuir(150, 96, 54), tissu(170, 46, 52), or_(222, 184, 72), verre(190, 220, 235);

// A triangle with its base centred on a and its point at b, which must differ to give a direction.
// For the sword, from (10, 22) to (27, 5) with width 4, d is about (-1.41, -1.41), so the base
// corners are (8.59, 20.59) and (11.41, 23.41).
void lame(QPainter& p, QPointF a, QPointF b, double largeur) {
  p.setPen(trait(p, acierSombre, 1));
  p.setBrush(acier);
  QLineF l(a, b);
  QLineF n = l.normalVector().unitVector();
  QPointF d = (n.p2() - n.p1()) * (largeur / 2);
  QPolygonF poly({a + d, b, a - d});
  p.drawPolygon(poly);
}

void manche(QPainter& p, QPointF a, QPointF b, const QColor& c, double w) {
  // This width follows the painter's scale, so 3 units become 6 pixels in a 64 pixel picture. The
  // round caps extend half a width past both ends.
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

// The order matters: the bulb covers the bottom of the neck, then the stopper covers its top.
void flacon(QPainter& p, const QColor& liquide) {
  p.setPen(trait(p, QColor(60, 70, 80), 1));
  p.setBrush(verre);
  p.drawRect(QRectF(13, 5, 6, 8));
  p.setBrush(liquide);
  p.drawEllipse(QRectF(7, 11, 18, 18));
  p.setBrush(boisSombre);
  p.drawRect(QRectF(12.5, 3, 7, 3));
}

void vêtement(QPainter& p, const QColor& c, bool long_) {
  QPainterPath t;
  t.moveTo(11, 5); t.lineTo(21, 5); t.lineTo(29, 11); t.lineTo(25, 15); t.lineTo(22, 12);
  // A long garment drops the hem from y = 24 to 29 and widens it from 10–22 to 7–25; shoulders and
  // sleeves are unchanged.
  t.lineTo(long_ ? 25 : 22, long_ ? 29 : 24); t.lineTo(long_ ? 7 : 10, long_ ? 29 : 24);
  t.lineTo(10, 12); t.lineTo(7, 15); t.lineTo(3, 11); t.closeSubpath();
  p.setPen(trait(p, c.darker(170), 1));
  p.setBrush(c);
  p.drawPath(t);
}

// Picks the drawing by exact name, accents included. An unknown name isn't an error: it falls
// through to the crossed grey square, so a misspelt kind in the list shows up in the picture
// alone.
void dessiner(QPainter& p, const QString& sorte) {
  p.setPen(trait(p, Qt::black, 1));
  if (sorte == u"épée" || sorte == u"légendaire") {
    lame(p, QPointF(10, 22), QPointF(27, 5), 4);
    // The guard is centred on (10, 22), the base of the blade, at right angles to it, and covers
    // the joint.
    manche(p, QPointF(6, 18), QPointF(14, 26), or_, 2.5);
    manche(p, QPointF(9, 23), QPointF(4, 28), boisSombre, 3);
    if (sorte == u"légendaire") {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 60, 200, 170));
      p.drawEllipse(QPointF(19, 13), 5, 5);
    }
  } else if (sorte == u"hache") {
    manche(p, QPointF(8, 28), QPointF(22, 4), bois, 2.5);
    p.setPen(trait(p, acierSombre, 1)); p.setBrush(acier);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from the right: this goes from
    // -60° to 140° and closes with a straight line.
    p.drawChord(QRectF(14, 3, 16, 16), -60 * 16, 200 * 16);
  } else if (sorte == u"masse" || sorte == u"marteau") {
    manche(p, QPointF(8, 28), QPointF(20, 10), bois, 2.5);
    p.setPen(trait(p, acierSombre, 1)); p.setBrush(acier);
    if (sorte == u"masse") p.drawEllipse(QPointF(21, 9), 6, 6);
    else p.drawRect(QRectF(15, 4, 12, 8));
  } else if (sorte == u"hast") {
    manche(p, QPointF(5, 29), QPointF(24, 8), bois, 2);
    lame(p, QPointF(22, 10), QPointF(29, 2), 5);
  } else if (sorte == u"arc" || sorte == u"arbalète") {
    p.setPen(QPen(bois, 2.5)); p.setBrush(Qt::NoBrush);
    if (sorte == u"arc") {
      p.drawArc(QRectF(4, 3, 20, 26), -70 * 16, 140 * 16);
      // The string stands at x = 17.5, close to the ends of the arc, which lie 70° above and below
      // the axis at about x = 17.4. Changing the arc means moving the string.
      p.setPen(trait(p, QColor(230, 230, 210), 1)); p.drawLine(QPointF(17.5, 4.5), QPointF(17.5, 27.5));
    } else {
      manche(p, QPointF(16, 6), QPointF(16, 29), bois, 3);
      p.setPen(QPen(acierSombre, 2)); p.drawArc(QRectF(4, 6, 24, 14), 20 * 16, 140 * 16);
    }
  } else if (sorte == u"bâton") {
    manche(p, QPointF(7, 29), QPointF(25, 4), bois, 3);
    p.setPen(Qt::NoPen); p.setBrush(QColor(90, 170, 230)); p.drawEllipse(QPointF(25, 5), 3.5, 3.5);
  } else if (sorte == u"carquois") {
    p.setPen(trait(p, cuir.darker(160), 1)); p.setBrush(cuir);
    p.drawRoundedRect(QRectF(10, 10, 12, 20), 3, 3);
    for (int i = 0; i < 3; ++i) {
      // Three arrows at x = 12, 16 and 20, starting one unit below the quiver's top edge.
      manche(p, QPointF(12 + 4 * i, 11), QPointF(12 + 4 * i, 3), bois, 1.5);
      p.setPen(Qt::NoPen); p.setBrush(QColor(240, 240, 240)); p.drawEllipse(QPointF(12 + 4 * i, 3), 1.5, 2);
    }
  } else if (sorte == u"casque") {
    p.setPen(trait(p, acierSombre, 1)); p.setBrush(acier);
    p.drawChord(QRectF(6, 5, 20, 24), 0, 180 * 16);
    // Begins one unit above the flat side of the half-disc at y = 17, so no gap opens between dome
    // and face.
    p.drawRect(QRectF(6, 16, 20, 9));
    p.setBrush(Qt::black); p.drawRect(QRectF(10, 18, 12, 2));
  } else if (sorte == u"plastron") {
    vêtement(p, acier, false);
  } else if (sorte == u"veste") {
    vêtement(p, cuir, false);
  } else if (sorte == u"robe") {
    vêtement(p, QColor(60, 80, 170), true);
  } else if (sorte == u"gants") {
    p.setPen(trait(p, cuir.darker(160), 1)); p.setBrush(cuir);
    p.drawRoundedRect(QRectF(8, 8, 14, 16), 4, 4);
    p.drawRoundedRect(QRectF(20, 12, 6, 8), 3, 3);
    p.setBrush(acierSombre); p.drawRect(QRectF(8, 22, 14, 6));
  } else if (sorte == u"jambières" || sorte == u"bottes") {
    p.setPen(trait(p, cuir.darker(160), 1)); p.setBrush(sorte == u"bottes" ? cuir : acier);
    p.drawRect(QRectF(8, 4, 7, 20)); p.drawRect(QRectF(18, 4, 7, 20));
    p.setBrush(boisSombre); p.drawRect(QRectF(6, 24, 10, 5)); p.drawRect(QRectF(17, 24, 10, 5));
  } else if (sorte == u"bouclier") {
    // The realm isn't passed down to this function, so the shield bears the same arms in every
    // folder.
    dessinerEcu(p, QRectF(5, 3, 22, 27), Royaume::Albion);
  } else if (sorte == u"chapeau") {
    p.setPen(trait(p, QColor(40, 30, 80), 1)); p.setBrush(QColor(80, 60, 150));
    p.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(23, 24), QPointF(9, 24)}));
    p.drawEllipse(QRectF(3, 22, 26, 7));
  } else if (sorte == u"barde" || sorte == u"caparaçon") {
    p.setPen(trait(p, Qt::black, 1)); p.setBrush(sorte == u"barde" ? acier : tissu);
    // Just the upper half of the ellipse is drawn, with its flat side at y = 21; the gold band
    // then covers that edge.
    p.drawChord(QRectF(3, 6, 26, 30), 0, 180 * 16);
    p.setBrush(or_); p.drawRect(QRectF(3, 20, 26, 3));
  } else if (sorte == u"sacoche") {
    p.setPen(trait(p, cuir.darker(170), 1)); p.setBrush(cuir);
    p.drawRoundedRect(QRectF(5, 10, 22, 17), 4, 4);
    // A negative span turns clockwise, which gives the lower half: the flap hanging over the bag.
    p.drawChord(QRectF(5, 4, 22, 14), 0, -180 * 16);
    p.setBrush(or_); p.drawRect(QRectF(14, 14, 4, 4));
  } else if (sorte == u"gemme") {
    p.setPen(trait(p, QColor(20, 60, 40), 1)); p.setBrush(QColor(40, 190, 120));
    p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(28, 13), QPointF(16, 29), QPointF(4, 13)}));
    p.setPen(trait(p, QColor(220, 255, 235), 1)); p.drawLine(QPointF(4, 13), QPointF(28, 13));
  } else if (sorte == u"potion") {
    flacon(p, QColor(200, 40, 50));
  } else if (sorte == u"poison") {
    flacon(p, QColor(70, 170, 40));
  } else if (sorte == u"effet" || sorte == u"catalyseur") {
    p.setPen(Qt::NoPen); p.setBrush(sorte == u"effet" ? QColor(250, 160, 40) : QColor(150, 80, 220));
    QPolygonF étoile;
    for (int i = 0; i < 10; ++i) {
      // Ten points 36° apart, alternating between radius 13 and 5, make a five-pointed star. The
      // first is at the top, (16, 3), and the second at about (18.9, 12).
      const double r = i % 2 ? 5 : 13, a = i * 3.14159265 / 5;
      étoile << QPointF(16 + r * std::sin(a), 16 - r * std::cos(a));
    }
    p.drawPolygon(étoile);
  } else if (sorte == u"teinture") {
    p.setPen(trait(p, QColor(60, 40, 30), 1)); p.setBrush(QColor(120, 90, 70));
    p.drawRoundedRect(QRectF(7, 12, 18, 16), 3, 3);
    // Centred on y = 12, the pot's top edge, so the dye appears as the open surface.
    p.setBrush(QColor(200, 60, 140)); p.drawEllipse(QRectF(7, 8, 18, 8));
  } else if (sorte.startsWith(u"recyclage")) {
    // The end of the name selects the material; any other ending gives leather.
    const QColor c = sorte.endsWith(u"Menuiserie") ? bois : sorte.endsWith(u"Métallurgie") ? acier
                   : sorte.endsWith(u"Tissage") ? tissu : cuir;
    p.setPen(trait(p, c.darker(170), 1)); p.setBrush(c);
    p.drawRoundedRect(QRectF(5, 9, 22, 14), 3, 3);
    p.drawLine(QPointF(5, 16), QPointF(27, 16));
  } else {  // the placeholder of a missing picture
    p.setPen(trait(p, QColor(150, 150, 150), 2)); p.setBrush(QColor(235, 235, 235));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 4, 4);
    p.drawLine(QPointF(8, 8), QPointF(24, 24)); p.drawLine(QPointF(24, 8), QPointF(8, 24));
  }
}

}  // namespace

QImage imageObjet(const QString& sorte, int taille) {
  QImage image = imageVide(taille, taille);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawings use a 32-unit square, so a 64 pixel picture is the same drawing at twice the
  // scale.
  p.scale(taille / 32.0, taille / 32.0);
  dessiner(p, sorte);
  return image;
}

// Returns an empty string on success, otherwise a message for the caller to report. It stops at
// the first bad line, when the pictures of the lines before it have already been handed to
// production.
QString imagesObjets(Production& production, const QString& liste) {
  QFile f(liste);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return liste + QStringLiteral(" : ") + f.errorString();
  QTextStream flux(&f);
  // The kinds and folders contain accents and are compared with Unicode literals, so decoding must
  // be right for them to match.
  flux.setEncoding(QStringConverter::Utf8);
  while (!flux.atEnd()) {
    const QString ligne = flux.readLine();
    if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
    const QStringList champs = ligne.split(u'\t');
    // Exactly one tab is expected, between path and kind; an extra one is refused as well.
    if (champs.size() != 2) return liste + QStringLiteral(" : ligne mal formée : ") + ligne;
    // The path decides the size: Commun/x.gif and Albion/Icônes/x.gif give 32 pixels, Albion/x.gif
    // gives 64.
    const bool icône = champs[0].contains(u"/Icônes/") || champs[0].startsWith(u"Commun/");
    production.gif(QStringLiteral("Objets/") + champs[0], imageObjet(champs[1], icône ? 32 : 64));
  }
  return QString();
}

}  // namespace tavrel::images
