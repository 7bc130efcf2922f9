#pragma once
// The recipe whose figures a calculator shows (each panel of the magic screen has its own).
// A complete load records the realm in force and the chooser entries it used; every reset
// forgets it. The add-to-basket button asks whether the screen still shows that recipe:
//
//   m_recette.charger({cbo_Objet->Text(), cbo_Degré->Text()});   // at the end of a load
//   m_recette.oublier();                                         // in every reset
//   if (!m_recette.montrée({cbo_Objet->Text(), cbo_Degré->Text()})) ...
#include <QString>
#include <QStringList>

namespace commun {

class RecetteChargée {
public:
    void oublier();
    // A complete load in the realm in force (RoyaumeActif), from these chooser entries.
    void charger(const QStringList& entrées);
    bool chargée() const { return m_chargée; }
    const QString& royaume() const { return m_royaume; }
    const QStringList& entrées() const { return m_entrées; }
    // The choosers show the entries of the load (the realm is checked by the basket's gate).
    bool montrée(const QStringList& entrées) const { return m_chargée && entrées == m_entrées; }
    // Loaded in the realm in force.
    bool duRoyaumeActif() const;

private:
    bool m_chargée = false;
    QString m_royaume;
    QStringList m_entrées;
};

}  // namespace commun
