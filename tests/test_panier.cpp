// The basket: the buyer list, the basket screen, and the line that every calculator adds.
#include "outils.h"

#include "basket/frm_Panier.h"
#include "basket/ligne_panier.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/controls/evenements.h"
#include "platform/numbers/nombres.h"
#include "shell/frm_Accueil.h"

#include <QApplication>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <random>

namespace {

const QString NC = QStringLiteral("Nouvelle commande");

struct Ligne {
    QString nom;
    int nb;
    QString coûtant, vente;  // as the boxes show them
    QString royaume, acheteur;
};

QStringList colonne(ListBox* l)
{
    QStringList e;
    for (int i = 0; i < l->ListCount(); ++i)
        e << l->List(i);
    return e;
}

}  // namespace

class TestPanier : public TestProgramme {
protected:
    // Lines already in the basket file, written the way the program writes them.
    void semer(const std::vector<Ligne>& lignes)
    {
        for (const Ligne& l : lignes)
            exécuterSql(base(QStringLiteral("Panier.mdb")),
                        QStringLiteral("INSERT INTO PanierGlobal (Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        {l.nom, l.nb, nombres::Montant::depuisTexte(l.coûtant)->réel(),
                         nombres::Montant::depuisTexte(l.vente)->réel(), l.royaume, l.acheteur});
    }
    void démarrerEn(const QString& royaume)
    {
        exécuterSql(base(QStringLiteral("Config.mdb")), QStringLiteral("UPDATE DernierRoyaume SET Nom = ?"), {royaume});
        ASSERT_TRUE(démarrer());
    }
    frm_Panier& panier() { return prog->Panier(); }
    // What a calculator's "Voir le panier" does.
    void ouvrirPanier() { panier().Show(); }
    // Nom, Royaume and Acheteur of every basket row, in the order they were added.
    QStringList basePanier()
    {
        return lignesSql(base(QStringLiteral("Panier.mdb")),
                         QStringLiteral("SELECT Nom, Royaume, Acheteur FROM PanierGlobal ORDER BY Num"));
    }
    // The order shown: "Nom|Nb|Px coûtant|Px vente" per row, checked against its key.
    QStringList affiché()
    {
        frm_Panier& p = panier();
        QStringList lignes;
        EXPECT_EQ(p.lst_Num->ListCount(), p.lst_Objet->ListCount());
        for (int i = 0; i < p.lst_Objet->ListCount(); ++i) {
            lignes << QStringList{p.lst_Objet->List(i), p.lst_Nb->List(i), p.lst_PrixCoûtant->List(i),
                                  p.lst_PrixVente->List(i)}
                          .join(u'|');
            EXPECT_EQ(lire(base(QStringLiteral("Panier.mdb")), QStringLiteral("SELECT Nom FROM PanierGlobal WHERE Num = ?"),
                           {p.lst_Num->List(i).toLongLong()}),
                      p.lst_Objet->List(i));
        }
        return lignes;
    }
    QStringList totaux() { return {panier().txt_TotalPanierCoûtant->Text(), panier().txt_TotalPanierVente->Text()}; }
    // A calculator's add-to-basket button, once its gate has passed: a count and two amounts
    // of the locale.
    struct LigneTapée {
        QString nom, nb, coût, vente;
    };
    bool ajouter(const LigneTapée& l)
    {
        LignePanier ligne;
        ligne.Nom = l.nom;
        ligne.Nb = *nombres::entier16(l.nb);
        ligne.PrixCoûtant = *nombres::Montant::depuisTexte(l.coût);
        ligne.PrixVente = *nombres::Montant::depuisTexte(l.vente);
        return ajouter(ligne);
    }
    bool ajouter(const LignePanier& l)
    {
        return evenements::exécuter([&] { AjouterLignePanier(l); });
    }
    void choisirRoyaume(Image* emblème) { cliquer(emblème); }
};

