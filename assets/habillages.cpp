// The skins' backgrounds and picture buttons.
#include "habillages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavrel::images {

namespace {

// --- Noise ---------------------------------------------------------------------

double hasard(int x, int y, uint32_t graine) {
  // Unsigned arithmetic wraps modulo 2^32, so overflow and negative coordinates are well defined,
  // and the same cell and seed give the same value on every run.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + graine * 2246822519u;
  // The shifts fold the high bits down, because the result keeps just the low 24 bits of the mix.
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Dividing by the largest 24-bit value makes both 0 and 1 reachable.
  return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// An S-curve with zero slope at 0 and 1, so neighbouring noise cells join without a visible
// crease; 0.25 gives 0.15625.
double lisse(double t) { return t * t * (3 - 2 * t); }

// Value noise in [0, 1], one cell per unit.
double bruit(double x, double y, uint32_t graine) {
  // floor rather than a plain cast: x = -0.3 must fall in cell -1 with fraction 0.7, where
  // truncation would put it in cell 0 with a negative fraction.
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  const double fx = lisse(x - ix), fy = lisse(y - iy);
  const double a = hasard(ix, iy, graine), b = hasard(ix + 1, iy, graine);
  const double c = hasard(ix, iy + 1, graine), d = hasard(ix + 1, iy + 1, graine);
  // Blends the two upper corners, then the two lower ones, then both results by height; at a
  // whole-number point this is exactly the corner's own value.
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// A sum of octaves, in [0, 1].
double fbm(double x, double y, uint32_t graine, int octaves = 5) {
  // The weights halve at each octave, and the final division by their sum keeps the result in [0,
  // 1] for any count; three octaves sum to 0.875. At least one octave is required, or that
  // division is 0 / 0.
  double somme = 0, poids = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave has its own seed: the point (0, 0) stays there at every frequency, so a shared
    // seed would give the same value in each octave.
    somme += poids * bruit(x, y, graine + uint32_t(o) * 101u);
    total += poids;
    // With a factor of exactly 2, the cell corners of one octave would fall on corners of the
    // next; 2.03 makes them drift apart.
    x *= 2.03;
    y *= 2.03;
    poids *= 0.5;
  }
  return somme / total;
}

// Mixes channel by channel: t = 0 gives a, t = 1 gives b, and values outside are clamped, which
// texture relies on. The alpha of both colours is dropped and the result is opaque.
QColor melange(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QFont police(const Style& s, double pixels, bool gras) {
  QFont f;
  f.setFamilies(s.police);
  // QFont needs a positive pixel size, so very small requests are raised to 6.
  f.setPixelSize(std::max(6, int(std::lround(pixels))));
  f.setWeight(gras ? QFont::DemiBold : QFont::Normal);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// The largest font up to `pixels` whose text fits in `largeur`.
QFont policeAjustee(const Style& s, double pixels, bool gras, const QString& texte, double largeur) {
  // Shrinks a pixel at a time, measuring the real text, and stops at 7 even if it is still too
  // wide; callers can't count on a fit in a very narrow space.
  QFont f = police(s, pixels, gras);
  while (f.pixelSize() > 7 && QFontMetricsF(f).horizontalAdvance(texte) > largeur) f.setPixelSize(f.pixelSize() - 1);
  return f;
}

}  // namespace

// The names are matched exactly, case included. The values follow the field order of Style, and
// several neighbouring fields are QColor, so a swap would still compile.
std::optional<Style> style(const QString& skin) {
  if (skin == u"Parchemin") {
    // Warm paper, brown ink, red leather buttons lettered in gold.
    return Style{skin,
                 QColor(238, 224, 188),
                 QColor(196, 164, 112),
                 QColor(110, 70, 34),
                 QColor(58, 34, 16),
                 QColor(128, 84, 38),
                 QColor(140, 46, 30),
                 QColor(78, 22, 14),
                 QColor(250, 226, 160),
                 orMetal(),
                 {QStringLiteral("P052"), QStringLiteral("DejaVu Serif")},
                 false};
  }
  if (skin == u"Ardoise") {
    // Pale grey-blue stone with veins, navy ink, slate buttons lettered in silver.
    return Style{skin,
                 QColor(214, 222, 230),
                 QColor(150, 164, 180),
                 QColor(52, 64, 78),
                 QColor(22, 34, 58),
                 QColor(58, 84, 112),
                 QColor(74, 90, 108),
                 QColor(34, 44, 56),
                 QColor(232, 240, 248),
                 argentMetal(),
                 {QStringLiteral("URW Gothic"), QStringLiteral("DejaVu Sans")},
                 true};
  }
  return std::nullopt;
}

// Each pixel depends on its position and the style alone, counted from the top left corner: a
// smaller texture is the corner of a larger one.
QImage texture(const Style& s, QSize taille) {
  QImage image(taille, QImage::Format_RGB32);
  const uint32_t graine = s.veines ? 7u : 3u;
  for (int y = 0; y < taille.height(); ++y) {
    // The cast holds because Format_RGB32 stores one QRgb per pixel; another format would need
    // other row code.
    QRgb* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < taille.width(); ++x) {
      double v;
      if (s.veines) {
        // Stone: broad clouds crossed by thin veins, with a fine grain.
        const double nuage = fbm(x / 180.0, y / 180.0, graine);
        // The distance of the noise from its middle value: it reaches 0 along the curves where the
        // noise crosses 0.5, and those curves become the veins.
        const double veine = std::abs(fbm(x / 260.0 + 3.1, y / 140.0, graine + 50) * 2 - 1);
        // Positive just where veine is below 1/9; squaring thins the flanks. Noise of 0.52 gives
        // veine 0.04, then 0.64, then a trace of about 0.41.
        const double trace = std::pow(std::clamp(1 - veine * 9, 0.0, 1.0), 2);
        v = 0.25 + 0.6 * nuage - 0.35 * trace + 0.08 * (hasard(x, y, graine + 9) - 0.5);
      } else {
        // Paper: soft blotches and fibres that run along the sheet, with a fine grain.
        const double tache = fbm(x / 220.0, y / 220.0, graine);
        // Cells 90 pixels wide and 4 high give horizontal streaks. The third octave is already
        // about one pixel high, so more would add just grain.
        const double fibre = fbm(x / 90.0, y / 4.0, graine + 20, 3);
        v = 0.35 + 0.55 * tache + 0.18 * (fibre - 0.5) + 0.06 * (hasard(x, y, graine + 9) - 0.5);
      }
      // The 0.35 base keeps the ground away from pure fondSombre. Paper can reach v = 1.02, hence
      // a weight of 1.013, which melange clamps to 1.
      ligne[x] = melange(s.fondSombre, s.fond, 0.35 + 0.65 * v).rgb();
    }
  }
  return image;
}

QImage fond(const Style& s, const QImage& base, const QString& ecran, const QRectF& zoneTitre,
            std::optional<Royaume> royaume) {
  // A deep copy, because the same texture serves several screens and must stay unpainted. What
  // follows is layered: tint, edges, frame, then title.
  QImage image = base.copy();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF tout(0, 0, image.width(), image.height());
  // One percent of the height, at least 4: 7.68 for 768 pixels, 4 for 300. Margins and line widths
  // derive from it.
  const double unite = std::max(4.0, image.height() / 100.0);

  if (royaume) {
    // A status background: the realm's colours over the ground, and its shield as a watermark.
    const CouleursRoyaume& c = couleurs(*royaume);
    QColor voile = c.champClair;
    voile.setAlphaF(0.16f);
    p.fillRect(tout, voile);
    // The opacity applies to whatever is painted next, so it must go back to 1 or the edges and
    // frame would be almost invisible.
    p.setOpacity(0.09);
    const double h = image.height() * 0.62;
    // Centred at 42% of the width: for 1000 × 800, h is 496, the shield is about 417 wide and
    // starts near x = 212.
    dessinerEcu(p, QRectF(image.width() * 0.42 - h * 0.42, image.height() * 0.08, h * 0.84, h), *royaume);
    p.setOpacity(1);
  }

  // Darker edges, as an old sheet or a worn slab.
  QRadialGradient vignette(tout.center(), std::hypot(tout.width(), tout.height()) * 0.6);
  vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
  // The radius is 0.6 of the diagonal and a corner lies at 0.5, so the corners stop at about 0.83
  // of the gradient, with an alpha near 57 rather than 90.
  vignette.setColorAt(1.0, QColor(s.fondSombre.red() / 3, s.fondSombre.green() / 3, s.fondSombre.blue() / 3, 90));
  p.fillRect(tout, vignette);

  if (s.veines) {
    // A slate band with a light inner edge.
    const double bande = unite * 0.9;
    QPainterPath cadre;
    cadre.addRect(tout);
    cadre.addRect(tout.adjusted(bande, bande, -bande, -bande));
    // The inner rectangle is enclosed twice and so left empty; the winding rule would fill the
    // whole picture.
    cadre.setFillRule(Qt::OddEvenFill);
    QLinearGradient g(tout.topLeft(), tout.bottomRight());
    g.setColorAt(0, s.cadre.lighter(130));
    g.setColorAt(1, s.cadre.darker(130));
    p.fillPath(cadre, g);
    p.setPen(QPen(s.fond.lighter(110), std::max(1.0, unite * 0.25)));
    p.drawRect(tout.adjusted(bande, bande, -bande, -bande));
  } else {
    // A double rule in brown ink, with corner lozenges.
    const double m = unite * 0.5;
    p.setPen(QPen(s.cadre, std::max(1.5, unite * 0.4)));
    p.drawRect(tout.adjusted(m, m, -m, -m));
    p.setPen(QPen(s.cadre, std::max(1.0, unite * 0.16)));
    const double m2 = m + unite * 0.6;
    p.drawRect(tout.adjusted(m2, m2, -m2, -m2));
    p.setPen(Qt::NoPen);
    p.setBrush(s.cadre);
    for (const QPointF& coin : {QPointF(m, m), QPointF(tout.width() - m, m), QPointF(m, tout.height() - m),
                                QPointF(tout.width() - m, tout.height() - m)})
      p.drawPath(losange(coin, unite * 0.7));
  }

  if (ecran == u"frm_Accueil" && !zoneTitre.isEmpty()) {
    // The home screen: the program's emblem, its name and what it is for.
    const double cote = std::min(zoneTitre.width() * 0.4, zoneTitre.height() * 0.36);
    const QImage embleme = logo(int(cote));
    p.drawImage(QPointF(zoneTitre.center().x() - cote / 2, zoneTitre.top()), embleme);
    // The text starts just below the emblem. A 400 × 500 zone gives a 160 pixel emblem and 332
    // pixels of height for text, so the title asks for 113 pixels before fitting.
    QRectF texte = zoneTitre.adjusted(0, cote * 1.05, 0, 0);
    const QString titre = QStringLiteral("Tavrel");
    const QFont grand = policeAjustee(s, texte.height() * 0.34, true, titre, texte.width());
    p.setFont(grand);
    p.setPen(QColor(0, 0, 0, 60));
    // Line heights come from the fitted fonts, and each line starts where the previous one ends,
    // so a shortened title pulls the rest up.
    const QRectF ligne1(texte.left(), texte.top(), texte.width(), QFontMetricsF(grand).height());
    p.drawText(ligne1.translated(unite * 0.3, unite * 0.3), Qt::AlignCenter, titre);
    p.setPen(s.encre);
    p.drawText(ligne1, Qt::AlignCenter, titre);
    const QString sousTitre = QStringLiteral("Artisanats");
    const QFont petit = policeAjustee(s, texte.height() * 0.15, false, sousTitre, texte.width());
    p.setFont(petit);
    p.setPen(s.trait);
    const QRectF ligne2(texte.left(), ligne1.bottom(), texte.width(), QFontMetricsF(petit).height() * 1.3);
    p.drawText(ligne2, Qt::AlignCenter, sousTitre);
    // A rule under the title.
    const double y = ligne2.bottom() + unite;
    p.setPen(QPen(s.trait, std::max(1.0, unite * 0.3)));
    p.drawLine(QPointF(texte.center().x() - texte.width() * 0.3, y), QPointF(texte.center().x() + texte.width() * 0.3, y));
    p.setPen(Qt::NoPen);
    p.setBrush(s.trait);
    p.drawPath(losange(QPointF(texte.center().x(), y), unite * 0.8));
  }
  // Ends painting before the image is returned, since the painter would otherwise still be active
  // on it.
  p.end();
  return image;
}

namespace {

// The plate of a button: its corner radius and the width of its metal edge.
double rayonBouton(const Style& s, double h) { return s.veines ? h * 0.12 : h * 0.3; }
double bordBouton(double h) { return std::max(1.5, h * 0.06); }

// The room for a label across a button: inside the edge, clear of the rounded corners.
double largeurTexte(const Style& s, QSize taille) {
  const double h = taille.height();
  const double marge = bordBouton(h) + std::max(rayonBouton(s, h), h * 0.25);
  return taille.width() - 2 * marge;
}

}  // namespace

int policeBouton(const Style& s, QSize taille, const QString& texte) {
  return policeAjustee(s, taille.height() * 0.44, true, texte, largeurTexte(s, taille)).pixelSize();
}

QImage bouton(const Style& s, QSize taille, const QString& texte, int pixels, const QImage& dessous,
              std::optional<Royaume> royaume) {
  QImage image(taille, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF tout(0, 0, taille.width(), taille.height());
  QColor haut = s.bouton, bas = s.boutonSombre;
  Metal metal = s.bordureBouton;
  if (royaume) {
    const CouleursRoyaume& c = couleurs(*royaume);
    haut = c.champ;
    bas = c.champSombre;
    metal = c.metal;
  }
  // The picture has no transparency: the corners show the background beneath.
  p.fillRect(tout, s.fond);
  p.drawImage(QPointF(0, 0), dessous);
  const double h = tout.height();
  const double rayon = rayonBouton(s, h);
  const double bord = bordBouton(h);
  const QPainterPath contour = rectangleArrondi(tout.adjusted(0.5, 0.5, -0.5, -0.5), rayon);
  p.fillPath(contour, degradeMetal(metal, tout));
  const QRectF dedans = tout.adjusted(bord, bord, -bord, -bord);
  QLinearGradient g(dedans.topLeft(), dedans.bottomLeft());
  g.setColorAt(0, haut.lighter(115));
  g.setColorAt(0.5, haut);
  g.setColorAt(1, bas);
  const QPainterPath plaque = rectangleArrondi(dedans, std::max(0.0, rayon - bord));
  p.fillPath(plaque, g);
  if (s.veines) {
    // The grain of the slate on the plate.
    p.save();
    p.setClipPath(plaque);
    for (int y = 0; y < taille.height(); y += 2)
      for (int x = 0; x < taille.width(); x += 2) {
        const double v = fbm(x / 18.0, y / 9.0, 77, 3);
        p.fillRect(QRectF(x, y, 2, 2), QColor(255, 255, 255, int(24 * std::max(0.0, v - 0.45))));
      }
    p.restore();
  }
  // A light edge at the top of the plate.
  p.setPen(QPen(QColor(255, 255, 255, 70), std::max(1.0, h * 0.03)));
  p.drawLine(QPointF(dedans.left() + rayon, dedans.top() + bord * 0.6), QPointF(dedans.right() - rayon, dedans.top() + bord * 0.6));

  const QFont f = police(s, pixels > 0 ? pixels : policeBouton(s, taille, texte), true);
  p.setFont(f);
  if (s.veines) {
    // Letters cut into the stone: a dark edge above, a light one below.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(dedans.translated(0, -1), Qt::AlignCenter, texte);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(dedans.translated(0, 1.2), Qt::AlignCenter, texte);
  } else {
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(dedans.translated(1.2, 1.2), Qt::AlignCenter, texte);
  }
  p.setPen(s.boutonTexte);
  p.drawText(dedans, Qt::AlignCenter, texte);
  p.end();
  return image;
}

}  // namespace tavrel::images
