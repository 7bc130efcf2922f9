// The manual crafts screen: the alchemy object that a damage type selects for a weapon.
#include "crafts/commun/conventions.h"
#include "crafts/commun/images_objets.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/dialogs/dialogues.h"
#include "shell/programme.h"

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
    // The handler is taken off while the index moves, so restoring the old type cannot re-enter
    // ChoisirTypeDégats and load the object or show its message again. It must be put back
    // afterwards, or later choices would do nothing.
    auto clic = std::move(cbo_TypeDégats->Click);
    cbo_TypeDégats->Click = nullptr;
    cbo_TypeDégats->setListIndex(m_typeChargé);
    cbo_TypeDégats->Click = std::move(clic);
}

// No needed object: the panel shows the base name alone, no damage type is chosen, and the
// needed object's rows and cost leave the figures.
void frm_ArtisanatsManuels::SansObjetSup()
{
    // This goes through txt_ObjetSup_Change, so an empty base name hides the whole panel.
    txt_ObjetSup->setText(txt_ObjetSupBis->Text());
    cbo_TypeDégats->setText(QString());
    m_typeChargé = -1;
    ViderObjetSup();
}

// reprise: the step run again by a degree choice, which shows no message for a degree that
// takes no needed object.
void frm_ArtisanatsManuels::ChoisirTypeDégats(bool reprise)
{
    // An empty or unknown type returns with nothing changed. Otherwise the choice ends in one of
    // three ways: the previous type is put back, the needed object is dropped through
    // SansObjetSup, or a new one is loaded and priced.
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
    // A degree typed in without being loaded would pair the needed object with another degree's
    // recipe. An empty degree passes this test and is handled with the degrees that take no needed
    // object.
    if (!degré.isEmpty() && degré != m_degréChargé) {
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
    // The lookup needs this exact name: "de feu" with "en dyr" gives the base name followed by "
    // de feu d'arme de néthérium".
    const QString nomComplet = base + suffixeType + suffixeDegré;

    // Everything is read before anything is written: a needed object missing from the data
    // changes nothing.
    struct Ligne {
        QString nom, qté, prix;
    };
    std::array<Ligne, 4> lignes;
    QString niveau, icône;
    {
        auto alchimie = db::Database::OpenDatabase(variables().CheminArtisanatAlchimie);
        // The name is bound as a parameter because its suffixes contain apostrophes, as in
        // "d'arme".
        auto rs = alchimie->OpenRecordset(QStringLiteral("SELECT * FROM \"R_AlchimieObjet\" WHERE \"ListeObjets.Nom\" = ?"),
                                          {nomComplet}, db::Snapshot);
        if (rs->Eof()) {
            Dialogues::courants().MsgBox(
                QStringLiteral("L'objet nécessaire « %1 » est absent de la base d'alchimie.").arg(nomComplet));
            // A damage-type choice keeps the needed object loaded; after a degree choice that one
            // belongs to the previous degree and leaves the figures.
            if (reprise)
                SansObjetSup();
            else
                RevenirAuTypeChargé();
            return;
        }
        niveau = rs->Fields(QStringLiteral("NiveauCraft")).texte();
        icône = rs->Fields(QStringLiteral("Icône")).texte();
        // The two column series are numbered differently: index 2 reads "Matériaux_2.Nom" but
        // "Qté3". Row 1 reads no quantity and is fixed at 1.
        const QString matériaux[4] = {QStringLiteral("Matériaux"), QStringLiteral("Matériaux_1"),
                                      QStringLiteral("Matériaux_2"), QStringLiteral("Matériaux_3")};
        for (int i = 0; i < 4; ++i) {
            lignes[i].nom = rs->Fields(matériaux[i] + QStringLiteral(".Nom")).texte();
            lignes[i].qté = i == 0 ? QStringLiteral("1") : rs->Fields(QStringLiteral("Qté%1").arg(i + 1)).texte();
            lignes[i].prix = rs->Fields(matériaux[i] + QStringLiteral(".Prix")).montant().texte();
        }
        // The 15 characters compared are exactly the length of "Barres de métal". The realm's
        // ending is looked up while the alchemy database is still open.
        if (lignes[0].nom.left(15) == u"Barres de métal")
            lignes[0].nom = TerminaisonRoyaume(lignes[0].nom, variables().RoyaumeActif, *alchimie);
    }

    // The name goes in before the rest: its change handler resets the icon text, and
    // txt_MatSup_Change ignores rows while the name is empty.
    txt_ObjetSup->setText(base + suffixeType);
    txt_ObjetSup->setText(nomComplet);
    lbl_ObjetSupNiveauCraft->setCaption(niveau);
    txt_IconeObjetSup->setText(icône);
    for (size_t i = 0; i < 4; ++i) {
        txt_MatSup[i]->setText(lignes[i].nom);
        txt_MatSupQté[i]->setText(lignes[i].qté);
        txt_PrixMatSuptUnitaire[i]->setText(lignes[i].prix);
    }
    if (!txt_ObjetSup->Text().isEmpty())
        AfficherBadge(lbl_ObjetSupNiveauCraft->Caption(), NiveauAlchimie, img_ObjetSupNiveau);

    // Only the last two digits are replaced, so choosing types in turn does not accumulate: 1130
    // with a non-durable "de glace" becomes 1140, and going back to "de feu" gives 1130 again.
    QString requis = lbl_Niveau->Caption();
    requis.chop(2);
    lbl_Niveau->setCaption(requis + finDeNiveau(type, cbo_Objet->Text().contains(u"durable", Qt::CaseInsensitive)));
    AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);

    // The line prices are computed again from the final quantities, whether or not setting the
    // unit prices raised their change handler.
    for (size_t i = 0; i < 4; ++i)
        Écrire(txt_PrixMatSup[i], produit(LireMontant(txt_PrixMatSuptUnitaire[i]), LireCompte(txt_MatSupQté[i])));
    Chiffre total = LireMontant(txt_PrixMatSup[3]);
    for (int i = 2; i >= 0; --i)
        total = somme(total, LireMontant(txt_PrixMatSup[size_t(i)]));
    // Recorded only once the load has succeeded, since RevenirAuTypeChargé returns to this index
    // after a refused choice.
    m_typeChargé = cbo_TypeDégats->ListIndex();
    // Line prices of 2, 3, 4 and 1 total 10; with 3 needed objects the cost written is 30.
    Écrire(txt_ObjetSUpPrixCoûtant, produit(total, LireCompte(txt_NbObjetSup)));
}