TEST_F(TestPanier, DispositionDeLEcran)
{
    ASSERT_TRUE(démarrer());
    frm_Panier& p = panier();
    EXPECT_EQ(p.Caption(), QStringLiteral("Panier : Liste des objets sélectionnés (Prix coûtant et de vente de la "
                                          "totalité des objets)"));
    struct Place {
        const char16_t* nom;
        int left, top, width, height;
    };
    const Place places[] = {
        {u"cbo_Commandes", 9360, 120, 2415, -1},         {u"lst_Objet", 360, 2280, 5535, 2595},
        {u"lst_Nb", 6000, 2280, 615, 2595},              {u"lst_PrixCoûtant", 6960, 2280, 1215, 2595},
        {u"lst_PrixVente", 8400, 2280, 1215, 2595},      {u"lst_Num", 240, 2040, 495, 2595},
        {u"txt_TotalPanierCoûtant", 6960, 5040, 1215, 285}, {u"txt_TotalPanierVente", 8400, 5040, 1215, 285},
        {u"cmd_SupprimerObjet", 240, 5640, 2655, 495},   {u"cmd_SupprimerCommande", 240, 6240, 2655, 495},
        {u"cmd_Enregistrer", 240, 6840, 2655, 495},      {u"cmd_Retour", 9240, 6840, 2655, 495},
    };
    for (const Place& pl : places) {
        const QString nom = QString::fromUtf16(pl.nom);
        Contrôle* c = p.contrôle(nom);
        ASSERT_NE(c, nullptr) << nom.toStdString();
        EXPECT_EQ(c->Left(), pl.left) << nom.toStdString();
        EXPECT_EQ(c->Top(), pl.top) << nom.toStdString();
        EXPECT_EQ(c->Width(), pl.width) << nom.toStdString();
        if (pl.height >= 0)
            EXPECT_EQ(c->Height(), pl.height) << nom.toStdString();
    }
    EXPECT_TRUE(p.cbo_Commandes->Sorted());
    EXPECT_FALSE(p.lst_Num->Visible());
    // Picture buttons: the skin gives each its picture.
    for (CommandButton* b : {p.cmd_SupprimerObjet, p.cmd_SupprimerCommande, p.cmd_Enregistrer, p.cmd_Retour})
        EXPECT_FALSE(b->Picture().isNull()) << b->Name().toStdString();

    QStringList libellés;
    for (Contrôle* c : p.Controls())
        if (auto* l = dynamic_cast<Label*>(c))
            libellés << QStringLiteral("%1@%2,%3").arg(l->Caption()).arg(l->Left()).arg(l->Top());
    EXPECT_EQ(libellés, (QStringList{"Liste des commandes :@6960,120", "Liste des objets fabriqués@360,1440",
                                     "Nb@6000,1920", "Px coûtant@6960,1920", "Px vente@8400,1920",
                                     "Total :@5520,5040"}));
}

TEST_F(TestPanier, PanierVide)
{
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    EXPECT_EQ(entrées(p.cbo_Commandes), QStringList{NC});
    EXPECT_EQ(p.cbo_Commandes->Text(), NC);

    ouvrirPanier();
    EXPECT_TRUE(p.estActive());
    EXPECT_TRUE(affiché().isEmpty());
    EXPECT_EQ(totaux(), (QStringList{"0", "0"}));
    EXPECT_FALSE(p.cmd_Enregistrer->Visible());

    // Nothing selected, nothing to delete: no message, nothing changes.
    cliquer(p.cmd_SupprimerObjet);
    cliquer(p.cmd_SupprimerCommande);
    EXPECT_TRUE(dialogues->messages.isEmpty());
    EXPECT_EQ(entrées(p.cbo_Commandes), QStringList{NC});
    EXPECT_EQ(p.cbo_Commandes->Text(), NC);
}

// The buyers of the whole basket, sorted by the chooser, "Nouvelle commande" once and chosen.
TEST_F(TestPanier, ListeDesCommandesAuDemarrage)
{
    struct Cas {
        std::vector<Ligne> lignes;
        QStringList attendues;
    };
    const std::vector<Cas> cas = {
        {{{"Arc", 1, "1", "2", "Albion", "Zoé"}, {"Hache", 1, "1", "2", "Midgard", "arthur"}},
         {"arthur", NC, "Zoé"}},
        {{{"Arc", 1, "1", "2", "Albion", NC}, {"Hache", 1, "1", "2", "Midgard", NC}, {"Cape", 1, "1", "2", "Hibernia", "Élise"}},
         {"Élise", NC}},
        // Letter case counts: another spelling is another buyer.
        {{{"Arc", 1, "1", "2", "Albion", "nouvelle commande"}}, {"nouvelle commande", NC}},
    };
    for (const Cas& c : cas) {
        arrêter();
        exécuterSql(base(QStringLiteral("Panier.mdb")), QStringLiteral("DELETE FROM PanierGlobal"));
        semer(c.lignes);
        démarrerEn(QStringLiteral("Albion"));
        EXPECT_EQ(entrées(panier().cbo_Commandes), c.attendues);
        EXPECT_EQ(panier().cbo_Commandes->Text(), NC);
        EXPECT_EQ(panier().cbo_Commandes->ListIndex(), -1);
    }
}

TEST_F(TestPanier, CommandesEnregistreesEtNonEnregistreesDesTroisRoyaumes)
{
    semer({{"Épée longue", 1, "10", "12", "Albion", NC},
           {"arc court", 2, "5,5", "6,6", "Albion", NC},
           {"Bouclier", 1, "20", "25", "Albion", NC},
           {"Hache", 1, "7", "8", "Midgard", NC},
           {"Casque", 1, "3", "4", "Albion", "Zoé"},
           {"Cape", 1, "2", "3", "Hibernia", "Arthur"}});
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    EXPECT_EQ(entrées(p.cbo_Commandes), (QStringList{"Arthur", NC, "Zoé"}));

    ouvrirPanier();
    // The unsaved lines of this realm, by name as a person reads them; totals of every realm.
    EXPECT_EQ(affiché(), (QStringList{"arc court|2|5,5|6,6", "Bouclier|1|20|25", "Épée longue|1|10|12"}));
    EXPECT_EQ(totaux(), (QStringList{"47,5", "58,6"}));
    EXPECT_TRUE(p.cmd_Enregistrer->Visible());

    // An order whose lines are all in another realm.
    choisir(p.cbo_Commandes, QStringLiteral("Arthur"));
    EXPECT_TRUE(affiché().isEmpty());
    EXPECT_FALSE(p.cmd_Enregistrer->Visible());
    EXPECT_EQ(totaux(), (QStringList{"0", "0"}));

    choisir(p.cbo_Commandes, QStringLiteral("Zoé"));
    EXPECT_EQ(affiché(), QStringList{"Casque|1|3|4"});
    EXPECT_FALSE(p.cmd_Enregistrer->Visible());
    EXPECT_EQ(totaux(), (QStringList{"0", "0"}));

    // Coming back to the screen refills the chosen order and the totals.
    cliquer(p.cmd_Retour);
    ouvrirPanier();
    EXPECT_EQ(affiché(), QStringList{"Casque|1|3|4"});
    EXPECT_EQ(totaux(), (QStringList{"47,5", "58,6"}));

    // The unsaved order seen from the other realms.
    cliquer(p.cmd_Retour);
    choisirRoyaume(prog->Accueil().img_Midgard);
    ouvrirPanier();
    choisir(p.cbo_Commandes, NC);
    EXPECT_EQ(affiché(), QStringList{"Hache|1|7|8"});
    EXPECT_TRUE(p.cmd_Enregistrer->Visible());

    cliquer(p.cmd_Retour);
    choisirRoyaume(prog->Accueil().img_Hibernia);
    ouvrirPanier();
    EXPECT_TRUE(affiché().isEmpty());
    EXPECT_FALSE(p.cmd_Enregistrer->Visible());
    EXPECT_TRUE(dialogues->messages.isEmpty());
}

