#include "crafts/commun/boites.h"

#include "crafts/commun/conventions.h"
#include "platform/controls/controles.h"
#include "platform/controls/form.h"

namespace commun {

TextBox* BoîteCachée(Form* f, const QString& nom, const QString& texte)
{
    auto* b = new TextBox(f, nom, 0, 0, 600, HauteurBoîte, texte);
    b->setVisible(false);
    return b;
}

TextBox* BoîteChiffre(Form* f, const QString& nom, int left, int top, const QString& texte, bool saisie)
{
    auto* b = new TextBox(f, nom, left, top, 1095, HauteurBoîte, texte);
    b->setCentré(true);
    PrixSaisissable(b, saisie);
    return b;
}

void ChoixSansSaisie(Form* f)
{
    for (Contrôle* c : f->Controls())
        if (auto* choix = dynamic_cast<ComboBox*>(c))
            choix->setSaisieLibre(false);
}

// The prefix is read as UTF-8, so a box name with accented letters comes out intact.
QString NomNuméroté(const char* préfixe, int numéro) { return QString::fromUtf8(préfixe) + QString::number(numéro); }

}  // namespace commun