void frm_ArtisanatsManuels::txt_ObjetSup_Change()
{
    const bool visible = !txt_ObjetSup->Text().isEmpty();
    Montrer({shp_ObjetSup, lbl_ObjetSup, txt_ObjetSup}, visible);
    for (TextBox* b : txt_MatSup)
        b->setVisible(visible);
    for (Label* l : lbl_MatSupX)
        l->setVisible(visible);
    for (TextBox* b : txt_MatSupQté)
        b->setVisible(visible);
    for (Label* l : lbl_MatSup)
        l->setVisible(visible);
    for (TextBox* b : txt_PrixMatSup)
        b->setVisible(visible);
    // Clears the previous object's picture; a load writes the new icon afterwards.
    txt_IconeObjetSup->setText(TexteNeutre::Nom);
    Montrer({lbl_ObjetSupNiveau, lbl_ObjetSupNiveauCraft, img_ObjetSupNiveau, img_ObjetSup, lbl_ObjetSUpPrixCoûtant,
             txt_ObjetSUpPrixCoûtant, txt_NbObjetSup, lbl_NbObjetSup},
            visible);
    // Rows 3 and 4 hide again when they hold no material.
    for (size_t i : {size_t(2), size_t(3)})
        if (txt_MatSup[i]->Text() == MarqueurAucun) {
            // Passing through an empty text makes the marker a real change, so txt_MatSup_Change
            // runs and hides the row that the loops above have just shown.
            txt_MatSup[i]->setText(QString());
            txt_MatSup[i]->setText(MarqueurAucun);
        }
}

void frm_ArtisanatsManuels::txt_MatSup_Change(int n)
{
    // With no needed object the panel is hidden, and a material change must not bring a single row
    // back.
    if (txt_ObjetSup->Text().isEmpty())
        return;
    const size_t i = size_t(n - 1);
    Montrer({txt_MatSup[i], txt_MatSupQté[i], lbl_MatSupX[i], lbl_MatSup[i], txt_PrixMatSup[i]},
            txt_MatSup[i]->Text() != MarqueurAucun);
}

void frm_ArtisanatsManuels::txt_IconeObjetSup_Change() { AfficherIcôneCommune(img_ObjetSup, txt_IconeObjetSup->Text()); }

void frm_ArtisanatsManuels::txt_PrixMatSuptUnitaire_Change(int n)
{
    const size_t i = size_t(n - 1);
    // A row with neither quantity nor unit price gets the neutral text instead of a computed
    // product. This handler writes the line price alone; the total is written by
    // ChoisirTypeDégats.
    if (txt_MatSupQté[i]->Text().isEmpty() && txt_PrixMatSuptUnitaire[i]->Text().isEmpty())
        txt_PrixMatSup[i]->setText(TexteNeutre::Nombre);
    else
        Écrire(txt_PrixMatSup[i], produit(LireMontant(txt_PrixMatSuptUnitaire[i]), LireMontant(txt_MatSupQté[i])));
}