TEST_F(TestPanier, EnregistrerLaCommande)
{
    const QString trente = QStringLiteral("Aé").repeated(15);
    struct Cas {
        std::optional<QString> réponse;  // none: Cancel
        bool acceptée;
        int lignesAffichées;
    };
    const std::vector<Cas> cas = {
        {trente, true, 2},
        {QStringLiteral("Zoé"), true, 3},  // joins the unsaved lines to that buyer's order
        {trente + u'x', false, 2},
        {QString(), false, 2},
        {std::nullopt, false, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.réponse.value_or(QStringLiteral("<Annuler>")).toStdString());
        arrêter();
        exécuterSql(base(QStringLiteral("Panier.mdb")), QStringLiteral("DELETE FROM PanierGlobal"));
        semer({{"Arc", 1, "1", "2", "Albion", NC},
               {"Hache", 1, "7", "8", "Midgard", NC},
               {"Bouclier", 1, "20", "25", "Albion", NC},
               {"Casque", 1, "3", "4", "Albion", "Zoé"}});
        démarrerEn(QStringLiteral("Albion"));
        frm_Panier& p = panier();
        ouvrirPanier();
        const QStringList avant = basePanier();
        if (c.réponse)
            dialogues->répondre(*c.réponse);
        else
            dialogues->annuler();
        cliquer(p.cmd_Enregistrer);

        ASSERT_EQ(dialogues->questions.size(), 1u);
        EXPECT_EQ(dialogues->questions[0].question, QStringLiteral("Nom de l'acheteur ?\n30 caractères max."));
        EXPECT_EQ(dialogues->questions[0].titre, QStringLiteral("Panier"));
        EXPECT_EQ(dialogues->questions[0].défaut, QString());
        if (!c.acceptée) {
            EXPECT_EQ(dialogues->messages, QStringList{"Le nom saisi ne répond pas aux critères"});
            EXPECT_EQ(basePanier(), avant);
            EXPECT_EQ(p.cbo_Commandes->Text(), NC);
            EXPECT_EQ(affiché().size(), c.lignesAffichées);
            EXPECT_TRUE(p.cmd_Enregistrer->Visible());
            continue;
        }
        const QString nom = *c.réponse;
        EXPECT_TRUE(dialogues->messages.isEmpty());
        // Every unsaved line, the other realm's too, now belongs to the name.
        EXPECT_EQ(basePanier(), (QStringList{"Arc|Albion|" + nom, "Hache|Midgard|" + nom, "Bouclier|Albion|" + nom,
                                             "Casque|Albion|Zoé"}));
        EXPECT_TRUE(entrées(p.cbo_Commandes).contains(nom));
        EXPECT_TRUE(entrées(p.cbo_Commandes).contains(NC));
        EXPECT_EQ(p.cbo_Commandes->Text(), nom);
        EXPECT_EQ(affiché().size(), c.lignesAffichées);
        EXPECT_FALSE(p.cmd_Enregistrer->Visible());
        EXPECT_EQ(totaux(), (QStringList{"0", "0"}));
    }
}

