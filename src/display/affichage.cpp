#include "display/affichage.h"

#include "platform/controls/controles.h"
#include "platform/controls/form.h"
#include "platform/controls/imagelist.h"
#include "platform/numbers/nombres.h"

#include <QRegularExpression>

namespace Affichage {

int numéroBadge(int écart)
{
    // The tests run upwards, so each needs only its upper bound: -31 gives 1, -30 and -10 give 2,
    // 0 gives 3, 10 gives 4 and 51 gives 7.
    if (écart < -30)
        return 1;
    if (écart <= -10)
        return 2;
    if (écart <= 0)
        return 3;
    if (écart <= 10)
        return 4;
    if (écart <= 30)
        return 5;
    if (écart <= 50)
        return 6;
    return 7;
}

namespace {
QPixmap badge(const QString& niveau, int16_t niveauArtisan)
{
    static const QRegularExpression entier(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    const auto n = nombres::entier16(niveau);
    if (!entier.match(niveau).hasMatch() || !n)
        return QPixmap();
    // The gap is taken on whole numbers wide enough for any two 16-bit levels.
    const int écart = int(*n) - int(niveauArtisan);
    // The badges are the picture list of the settings screen.
    const auto* badges = dynamic_cast<const ImageList*>(
        écranNommé(QStringLiteral("frm_Configuration")).contrôle(QStringLiteral("imglst_CouleurCraft")));
    return badges->ListImages(numéroBadge(écart));
}
}  // namespace

void AfficherCouleurNiveau(const QString& niveau, int16_t niveauArtisan, Image* image)
{
    image->setPicture(badge(niveau, niveauArtisan));
}

void AfficherCouleurNiveau(const QString& niveau, int16_t niveauArtisan, PictureBox* image)
{
    image->setPicture(badge(niveau, niveauArtisan));
}

}  // namespace Affichage
