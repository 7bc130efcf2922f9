#pragma once
// Whether a text contains a word, the way the name filters of the calculators match: letters
// compared without regard to case, accented capitals included ("É" finds "é"), every other
// character taken as it stands ("%" and "_" are no wildcards). An empty word is in every text.
#include <QStringView>

namespace correspondance {

bool contient(QStringView texte, QStringView mot);

}  // namespace correspondance
