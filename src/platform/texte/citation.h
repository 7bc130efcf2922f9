#pragma once
// A text the person typed or a file holds, quoted in a message: long ones are cut, so that a
// message stays readable whatever was typed.
#include <QString>

namespace citation {

// How many characters of a quoted text a message shows.
inline constexpr int kLongueurCitée = 40;

// The text itself when it has at most kLongueurCitée characters; otherwise its first
// kLongueurCitée characters followed by "…".
QString courte(const QString& texte);

}  // namespace citation
