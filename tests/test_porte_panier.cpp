// Every add-to-basket button of the calculators meets the same gate: a line is the recipe the
// screen shows, loaded in the realm shown, with a count, tries and typed prices a person can
// mean. One table of the six buttons, each case run against every one of them.
#include "calculateurs.h"

#include <vector>

namespace {

// A choice of an entry in a chooser.
struct Choix {
    const char* choix;
    const char* entrée;
};

struct Bouton {
    const char* nom;
    // From home, in the realm in force, up to the screen: its home button, an item of its side
    // menu, and for the screens reached through the manual crafts one, the choices made there.
    const char* boutonAccueil;
    const char* menu;
    std::vector<Choix> chemin;
    std::vector<Choix> recette;  // a complete recipe chosen on the screen
    QString choix;               // a chooser of that recipe
    QString nbObjet, essais;     // the count box, the tries box (none: empty)
    QString prixSaisi;           // a box the person types a price into (none: empty)
    QString prixCoûtant, prixVente;
    QString aucun;               // the screen's "nothing selected" message
};

// How a failing case names its button.
void PrintTo(const Bouton& b, std::ostream* os) { *os << b.nom; }

const QString kAucunObjet = QStringLiteral("Aucun objet sélectionné.");

const Bouton kBoutons[] = {
    {"Manuels", "cmd_ArtisanatsManuels", "Forge", {},
     {{"cbo_Produit", "Épées"}, {"cbo_ProduitDétaillé", "Épées à une main"}, {"cbo_Objet", "Épée longue"},
      {"cbo_Degré", "en cuivre"}},
     QStringLiteral("cbo_Objet"), QStringLiteral("txt_NbObjet"), QStringLiteral("txt_NbEssais"), QString(),
     QStringLiteral("txt_PrixCoûtantTotal"), QStringLiteral("txt_PrixVente"), kAucunObjet},
    {"Archerie", "cmd_ArtisanatsManuels", "Empennage", {{"cbo_Produit", "Projectiles"}, {"cbo_ProduitDétaillé", "Flèches"}},
     {{"cbo_Type", "Flèches de guerre"}, {"cbo_Objet", "Flèches à pointe large"}},
     QStringLiteral("cbo_Objet"), QStringLiteral("txt_NbObjet"), QString(), QString(), QStringLiteral("txt_PrixCoûtant"),
     QStringLiteral("txt_PrixVente"), QStringLiteral("Aucun carquois sélectionné.")},
    {"ArmesLegendaires", "cmd_ArtisanatsManuels", "Forge", {{"cbo_Produit", "Armes légendaires"}},
     {{"cbo_Arme", "Lame légendaire d'Avalon"}, {"cbo_Type", "Feu"}},
     QStringLiteral("cbo_Arme"), QStringLiteral("txt_NbObjet"), QStringLiteral("txt_NbEssais"),
     QStringLiteral("txt_PrixGemme"), QStringLiteral("txt_PrixCoûtantTotal"), QStringLiteral("txt_PrixVente"), kAucunObjet},
    {"Alchimie", "cmd_ArtisanatsMagiques", "Alchimie", {},
     {{"cbo_Produit", "Potions"}, {"cbo_ProduitDétaillé", "Soins"}, {"cbo_Objet", "Potion de soins"}},
     QStringLiteral("cbo_Objet"), QStringLiteral("txt_NbObjetAlchimie"), QString(), QString(),
     QStringLiteral("txt_PrixCoûtantAlchimie"), QStringLiteral("txt_PrixVenteAlchimie"), kAucunObjet},
    {"Arcanes", "cmd_ArtisanatsMagiques", "Arcanes", {},
     {{"cbo_TypeGemmes", "Joyaux d'essence"}, {"cbo_SousTypeGemmes", "Ardent"}, {"cbo_DegréGemmes", "grossier"}},
     QStringLiteral("cbo_SousTypeGemmes"), QStringLiteral("txt_ArcanesNbObjet"), QStringLiteral("txt_ArcanesNbEssais"),
     QString(), QStringLiteral("txt_ArcanesPrixCoûtantTotal"), QStringLiteral("txt_ArcanesPrixVenteTotal"),
     QStringLiteral("Aucune gemme sélectionnée.")},
    {"Sellerie", "cmd_ArtisanatsSecondaires", "Bardes", {}, {{"cbo_ObjetSecondaire", "Barde de fer lourde"}},
     QStringLiteral("cbo_ObjetSecondaire"), QStringLiteral("txt_SellerieNbObjets"), QString(), QString(),
     QStringLiteral("txt_SelleriePrixCoûtant"), QStringLiteral("txt_SelleriePrixVente"), kAucunObjet},
};

}  // namespace