// The buyer's name is taken composed and without its outer blanks, counted in characters as a
// person counts them, and refused with a control character in it.
TEST_F(TestPanier, NomsDAcheteur)
{
    const QString é = QStringLiteral("é");
    const QString éDécomposé = QStringLiteral("e\u0301");
    struct Cas {
        const char* quoi;
        QString réponse;
        std::optional<QString> enregistré;  // none: refused
    };
    const std::vector<Cas> cas = {
        {"30 é composés", é.repeated(30), é.repeated(30)},
        {"30 é décomposés", éDécomposé.repeated(30), é.repeated(30)},
        {"31 é décomposés", éDécomposé.repeated(31), std::nullopt},
        {"30 lettres à accent sans forme composée", QStringLiteral("x\u0301").repeated(30), QStringLiteral("x\u0301").repeated(30)},
        {"30 drapeaux", QStringLiteral("🇫🇷").repeated(30), QStringLiteral("🇫🇷").repeated(30)},
        {"blancs autour", QStringLiteral("  Zoé\u00A0 "), QStringLiteral("Zoé")},
        {"30 lettres et des blancs autour", QStringLiteral(" ") + QStringLiteral("A").repeated(30) + QStringLiteral("  "),
         QStringLiteral("A").repeated(30)},
        {"blancs seuls", QStringLiteral("   "), std::nullopt},
        {"saut de ligne", QStringLiteral("Zoé\nMarc"), std::nullopt},
        {"NUL", QStringLiteral("Zoé") + QChar(0) + QStringLiteral("Marc"), std::nullopt},
        {"inversion du sens", QStringLiteral("\u202Eécram"), std::nullopt},
        {"marque de sens", QStringLiteral("Zoé\u200E"), std::nullopt},
        {"moitié de caractère", QStringLiteral("Zoé") + QChar(0xD83D), std::nullopt},
    };
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        exécuterSql(base(QStringLiteral("Panier.mdb")), QStringLiteral("DELETE FROM PanierGlobal"));
        semer({{"Arc", 1, "1", "2", "Albion", NC}});
        ouvrirPanier();
        if (p.cbo_Commandes->Text() != NC)
            choisir(p.cbo_Commandes, NC);
        ASSERT_TRUE(p.cmd_Enregistrer->Visible());
        dialogues->messages.clear();
        dialogues->répondre(c.réponse);
        cliquer(p.cmd_Enregistrer);
        if (!c.enregistré) {
            EXPECT_EQ(dialogues->messages, QStringList{"Le nom saisi ne répond pas aux critères"});
            EXPECT_EQ(basePanier(), QStringList{"Arc|Albion|" + NC});
            EXPECT_EQ(p.cbo_Commandes->Text(), NC);
        } else {
            EXPECT_TRUE(dialogues->messages.isEmpty());
            EXPECT_EQ(basePanier(), QStringList{"Arc|Albion|" + *c.enregistré});
            EXPECT_EQ(p.cbo_Commandes->Text(), *c.enregistré);
            EXPECT_EQ(affiché(), QStringList{"Arc|1|1|2"});
        }
        cliquer(p.cmd_Retour);
    }
}

TEST_F(TestPanier, SupprimerUneCommandeDeDeuxRoyaumes)
{
    semer({{"Arc", 1, "1", "2", "Albion", NC},
           {"Hache", 1, "7", "8", "Midgard", NC},
           {"Bouclier", 1, "20", "25", "Albion", NC},
           {"Casque", 1, "3", "4", "Albion", "Zoé"},
           {"Cape", 1, "2", "3", "Hibernia", "Zoé"},
           {"Gants", 1, "5", "6", "Albion", "Arthur"}});
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    ouvrirPanier();
    cliquer(p.cmd_SupprimerCommande);
    EXPECT_EQ(basePanier(), (QStringList{"Casque|Albion|Zoé", "Cape|Hibernia|Zoé", "Gants|Albion|Arthur"}));
    EXPECT_EQ(entrées(p.cbo_Commandes), (QStringList{"Arthur", NC, "Zoé"}));
    EXPECT_EQ(p.cbo_Commandes->Text(), NC);
    EXPECT_TRUE(affiché().isEmpty());
    EXPECT_EQ(totaux(), (QStringList{"0", "0"}));

    // A name typed into the chooser changes nothing on the screen; the order delete takes it.
    choisir(p.cbo_Commandes, QStringLiteral("Arthur"));
    taper(p.cbo_Commandes->lineEdit(), QStringLiteral("Zoé"));
    EXPECT_EQ(affiché(), QStringList{"Gants|1|5|6"});
    cliquer(p.cmd_SupprimerCommande);
    EXPECT_EQ(basePanier(), QStringList{"Gants|Albion|Arthur"});
    EXPECT_EQ(entrées(p.cbo_Commandes), (QStringList{"Arthur", NC}));
    EXPECT_TRUE(dialogues->messages.isEmpty());
}

