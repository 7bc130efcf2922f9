// The two tools of the settings screen for whoever prepares a skin: the layout capture and the
// colour number.
#include "shell/frm_Configuration.h"

#include "display/mise_en_page.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/programme.h"

void frm_Configuration::cmd_Récup_Click()
{
    Dialogues& d = Dialogues::courants();
    const std::vector<Form*> chargées = programme().fenêtres().chargées();
    for (size_t i = 0; i < chargées.size(); ++i)
        d.MsgBox(QStringLiteral("N°%1 - %2").arg(i).arg(chargées[i]->Name()));
    // Cancel, an empty answer, a non-number or a number outside the list captures nothing.
    const auto numéro = nombres::entier16(d.InputBox(QStringLiteral("Quelle feuille ?")).trimmed());
    if (!numéro || *numéro < 0 || size_t(*numéro) >= chargées.size())
        return;
    const Form& écran = *chargées[size_t(*numéro)];
    const std::vector<LigneRésolution> lignes = capturerMiseEnPage(écran);

    const QString chemin = variables().CheminBaseSkin;
    if (chemin.isEmpty()) {
        d.MsgBox(QStringLiteral("Aucun habillage n'est appliqué : la mise en page de %1 n'a pas de base où être écrite.")
                     .arg(écran.Name()));
        return;
    }
    {
        // Every row of the screen, or none.
        std::unique_ptr<db::Database> handle;
        std::unique_ptr<db::Recordset> rs;
        const db::BaseOuverte base(handle, chemin, &rs);
        db::Transaction transaction(*base);
        rs = base->OpenRecordset(QStringLiteral("SELECT * FROM Temp"));
        for (const LigneRésolution& l : lignes)
            l.ajouter(*rs);
        transaction.valider();
    }
    d.MsgBox(QStringLiteral("Récupération de %1 effectuée.").arg(écran.Name()));
}

void frm_Configuration::cmd_Couleur_Click()
{
    // Cancelling the dialog leaves without a word; the dialog opens on the colour last chosen.
    const auto couleur = CommonDialog->ShowColor();
    if (!couleur)
        return;
    Dialogues::courants().MsgBox(QString::number(*couleur));
}
