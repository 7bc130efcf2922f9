#include "platform/texte/correspondance.h"

#include <QString>

namespace correspondance {

bool contient(QStringView texte, QStringView mot)
{
    if (mot.isEmpty())
        return true;
    // Full case folding on both sides: "É" and "é" fold alike, "e" and "é" stay apart.
    return texte.toString().toCaseFolded().contains(mot.toString().toCaseFolded());
}

}  // namespace correspondance
