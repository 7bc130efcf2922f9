#include "platform/texte/citation.h"

namespace citation {

QString courte(const QString& texte)
{
    // Counted in characters as the person sees them: a character outside the basic plane is
    // never split in half.
    int vus = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i].isLowSurrogate())
            continue;
        if (vus == kLongueurCitée)
            return texte.left(i) + QChar(0x2026);
        ++vus;
    }
    return texte;
}

}  // namespace citation