TEST_F(TestPanier, ListesAuPasEtSuppressionDUneLigne)
{
    semer({{"Arc", 1, "1", "2", "Albion", NC},
           {"Bouclier", 2, "20", "25", "Albion", NC},
           {"Casque", 3, "3", "4", "Albion", NC},
           {"Hache", 1, "7", "8", "Midgard", "Zoé"}});
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    ouvrirPanier();
    for (ListBox* l : {p.lst_Objet, p.lst_Nb, p.lst_PrixCoûtant, p.lst_PrixVente})
        for (int ligne : {2, 0, 1}) {
            choisir(l, ligne);
            for (ListBox* autre : {p.lst_Objet, p.lst_Nb, p.lst_PrixCoûtant, p.lst_PrixVente, p.lst_Num})
                EXPECT_EQ(autre->ListIndex(), ligne) << l->Name().toStdString() << " → " << autre->Name().toStdString();
        }

    // Row 1 is chosen: "Bouclier" goes, and only it.
    cliquer(p.cmd_SupprimerObjet);
    EXPECT_EQ(basePanier(), (QStringList{"Arc|Albion|" + NC, "Casque|Albion|" + NC, "Hache|Midgard|Zoé"}));
    EXPECT_EQ(affiché(), (QStringList{"Arc|1|1|2", "Casque|3|3|4"}));
    EXPECT_EQ(totaux(), (QStringList{"11", "14"}));
    EXPECT_EQ(p.lst_Objet->ListIndex(), -1);

    // The last unsaved line gone, the save stays offered and then moves nothing.
    for (int i = 0; i < 2; ++i) {
        choisir(p.lst_PrixVente, 0);
        cliquer(p.cmd_SupprimerObjet);
    }
    EXPECT_EQ(basePanier(), QStringList{"Hache|Midgard|Zoé"});
    EXPECT_TRUE(p.cmd_Enregistrer->Visible());
    dialogues->répondre(QStringLiteral("Bob"));
    cliquer(p.cmd_Enregistrer);
    EXPECT_EQ(basePanier(), QStringList{"Hache|Midgard|Zoé"});
    EXPECT_EQ(entrées(p.cbo_Commandes), (QStringList{NC, "Zoé"}));
    EXPECT_EQ(p.cbo_Commandes->Text(), QStringLiteral("Bob"));
    EXPECT_TRUE(affiché().isEmpty());
    EXPECT_FALSE(p.cmd_Enregistrer->Visible());
    EXPECT_TRUE(dialogues->messages.isEmpty());
}

// The Tab key makes a row of a list current without selecting it: no list shows a row selected
// and the line delete deletes nothing. A row chosen with the keyboard shows selected in the four
// lists and is the one deleted.
TEST_F(TestPanier, TabDansLesListesPuisSupprimer)
{
    semer({{"Arc", 1, "1", "2", "Albion", NC}, {"Bouclier", 2, "20", "25", "Albion", NC}, {"Casque", 3, "3", "4", "Albion", NC}});
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    ouvrirPanier();
    QApplication::setActiveWindow(&p);
    const QStringList avant = basePanier();
    const auto lignesChoisies = [&] {
        QStringList vues;
        for (ListBox* l : {p.lst_Objet, p.lst_Nb, p.lst_PrixCoûtant, p.lst_PrixVente, p.lst_Num}) {
            const QModelIndexList choisies = l->selectionModel()->selectedIndexes();
            vues << QStringLiteral("%1:%2").arg(l->ListIndex()).arg(choisies.isEmpty() ? -1 : choisies.first().row());
        }
        return vues;
    };
    p.cbo_Commandes->saisie()->setFocus(Qt::OtherFocusReason);
    for (ListBox* l : {p.lst_Objet, p.lst_Nb, p.lst_PrixCoûtant, p.lst_PrixVente}) {
        SCOPED_TRACE(l->Name().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), l);
        EXPECT_EQ(lignesChoisies(), QStringList(5, QStringLiteral("-1:-1")));
        cliquer(p.cmd_SupprimerObjet);
        EXPECT_EQ(basePanier(), avant);
        EXPECT_EQ(affiché().size(), 3);
        l->setFocus(Qt::OtherFocusReason);  // back from the button the click focused, to Tab on
    }

    QTest::keyClick(p.lst_PrixVente, Qt::Key_Down);
    EXPECT_EQ(lignesChoisies(), QStringList(5, QStringLiteral("1:1")));
    cliquer(p.cmd_SupprimerObjet);
    EXPECT_EQ(basePanier(), (QStringList{"Arc|Albion|" + NC, "Casque|Albion|" + NC}));
    EXPECT_TRUE(dialogues->messages.isEmpty());
}

namespace {
// Counts the wheel events that reach a screen.
struct CompteurRoulette : QObject {
    int vus = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel)
            ++vus;
        return false;
    }
};
}  // namespace

// The mouse wheel over the order chooser switches nothing while the chooser does not have the
// keyboard focus: the wheel goes on to the screen and the chooser does not take the focus. With
// the focus the wheel steps through the orders, each step a choice.
TEST_F(TestPanier, RouletteSurLaListeDesCommandes)
{
    semer({{"Arc", 1, "1", "2", "Albion", NC}, {"Casque", 1, "3", "4", "Albion", "Zoé"}, {"Gants", 1, "5", "6", "Albion", "Arthur"}});
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    ouvrirPanier();
    QApplication::setActiveWindow(&p);
    choisir(p.cbo_Commandes, NC);
    CompteurRoulette écran;
    p.installEventFilter(&écran);
    // A notch of the wheel, as the window system delivers it, to what is under the pointer.
    const auto roulette = [&](int cran) {
        const QPoint centre = p.cbo_Commandes->mapTo(&p, p.cbo_Commandes->rect().center());
        QWidget* dessous = p.childAt(centre);
        ASSERT_TRUE(dessous && (dessous == p.cbo_Commandes || p.cbo_Commandes->isAncestorOf(dessous)));
        const QPointF local = dessous->mapFrom(&p, centre);
        QWheelEvent e(local, dessous->mapToGlobal(local), QPoint(), QPoint(0, -120 * cran), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);  // delivered as from the window system: not sendEvent
        qApp->notify(dessous, &e);
    };

    p.lst_Objet->setFocus(Qt::OtherFocusReason);
    roulette(1);
    EXPECT_EQ(p.cbo_Commandes->Text(), NC);
    EXPECT_EQ(affiché(), QStringList{"Arc|1|1|2"});
    EXPECT_TRUE(p.cmd_Enregistrer->Visible());
    EXPECT_EQ(QApplication::focusWidget(), p.lst_Objet);
    EXPECT_EQ(écran.vus, 1);
    cliquer(p.cmd_Retour);
    ASSERT_TRUE(ajouter({"Dague", "1", "2", "3"}));
    EXPECT_EQ(basePanier().last(), "Dague|Albion|" + NC);

    ouvrirPanier();
    QApplication::setActiveWindow(&p);
    écran.vus = 0;
    p.cbo_Commandes->setFocus(Qt::TabFocusReason);
    roulette(1);
    EXPECT_EQ(p.cbo_Commandes->Text(), QStringLiteral("Zoé"));
    EXPECT_EQ(affiché(), QStringList{"Casque|1|3|4"});
    EXPECT_FALSE(p.cmd_Enregistrer->Visible());
    roulette(-1);
    roulette(-1);
    EXPECT_EQ(p.cbo_Commandes->Text(), QStringLiteral("Arthur"));
    EXPECT_EQ(affiché(), QStringList{"Gants|1|5|6"});
    EXPECT_EQ(écran.vus, 0);
    EXPECT_TRUE(dialogues->messages.isEmpty());
}

