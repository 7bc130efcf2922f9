#include "crafts/commun/gemme.h"

#include "crafts/commun/lecture_recette.h"

namespace commun {

std::optional<std::array<int16_t, 3>> QuantitésGemme(int numDegré, int coefQté2)
{
    // Computed in double so the product cannot overflow an int before entier16 checks the range:
    // degree 9 with coefficient 3640 gives 32761, but 3641 gives 32770 and so nothing.
    const auto q2 = nombres::entier16(double(numDegré) * coefQté2 + 1);
    const auto q3 = nombres::entier16(double(numDegré) + 1);
    if (!q2 || !q3)
        return std::nullopt;
    return std::array<int16_t, 3>{1, *q2, *q3};
}

MatériauGemme PoussièreDuDegré(int numDegré, db::Database& royaume)
{
    auto rs = royaume.OpenRecordset(QStringLiteral("SELECT * FROM \"Matériaux_Arcanes\" WHERE \"Degré\" = ?"),
                                    {numDegré}, db::Snapshot);
    if (rs->Eof())
        throw AbsentDeLaBase(QStringLiteral("La poussière du degré %1 est absente des matériaux d'arcanes").arg(numDegré),
                             royaume);
    return {rs->Fields(QStringLiteral("Nom")).texte(), rs->Fields(QStringLiteral("Prix")).montant()};
}

}  // namespace commun
