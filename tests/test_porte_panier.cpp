// Every add-to-basket button of the calculators meets the same gate: a line is the recipe the
// screen shows, loaded in the realm shown, with a count, tries and typed prices a person can
// mean. One table of the six buttons, each case run against every one of them.
#include "calculateurs.h"

#include <functional>

namespace {

struct Bouton {
    const char* nom;
    // From home, in the realm in force, up to the screen (its choosers not yet chosen).
    std::function<Form&(TestCalculateur&)> ouvrir;
    // A complete recipe chosen on the open screen.
    std::function<void(TestCalculateur&, Form&)> charger;
    QString choix;              // a chooser of that recipe
    QString nbObjet, essais;    // the count box, the tries box (none: empty)
    QString prixSaisi;          // a box the person types a price into (none: empty)
    QString prixCoûtant, prixVente;
    QString aucun;              // the screen's "nothing selected" message
};

// How a failing case names its button.
void PrintTo(const Bouton& b, std::ostream* os) { *os << b.nom; }

}  // namespace

class PorteDuPanier : public TestCalculateur, public ::testing::WithParamInterface<Bouton> {
public:
    // Access for the table's functions.
    using TestCalculateur::accueil;
    using TestCalculateur::choisirDans;
    using TestCalculateur::cliquerSur;
    using TestCalculateur::menu;

protected:
    const Bouton& b() const { return GetParam(); }
    Form& ouvrirEtCharger(const QString& royaume = QStringLiteral("Albion"))
    {
        démarrerEn(royaume);
        Form& f = b().ouvrir(*this);
        b().charger(*this, f);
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

namespace {

Form& actif() { return *Fenêtres::courantes()->active(); }

// The manual crafts screen opened from home on a craft of its side menu.
Form& manuel(PorteDuPanier& p, const QString& artisanat)
{
    p.cliquerSur(p.accueil(), QStringLiteral("cmd_ArtisanatsManuels"));
    Form& m = actif();
    p.menu(m, artisanat);
    return m;
}

const Bouton kBoutons[] = {
    {"Manuels",
     [](TestCalculateur& t) -> Form& { return manuel(static_cast<PorteDuPanier&>(t), QStringLiteral("Forge")); },
     [](TestCalculateur& t, Form& f) {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.choisirDans(f, QStringLiteral("cbo_Produit"), QStringLiteral("Épées"));
         p.choisirDans(f, QStringLiteral("cbo_ProduitDétaillé"), QStringLiteral("Épées à une main"));
         p.choisirDans(f, QStringLiteral("cbo_Objet"), QStringLiteral("Épée longue"));
         p.choisirDans(f, QStringLiteral("cbo_Degré"), QStringLiteral("en cuivre"));
     },
     QStringLiteral("cbo_Objet"), QStringLiteral("txt_NbObjet"), QStringLiteral("txt_NbEssais"), QString(),
     QStringLiteral("txt_PrixCoûtantTotal"), QStringLiteral("txt_PrixVente"), QStringLiteral("Aucun objet sélectionné.")},
    {"Archerie",
     [](TestCalculateur& t) -> Form& {
         auto& p = static_cast<PorteDuPanier&>(t);
         Form& m = manuel(p, QStringLiteral("Empennage"));
         p.choisirDans(m, QStringLiteral("cbo_Produit"), QStringLiteral("Projectiles"));
         p.choisirDans(m, QStringLiteral("cbo_ProduitDétaillé"), QStringLiteral("Flèches"));
         return actif();
     },
     [](TestCalculateur& t, Form& f) {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.choisirDans(f, QStringLiteral("cbo_Type"), QStringLiteral("Flèches de guerre"));
         p.choisirDans(f, QStringLiteral("cbo_Objet"), QStringLiteral("Flèches à pointe large"));
     },
     QStringLiteral("cbo_Objet"), QStringLiteral("txt_NbObjet"), QString(), QString(), QStringLiteral("txt_PrixCoûtant"),
     QStringLiteral("txt_PrixVente"), QStringLiteral("Aucun carquois sélectionné.")},
    {"ArmesLegendaires",
     [](TestCalculateur& t) -> Form& {
         auto& p = static_cast<PorteDuPanier&>(t);
         Form& m = manuel(p, QStringLiteral("Forge"));
         p.choisirDans(m, QStringLiteral("cbo_Produit"), QStringLiteral("Armes légendaires"));
         return actif();
     },
     [](TestCalculateur& t, Form& f) {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.choisirDans(f, QStringLiteral("cbo_Arme"), QStringLiteral("Lame légendaire d'Avalon"));
         p.choisirDans(f, QStringLiteral("cbo_Type"), QStringLiteral("Feu"));
     },
     QStringLiteral("cbo_Arme"), QStringLiteral("txt_NbObjet"), QStringLiteral("txt_NbEssais"),
     QStringLiteral("txt_PrixGemme"), QStringLiteral("txt_PrixCoûtantTotal"), QStringLiteral("txt_PrixVente"),
     QStringLiteral("Aucun objet sélectionné.")},
    {"Alchimie",
     [](TestCalculateur& t) -> Form& {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.cliquerSur(p.accueil(), QStringLiteral("cmd_ArtisanatsMagiques"));
         p.menu(actif(), QStringLiteral("Alchimie"));
         return actif();
     },
     [](TestCalculateur& t, Form& f) {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.choisirDans(f, QStringLiteral("cbo_Produit"), QStringLiteral("Potions"));
         p.choisirDans(f, QStringLiteral("cbo_ProduitDétaillé"), QStringLiteral("Soins"));
         p.choisirDans(f, QStringLiteral("cbo_Objet"), QStringLiteral("Potion de soins"));
     },
     QStringLiteral("cbo_Objet"), QStringLiteral("txt_NbObjetAlchimie"), QString(), QString(),
     QStringLiteral("txt_PrixCoûtantAlchimie"), QStringLiteral("txt_PrixVenteAlchimie"),
     QStringLiteral("Aucun objet sélectionné.")},
    {"Arcanes",
     [](TestCalculateur& t) -> Form& {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.cliquerSur(p.accueil(), QStringLiteral("cmd_ArtisanatsMagiques"));
         p.menu(actif(), QStringLiteral("Arcanes"));
         return actif();
     },
     [](TestCalculateur& t, Form& f) {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.choisirDans(f, QStringLiteral("cbo_TypeGemmes"), QStringLiteral("Joyaux d'essence"));
         p.choisirDans(f, QStringLiteral("cbo_SousTypeGemmes"), QStringLiteral("Ardent"));
         p.choisirDans(f, QStringLiteral("cbo_DegréGemmes"), QStringLiteral("grossier"));
     },
     QStringLiteral("cbo_SousTypeGemmes"), QStringLiteral("txt_ArcanesNbObjet"), QStringLiteral("txt_ArcanesNbEssais"),
     QString(), QStringLiteral("txt_ArcanesPrixCoûtantTotal"), QStringLiteral("txt_ArcanesPrixVenteTotal"),
     QStringLiteral("Aucune gemme sélectionnée.")},
    {"Sellerie",
     [](TestCalculateur& t) -> Form& {
         auto& p = static_cast<PorteDuPanier&>(t);
         p.cliquerSur(p.accueil(), QStringLiteral("cmd_ArtisanatsSecondaires"));
         p.menu(actif(), QStringLiteral("Bardes"));
         return actif();
     },
     [](TestCalculateur& t, Form& f) {
         static_cast<PorteDuPanier&>(t).choisirDans(f, QStringLiteral("cbo_ObjetSecondaire"),
                                                    QStringLiteral("Barde de fer lourde"));
     },
     QStringLiteral("cbo_ObjetSecondaire"), QStringLiteral("txt_SellerieNbObjets"), QString(), QString(),
     QStringLiteral("txt_SelleriePrixCoûtant"), QStringLiteral("txt_SelleriePrixVente"),
     QStringLiteral("Aucun objet sélectionné.")},
};

}  // namespace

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
    Form& f = b().ouvrir(*this);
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