// The road of one request: a name typed on the basket screen is the buyer of what a calculator
// adds next; the screen shows it when it is active again.
TEST_F(TestPanier, NomTapeAcheteurDeLaLigneSuivante)
{
    semer({{"Arc", 1, "1", "2", "Albion", NC}});
    démarrerEn(QStringLiteral("Albion"));
    cliquer(prog->Accueil().cmd_ArtisanatsManuels);
    frm_ArtisanatsManuels& calculateur = prog->ArtisanatsManuels();
    ASSERT_TRUE(calculateur.estActive());
    frm_Panier& p = panier();
    ouvrirPanier();
    taper(p.cbo_Commandes->lineEdit(), QStringLiteral("Gérard"));
    EXPECT_EQ(affiché(), QStringList{"Arc|1|1|2"});

    cliquer(p.cmd_Retour);
    EXPECT_FALSE(p.Visible());
    EXPECT_TRUE(calculateur.estActive());
    ASSERT_TRUE(ajouter({"Dague", "4", "76,29", "91,548"}));
    EXPECT_EQ(basePanier(), (QStringList{"Arc|Albion|" + NC, "Dague|Albion|Gérard"}));
    EXPECT_FALSE(variables().BaseGlobale);

    ouvrirPanier();
    EXPECT_EQ(p.cbo_Commandes->Text(), QStringLiteral("Gérard"));
    EXPECT_EQ(affiché(), QStringList{"Dague|4|76,29|91,548"});
    EXPECT_FALSE(p.cmd_Enregistrer->Visible());
    EXPECT_EQ(totaux(), (QStringList{"77,29", "93,548"}));
}

