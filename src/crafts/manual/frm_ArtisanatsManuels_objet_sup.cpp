// The manual crafts screen: the alchemy object that a damage type selects for a weapon.
#include "crafts/commun/conventions.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "etat/variables.h"
#include "platform/dialogs/dialogues.h"

using namespace commun;

namespace {

// Shown after a direct damage-type choice when the degree is neither "en dyr" nor "en arcania", an
// empty one included.
const QString kSansDegré = QStringLiteral("Il faut d'abord sélectionner un degré.");

// The required level's last two digits by damage type, without and with "durable".
QString finDeNiveau(const QString& type, bool durable)
{
    if (type == u"de feu")
        return durable ? QStringLiteral("40") : QStringLiteral("30");
    if (type == u"de glace")
        return durable ? QStringLiteral("50") : QStringLiteral("40");
    // Reached by "conducteur" and "conductrice", the only other types the caller lets through.
    // "durable" adds ten to each ending, so here 50 becomes 60.
    return durable ? QStringLiteral("60") : QStringLiteral("50");
}

}  // namespace

void frm_ArtisanatsManuels::cbo_TypeDégats_Click() { ChoisirTypeDégats(false); }

// Puts the damage-type chooser back on the type whose needed object is loaded, running nothing.
void frm_ArtisanatsManuels::RevenirAuTypeChargé()
{
    auto clic = std::move(cbo_TypeDégats->Click);
    cbo_TypeDégats->Click = nullptr;
    const QString type = typeChargé();
    cbo_TypeDégats->setListIndex(type.isEmpty() ? -1 : cbo_TypeDégats->findText(type));
    cbo_TypeDégats->Click = std::move(clic);
}

// No needed object: the panel shows the base name alone, no damage type is chosen, and the
// needed object's rows and cost leave the figures.
void frm_ArtisanatsManuels::SansObjetSup()
{
    txt_ObjetSup->setText(txt_ObjetSupBis->Text());
    cbo_TypeDégats->setText(QString());
    ChargerType(QString());
    ViderObjetSup();
}

// reprise: the step run again by a degree choice, which shows no message for a degree that
// takes no needed object.
void frm_ArtisanatsManuels::ChoisirTypeDégats(bool reprise)
{
    const QString type = cbo_TypeDégats->Text();
    QString suffixeType;
    if (type == u"de feu")
        suffixeType = QStringLiteral(" de feu d'arme");
    else if (type == u"de glace")
        suffixeType = QStringLiteral(" de glace d'arme");
    else if (type == u"conducteur" || type == u"conductrice")
        suffixeType = QStringLiteral(" d'énergie d'arme");
    else
        return;
    const QString base = txt_ObjetSupBis->Text();
    const QString degré = cbo_Degré->Text();
    if (!degré.isEmpty() && degré != degréChargé()) {
        Dialogues::courants().MsgBox(
            QStringLiteral("Le degré « %1 » n'est pas celui de la recette affichée : choisissez-le dans la liste.").arg(degré));
        RevenirAuTypeChargé();
        return;
    }
    QString suffixeDegré;
    if (degré == u"en dyr")
        suffixeDegré = QStringLiteral(" de néthérium");
    else if (degré == u"en arcania")
        suffixeDegré = QStringLiteral(" d'arcanium");
    else {
        if (!reprise) {
            txt_ObjetSup->setText(base + suffixeType);
            Dialogues::courants().MsgBox(kSansDegré);
        }
        SansObjetSup();
        return;
    }
    const QString nomComplet = base + suffixeType + suffixeDegré;

    // Everything is read before anything is written: a needed object missing from the data
    // changes nothing.
    std::optional<ObjetNécessaire> objet;
    {
        Connexion alchimie(m_alchimie, variables().CheminArtisanatAlchimie);
        objet = LireObjetNécessaire(nomComplet, *alchimie);
    }
    if (!objet) {
        Dialogues::courants().MsgBox(
            AbsentDeLaBase(QStringLiteral("L'objet nécessaire « %1 » est absent").arg(nomComplet),
                           variables().CheminArtisanatAlchimie)
                .message());
        // A damage-type choice keeps the needed object loaded; after a degree choice that one
        // belongs to the previous degree and leaves the figures.
        if (reprise)
            SansObjetSup();
        else
            RevenirAuTypeChargé();
        return;
    }

    txt_ObjetSup->setText(base + suffixeType);
    txt_ObjetSup->setText(nomComplet);
    m_objetSup.écrire(*objet);
    if (!txt_ObjetSup->Text().isEmpty())
        AfficherBadge(lbl_ObjetSupNiveauCraft->Caption(), NiveauAlchimie, img_ObjetSupNiveau);

    // The required level's last two digits follow the damage type and the loaded object.
    QString requis = lbl_Niveau->Caption();
    requis.chop(2);
    lbl_Niveau->setCaption(requis + finDeNiveau(type, objetChargé().contains(u"durable", Qt::CaseInsensitive)));
    AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);

    m_objetSup.calculerPrixLignes();
    ChargerType(type);
    Écrire(txt_ObjetSUpPrixCoûtant, m_objetSup.coût());
}

void frm_ArtisanatsManuels::txt_ObjetSup_Change()
{
    m_objetSup.montrerSelonNom();
    // Rows 3 and 4 hide again when they hold no material.
    for (size_t i : {size_t(2), size_t(3)})
        if (txt_MatSup[i]->Text() == MarqueurAucun) {
            txt_MatSup[i]->setText(QString());
            txt_MatSup[i]->setText(MarqueurAucun);
        }
}

void frm_ArtisanatsManuels::txt_MatSup_Change(int n) { m_objetSup.montrerLigne(n - 1); }

void frm_ArtisanatsManuels::txt_IconeObjetSup_Change() { AfficherIcôneCommune(img_ObjetSup, txt_IconeObjetSup->Text()); }

void frm_ArtisanatsManuels::txt_PrixMatSuptUnitaire_Change(int n)
{
    const size_t i = size_t(n - 1);
    if (txt_MatSupQté[i]->Text().isEmpty() && txt_PrixMatSuptUnitaire[i]->Text().isEmpty())
        txt_PrixMatSup[i]->setText(TexteNeutre::Nombre);
    else
        m_objetSup.lignes[i].calculerPrix();
}
