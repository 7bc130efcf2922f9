#include "platform/controls/dialoguecouleur.h"

#include "platform/controls/form.h"
#include "platform/dialogs/dialogues.h"

DialogueCouleur::DialogueCouleur(Form* f, const QString& nom) : QWidget(f), Contrôle(this, f, nom, 0, 0, 0, 0)
{
    QWidget::setVisible(false);
}

std::optional<int> DialogueCouleur::ShowColor()
{
    const auto couleur = Dialogues::courants().ChoisirCouleur(m_couleur);
    if (couleur)
        m_couleur = *couleur;
    return couleur;
}