// Sums are exact to four decimals over every realm: 76,29 three times is 228,87.
TEST_F(TestPanier, TotauxExactsDeTousLesRoyaumes)
{
    semer({{"Arc", 1, "0,0001", "0,0003", "Hibernia", "Zoé"}, {"Hache", 1, "1234,5678", "1481,4814", "Midgard", NC}});
    démarrerEn(QStringLiteral("Albion"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ajouter({"Dague", "1", "76,29", "91,54800000000001"}));
    EXPECT_EQ(lire(base(QStringLiteral("Panier.mdb")), QStringLiteral("SELECT PrixCoûtant FROM PanierGlobal WHERE Nom = 'Dague'")),
              QStringLiteral("76,29"));
    ouvrirPanier();
    EXPECT_EQ(affiché(), (QStringList(3, QStringLiteral("Dague|1|76,29|91,548"))));
    EXPECT_EQ(totaux(), (QStringList{"1463,4379", "1756,1257"}));
}

// The largest count goes in as it is.
TEST_F(TestPanier, LigneAuxChiffresInvalidesRefusee)
{
    démarrerEn(QStringLiteral("Albion"));
    EXPECT_TRUE(ajouter({"Arc", "32767", "0", "1500"}));
    EXPECT_EQ(lignesSql(base(QStringLiteral("Panier.mdb")), QStringLiteral("SELECT Nb, PrixVente FROM PanierGlobal")),
              QStringList{"32767|1500"});
}

// A database failure in the middle of an action leaves the basket and the screen as they were.
TEST_F(TestPanier, PanneEnCoursDeRouteSansPerte)
{
    struct Cas {
        const char* action;
        QString déclencheur;  // makes the database refuse the change on the line "Hache"
        QString message;
    };
    const std::vector<Cas> cas = {
        {"enregistrer", "BEFORE UPDATE ON PanierGlobal WHEN OLD.Nom = 'Hache'", "n'a pas pu être enregistrée"},
        {"supprimer commande", "BEFORE DELETE ON PanierGlobal WHEN OLD.Nom = 'Hache'", "n'a pas pu être supprimée"},
        {"supprimer ligne", "BEFORE DELETE ON PanierGlobal", "n'a pas pu être supprimée"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action);
        arrêter();
        const QString fichier = base(QStringLiteral("Panier.mdb"));
        exécuterSql(fichier, QStringLiteral("DROP TRIGGER IF EXISTS panne"));
        exécuterSql(fichier, QStringLiteral("DELETE FROM PanierGlobal"));
        // "Hache" is changed after the two Albion lines.
        semer({{"Arc", 1, "1", "2", "Albion", NC},
               {"Bouclier", 1, "20", "25", "Albion", NC},
               {"Hache", 1, "7", "8", "Midgard", NC},
               {"Casque", 1, "3", "4", "Albion", "Zoé"}});
        exécuterSql(fichier, QStringLiteral("CREATE TRIGGER panne %1 BEGIN SELECT RAISE(ABORT, 'disque plein'); END")
                                 .arg(c.déclencheur));
        démarrerEn(QStringLiteral("Albion"));
        frm_Panier& p = panier();
        ouvrirPanier();
        const QStringList avant = basePanier();
        const QStringList écran = affiché();
        const QStringList commandes = entrées(p.cbo_Commandes);

        if (c.action == std::string("enregistrer")) {
            dialogues->répondre(QStringLiteral("Bob"));
            cliquer(p.cmd_Enregistrer);
        } else if (c.action == std::string("supprimer commande")) {
            cliquer(p.cmd_SupprimerCommande);
        } else {
            choisir(p.lst_Objet, 1);
            cliquer(p.cmd_SupprimerObjet);
        }
        ASSERT_EQ(dialogues->messages.size(), 1);
        EXPECT_TRUE(dialogues->messages[0].contains(c.message)) << dialogues->messages[0].toStdString();
        EXPECT_EQ(basePanier(), avant);
        EXPECT_EQ(affiché(), écran);
        EXPECT_EQ(entrées(p.cbo_Commandes), commandes);
        EXPECT_EQ(p.cbo_Commandes->Text(), NC);
        EXPECT_TRUE(p.cmd_Enregistrer->Visible());
        // The basket file is left closed: another writer gets it at once.
        exécuterSql(fichier, QStringLiteral("DROP TRIGGER panne"));
        exécuterSql(fichier, QStringLiteral("UPDATE PanierGlobal SET Nb = 2 WHERE Nom = 'Arc'"));
    }
}

// Amounts stop just below 10^11: the edge goes in and reads back exactly, beyond it a line is
// refused; a total beyond it, or a stored price that is no amount, is told and never wrapped.
TEST_F(TestPanier, MontantsAuBordDeLaPlage)
{
    const QString max = QStringLiteral("99999999999,9999");
    const QString refus = QStringLiteral("est hors des montants acceptés (de -99999999999,9999 à 99999999999,9999) : "
                                         "la ligne n'est pas ajoutée au panier.");
    démarrerEn(QStringLiteral("Albion"));
    using nombres::Montant;
    for (const Montant m : {Montant::depuisDixMillièmes(nombres::LimiteMontantDixMillièmes),
                            Montant::depuisDixMillièmes(-nombres::LimiteMontantDixMillièmes),
                            Montant::depuisDixMillièmes(INT64_MAX)}) {
        const QString hors = m.texte();
        SCOPED_TRACE(hors.toStdString());
        for (const LignePanier& l : {LignePanier{"Arc", 1, m, Montant::depuisEntier(1)},
                                     LignePanier{"Arc", 1, Montant::depuisEntier(1), m}}) {
            dialogues->messages.clear();
            EXPECT_FALSE(ajouter(l));
            ASSERT_EQ(dialogues->messages.size(), 1);
            EXPECT_TRUE(dialogues->messages[0].endsWith(QStringLiteral("« ") + hors + QStringLiteral(" » ") + refus)) << dialogues->messages[0].toStdString();
        }
    }
    EXPECT_TRUE(basePanier().isEmpty());
    dialogues->messages.clear();

    ASSERT_TRUE(ajouter({"Arc", "1", max, "1"}));
    ASSERT_TRUE(ajouter({"Bouclier", "1", u'-' + max, "2"}));
    ouvrirPanier();
    EXPECT_EQ(affiché(), (QStringList{"Arc|1|" + max + "|1", "Bouclier|1|-" + max + "|2"}));
    EXPECT_EQ(totaux(), (QStringList{"0", "3"}));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'|').toStdString();

    // One more line and the sale total would pass the edge.
    panier().Hide();
    ASSERT_TRUE(ajouter({"Casque", "1", "1", max}));
    ouvrirPanier();
    EXPECT_EQ(totaux(), (QStringList{"1", ""}));
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_EQ(dialogues->messages[0], QStringLiteral("La somme des prix de vente du panier sort des montants acceptés "
                                                     "(de -99999999999,9999 à 99999999999,9999) : le total ne peut pas "
                                                     "être affiché."));
    EXPECT_EQ(affiché().size(), 3);
}

