#pragma once
// The name filters of the magic and secondary screens: does a name contain the word the person
// chose? Letters match whatever their case, accented capitals included ("É" finds "é"); "%" and
// "_" are ordinary characters. In C++:
//   if (commun::TexteContient(nom, mot)) ...
// In a query, every connection of the database layer has the same test as an SQL function:
//   "... WHERE contient(\"Sellerie_ListeObjets.Nom\", ?)"  with the word bound as a parameter.
#include "platform/texte/correspondance.h"

#include <QString>

namespace commun {

inline bool TexteContient(const QString& texte, const QString& mot) { return correspondance::contient(texte, mot); }

// The name of the SQL function (db::kFonctionContient).
inline const QString FonctionContient = QStringLiteral("contient");

}  // namespace commun
