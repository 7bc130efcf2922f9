#pragma once
// A screen's colour dialog control: it has a name among the screen's controls and no place on
// the screen. Shown, the dialog opens on the colour last chosen in it.
#include "platform/controls/controles.h"

#include <optional>

class DialogueCouleur : public QWidget, public Contrôle {
public:
    DialogueCouleur(Form* f, const QString& nom);
    Genre genre() const override { return Genre::CommonDialog; }

    // The colour number (red + 256 × green + 65 536 × blue) the dialog opens on: black at first,
    // then the colour last chosen.
    int Color() const { return m_couleur; }
    // Shows the colour dialog. The colour chosen is returned and becomes Color; none when the
    // person cancels, and Color stays.
    std::optional<int> ShowColor();

private:
    int m_couleur = 0;
};
