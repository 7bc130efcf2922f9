#include "basket/nom_acheteur.h"

#include <QTextBoundaryFinder>

namespace panier {

namespace {

constexpr int kCaractèresMax = 30;

bool estCaractèreDeContrôle(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:        // NUL, line feed, tab…
    case QChar::Other_Format:         // direction marks and overrides, zero-width characters…
    case QChar::Separator_Line:       // line and paragraph separators
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Whether the text is made of whole characters, none of them a control character.
bool sansCaractèreDeContrôle(const QString& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        char32_t point = c.unicode();
        if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(c, t[i + 1]);
            ++i;
        } else if (c.isSurrogate()) {
            return false;  // half of a character
        }
        if (estCaractèreDeContrôle(point))
            return false;
    }
    return true;
}

// Characters as a person counts them (grapheme clusters), counting no further than `plafond + 1`.
int caractères(const QString& t, int plafond)
{
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, t);
    int n = 0;
    while (n <= plafond && limites.toNextBoundary() != -1)
        ++n;
    return n;
}

}  // namespace

std::optional<QString> nomAcheteur(const QString& saisi)
{
    const QString nom = saisi.normalized(QString::NormalizationForm_C).trimmed();
    const int n = caractères(nom, kCaractèresMax);
    if (n < 1 || n > kCaractèresMax || !sansCaractèreDeContrôle(nom))
        return std::nullopt;
    return nom;
}

}  // namespace panier
