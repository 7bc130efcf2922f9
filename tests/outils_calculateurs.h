#pragma once
// What the tests of the calculators read: the entries of a chooser and the lines of the basket.
#include "platform/controls/controles.h"
#include "platform/db/database.h"

#include <QStringList>

inline QStringList entréesListe(const ComboBox* c)
{
    QStringList e;
    for (int i = 0; i < c->ListCount(); ++i)
        e << c->List(i);
    return e;
}

// Every line of the basket file in the order of adding: "Nom|Nb|PrixCoûtant|PrixVente|Royaume|Acheteur".
inline QStringList lignesDuPanier(const QString& fichier)
{
    QStringList lignes;
    auto b = db::Database::OpenDatabase(fichier);
    auto rs = b->OpenRecordset(
        QStringLiteral("SELECT Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur FROM PanierGlobal ORDER BY Num"), {},
        db::Snapshot);
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList champs;
        for (const QString& n : rs->nomsChamps())
            champs << rs->Fields(n).texte();
        lignes << champs.join(u'|');
    }
    return lignes;
}