class PorteDuPanier : public TestCalculateur, public ::testing::WithParamInterface<Bouton> {
protected:
    const Bouton& b() const { return GetParam(); }
    static Form& actif() { return *Fenêtres::courantes()->active(); }
    void choisirTout(const Form& f, const std::vector<Choix>& choix)
    {
        for (const Choix& c : choix)
            choisirDans(f, QString::fromUtf8(c.choix), QString::fromUtf8(c.entrée));
    }
    // The screen opened from home, its choosers not yet chosen.
    Form& ouvrir()
    {
        cliquerSur(accueil(), QString::fromUtf8(b().boutonAccueil));
        menu(actif(), QString::fromUtf8(b().menu));
        choisirTout(actif(), b().chemin);
        return actif();
    }
    Form& ouvrirEtCharger(const QString& royaume = QStringLiteral("Albion"))
    {
        démarrerEn(royaume);
        Form& f = ouvrir();
        choisirTout(f, b().recette);
        return f;
    }
    void ajouter(const Form& f) { cliquerSur(f, QStringLiteral("cmd_AjouterPanier")); }
    QStringList résultats(const Form& f) { return textes(f, {b().prixCoûtant, b().prixVente}); }
    // The one message of a refused line, and nothing written.
    void refusée(const Form& f, const QString& citation)
    {
        SCOPED_TRACE(citation.toStdString());
        dialogues->messages.clear();
        ajouter(f);
        ASSERT_EQ(dialogues->messages.size(), 1);
        EXPECT_TRUE(dialogues->messages[0].contains(QStringLiteral("« ") + citation + QStringLiteral(" »")))
            << dialogues->messages[0].toStdString();
        EXPECT_TRUE(dialogues->messages[0].endsWith(QStringLiteral("la ligne n'est pas ajoutée au panier.")))
            << dialogues->messages[0].toStdString();
        EXPECT_TRUE(panier().isEmpty());
    }
};

// Letters typed into a chooser pick an entry or nothing: its text is always an entry, and a
// line added then is named after what the choosers show, with that recipe's figures.
TEST_P(PorteDuPanier, UnTexteTapéDansUnChoixNEstPasUnChoix)
{
    Form& f = ouvrirEtCharger();
    ComboBox* choix = c<ComboBox>(f, b().choix);
    const QString avant = choix->Text();
    taper(choix->lineEdit(), QStringLiteral("Zzzz"));
    EXPECT_EQ(choix->Text(), avant);
    EXPECT_EQ(choix->lineEdit()->text(), avant);
    // The first letters of another entry choose it, as a pick in the list does.
    QString autre;
    for (int i = 0; i < choix->ListCount() && autre.isEmpty(); ++i)
        if (!choix->List(i).startsWith(avant.left(3), Qt::CaseInsensitive))
            autre = choix->List(i);
    if (!autre.isEmpty()) {
        taper(choix->lineEdit(), autre.left(4));
        EXPECT_EQ(choix->Text(), choix->List(choix->ListIndex()));
        EXPECT_TRUE(choix->Text().startsWith(autre.left(4), Qt::CaseInsensitive)) << choix->Text().toStdString();
    }
    dialogues->messages.clear();
    ajouter(f);
    for (const QString& ligne : panier())
        EXPECT_TRUE(ligne.contains(choix->Text())) << ligne.toStdString();
    if (panier().isEmpty())
        EXPECT_EQ(dialogues->messages, QStringList{b().aucun});
}