// A basket written before amounts had a range may hold a price beyond it: the basket still
// opens, shows its lines, and says which line keeps the total from being computed.
TEST_F(TestPanier, UnPrixIllisibleNEmpêchePasDOuvrirLePanier)
{
    exécuterSql(base(QStringLiteral("Panier.mdb")),
                QStringLiteral("INSERT INTO PanierGlobal (Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur) "
                               "VALUES ('Vieux', 1, 900000000000000, 5, 'Albion', ?), ('Vieux', 1, 900000000000000, 5, 'Albion', ?)"),
                {NC, NC});
    démarrerEn(QStringLiteral("Albion"));
    ouvrirPanier();
    EXPECT_EQ(affiché(), (QStringList(2, QStringLiteral("Vieux|1|900000000000000|5"))));
    EXPECT_EQ(totaux(), (QStringList{"", "10"}));
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_EQ(dialogues->messages[0], QStringLiteral("Le prix coûtant de la ligne « Vieux » du panier n'est pas un montant "
                                                     "lisible (« 900000000000000 ») : le total ne peut pas être calculé."));
    // The line can be deleted, and the total comes back.
    choisir(panier().lst_Objet, 0);
    cliquer(panier().cmd_SupprimerObjet);
    choisir(panier().lst_Objet, 0);
    cliquer(panier().cmd_SupprimerObjet);
    EXPECT_EQ(totaux(), (QStringList{"0", "0"}));
    EXPECT_TRUE(basePanier().isEmpty());
}

// A basket held by another program during a save: the person is told it is in use, and the
// file, the lines and the screen stay as they were.
TEST_F(TestPanier, UnPanierTenuParUnAutreProgrammeEstDitOccupé)
{
    semer({{"Arc", 1, "1", "2", "Albion", NC}, {"Hache", 1, "7", "8", "Midgard", NC}});
    démarrerEn(QStringLiteral("Albion"));
    frm_Panier& p = panier();
    ouvrirPanier();
    const QString fichier = base(QStringLiteral("Panier.mdb"));
    const QStringList avant = basePanier();
    const QStringList écran = affiché();
    for (const Verrou::Genre genre : {Verrou::Réservé, Verrou::Exclusif}) {
        SCOPED_TRACE(int(genre));
        dialogues->messages.clear();
        {
            Verrou verrou(fichier, genre);
            const QByteArray octets = contenu(fichier);
            dialogues->répondre(QStringLiteral("Bob"));
            cliquer(p.cmd_Enregistrer);
            EXPECT_EQ(contenu(fichier), octets);
        }
        ASSERT_EQ(dialogues->messages.size(), 1);
        EXPECT_EQ(dialogues->messages[0],
                  QStringLiteral("La commande n'a pas pu être enregistrée sous le nom « Bob » : le panier n'a pas été "
                                 "modifié.\nLa base de données %1 est utilisée par un autre programme : réessayez quand "
                                 "il l'aura libérée.")
                      .arg(fichier));
        EXPECT_EQ(basePanier(), avant);
        EXPECT_EQ(affiché(), écran);
        EXPECT_EQ(p.cbo_Commandes->Text(), NC);
        EXPECT_TRUE(p.cmd_Enregistrer->Visible());
        Verrou autre(fichier);  // nothing of the program holds the file
    }
    // A calculator's line meets the same lock.
    {
        Verrou verrou(fichier, Verrou::Réservé);
        dialogues->messages.clear();
        EXPECT_FALSE(ajouter({"Dague", "1", "2", "3"}));
    }
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].startsWith(QStringLiteral("La ligne « Dague » n'a pas pu être ajoutée au panier.\n"
                                                                 "La base de données %1 est utilisée par un autre programme")
                                                      .arg(fichier)))
        << dialogues->messages[0].toStdString();
    EXPECT_EQ(basePanier(), avant);
    EXPECT_FALSE(variables().BaseGlobale);
}

// Money comes back from the basket file as doubles: reading them as amounts gives the decimal
// that was written, and any other double the amount its shortest text rounds to.
TEST(PanierMontants, RelusExactsAQuatreDecimales)
{
    for (const auto& [n, texte] : std::vector<std::pair<int64_t, QString>>{
             {0, "0"}, {762900, "76,29"}, {-5000, "-0,5"}, {12, "0,0012"}, {100, "0,01"}, {INT64_MIN + 1, "-922337203685477,5807"}})
        EXPECT_EQ(nombres::Montant::depuisDixMillièmes(n).texte(), texte);
    std::mt19937_64 aléa(20261218);
    std::uniform_int_distribution<int64_t> dixMillièmes(-9'999'999'999'999, 9'999'999'999'999);
    std::uniform_real_distribution<double> réels(-1.0e9, 1.0e9);
    for (int i = 0; i < 200000; ++i) {
        const int64_t n = dixMillièmes(aléa);
        const auto m = nombres::Montant::depuisRéel(double(n) / 10000.0);
        ASSERT_TRUE(m);
        ASSERT_EQ(m->dixMillièmes(), n);
        // Its plain text reads back as itself, with no trailing zero.
        const QString t = m->texte();
        ASSERT_EQ(nombres::Montant::depuisTexte(t)->dixMillièmes(), n) << t.toStdString();
        ASSERT_FALSE(t.contains(u',') && t.endsWith(u'0')) << t.toStdString();

        const double v = i % 2 ? réels(aléa) : std::nextafter(double(n) / 10000.0, 0.0);
        char tampon[64];
        const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v).ptr;
        const QString texte = QString::fromLatin1(tampon, int(fin - tampon)).replace(u'.', u',');
        ASSERT_EQ(nombres::Montant::depuisRéel(v)->dixMillièmes(), nombres::Montant::depuisTexte(texte)->dixMillièmes())
            << texte.toStdString();
    }
}