// A recipe loaded in Albion is never added once Hibernia is the realm.
TEST_P(PorteDuPanier, UneRecetteDUnAutreRoyaumeNEstPasAjoutée)
{
    ouvrirEtCharger();
    changerDeRoyaume(QStringLiteral("Hibernia"));
    Form& f = ouvrir();
    dialogues->messages.clear();
    ajouter(f);
    EXPECT_TRUE(panier().isEmpty()) << panier().join(u'\n').toStdString();
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0] == b().aucun
                || dialogues->messages[0].startsWith(QStringLiteral("La recette affichée a été choisie pour Albion")))
        << dialogues->messages[0].toStdString();
}

// A count is a whole number of at least 1, tries a whole number of at least 0, a typed price an
// amount of at least 0: anything else empties the figures it feeds and the line is refused,
// naming the box's text.
TEST_P(PorteDuPanier, NombresNégatifsOuFractionnairesRefusés)
{
    Form& f = ouvrirEtCharger();
    TextBox* nb = c<TextBox>(f, b().nbObjet);
    for (const QString& tapé : {QStringLiteral("-5"), QStringLiteral("-0"), QStringLiteral("0,00001"),
                                QStringLiteral("2,5"), QStringLiteral("abc")}) {
        // A lone "0" in a count box becomes "1" as it is typed: "0,00001" is typed from its
        // decimals, then its first digit before them.
        if (tapé.startsWith(u'0') && tapé.size() > 1) {
            taper(nb, tapé.mid(1));
            QTest::keyClick(nb->saisie(), Qt::Key_Home);
            QTest::keyClick(nb->saisie(), '0');
        } else {
            taper(nb, tapé);
        }
        EXPECT_EQ(nb->Text(), tapé);
        EXPECT_EQ(résultats(f), (QStringList{QString(), QString()})) << tapé.toStdString();
        refusée(f, tapé);
    }
    taper(nb, QStringLiteral("2"));
    const QStringList deux = résultats(f);
    EXPECT_FALSE(deux[0].isEmpty());
    if (!b().essais.isEmpty()) {
        TextBox* essais = c<TextBox>(f, b().essais);
        for (const QString& tapé : {QStringLiteral("-2"), QStringLiteral("1,5"), QStringLiteral("abc")}) {
            taper(essais, tapé);
            EXPECT_EQ(résultats(f), (QStringList{QString(), QString()})) << tapé.toStdString();
            refusée(f, tapé);
        }
        taper(essais, QStringLiteral("0"));
    }
    if (!b().prixSaisi.isEmpty()) {
        TextBox* prix = c<TextBox>(f, b().prixSaisi);
        const QString avant = prix->Text();
        taper(prix, QStringLiteral("-2"));
        EXPECT_TRUE(résultats(f)[0].isEmpty());
        refusée(f, QStringLiteral("-2"));
        taper(prix, avant);
    }
    EXPECT_EQ(résultats(f), deux);
    dialogues->messages.clear();
    ajouter(f);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    ASSERT_EQ(panier().size(), 1);
    EXPECT_EQ(panier()[0].section(u'|', 1, 1), QStringLiteral("2"));
    EXPECT_EQ(panier()[0].section(u'|', 4, 4), QStringLiteral("Albion"));
}

INSTANTIATE_TEST_SUITE_P(Calculateurs, PorteDuPanier, ::testing::ValuesIn(kBoutons),
                         [](const ::testing::TestParamInfo<Bouton>& i) { return std::string(i.param.nom); });
