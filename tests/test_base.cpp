// The database layer: opening, reading, writing with the column's type, linked tables.
#include "outils.h"

#include <sqlite3.h>

// Exercises the database layer on a small SQLite file that SetUp rebuilds with the raw sqlite3
// API, so the layer under test has no part in preparing its own data. Tests open the file by path,
// read or edit it through recordsets, and often check the outcome with lire, which gets the path
// rather than the open connection. The expected figures rest on the two starting rows, Épée with
// Nb 2 and Arc with Nb 1. Later tests add a second linked file, locks held on the file, and
// transactions.
class Base : public ::testing::Test {
protected:
    void SetUp() override
    {
        chemin = dir.filePath("essai.mdb");
        sqlite3* s = nullptr;
        sqlite3_open(chemin.toUtf8().constData(), &s);
        // The inserts omit Num, so the rows get 1 and 2 and the next one added gets 3. The view's
        // column is literally called "Lignes.Nom": the dot is part of one quoted name, not a table
        // qualifier.
        sqlite3_exec(s,
                     "CREATE TABLE Lignes (Num INTEGER PRIMARY KEY AUTOINCREMENT, Nom TEXT, Nb SMALLINT, Prix CURRENCY,"
                     " Taux DOUBLE);"
                     "INSERT INTO Lignes (Nom, Nb, Prix, Taux) VALUES ('Épée', 2, 76.29, 0.5), ('Arc', 1, 0.005, NULL);"
                     "CREATE VIEW R_Lignes AS SELECT Num, Nom AS \"Lignes.Nom\", Prix FROM Lignes;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(s);
    }
    // Googletest builds a new fixture object for each test, so the directory and its file start
    // afresh and no edit leaks into another test.
    QTemporaryDir dir;
    QString chemin;
};

TEST_F(Base, LitLesChampsAvecLeurType)
{
    auto b = db::Database::OpenDatabase(chemin);
    auto rs = b->OpenRecordset("SELECT * FROM R_Lignes WHERE \"Lignes.Nom\" = ?", {QStringLiteral("Épée")}, db::Snapshot);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("Lignes.Nom").texte(), "Épée");
    EXPECT_EQ(rs->Fields("Prix").texte(), "76,29");
    // Amounts are counted in ten-thousandths: 76.29 × 10000 = 762900.
    EXPECT_EQ(rs->Fields("Prix").montant().dixMillièmes(), 762900);
    EXPECT_THROW(rs->Fields("Absent"), db::Erreur);
    // The filter matched one row, so this step goes past the end; reading a field there must throw
    // instead of repeating the last row.
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_THROW(rs->Fields("Prix"), db::Erreur);
    // Rows of a stored query cannot be edited; those of a table can.
    auto vue = b->OpenRecordset("SELECT * FROM R_Lignes");
    EXPECT_THROW(vue->Edit(), db::Erreur);
    auto arc = b->OpenRecordset("SELECT * FROM Lignes WHERE Nom = ?", {QStringLiteral("Arc")});
    // Arc was inserted with a NULL Taux, which must stay distinct from zero or an empty text.
    EXPECT_TRUE(arc->Fields("Taux").estNull());
    EXPECT_EQ(arc->Fields("Prix").texte(), "0,005");
}

TEST_F(Base, ÉcritLesTextesSelonLeTypeDeLaColonne)
{
    auto b = db::Database::OpenDatabase(chemin);
    auto rs = b->OpenRecordset("SELECT * FROM Lignes");
    rs->AddNew();
    rs->setField("Nom", "Bouclier");
    // Texts use the decimal comma and are converted to the column's type: "2,5" in a SMALLINT
    // becomes 2, and "12,34567" in the CURRENCY column is rounded to four decimals, 12,3457.
    rs->setField("Nb", "2,5");
    rs->setField("Prix", "12,34567");
    rs->setField("Taux", "1,25");
    rs->Update();
    auto lu = b->OpenRecordset("SELECT * FROM Lignes WHERE Nom = 'Bouclier'", {}, db::Snapshot);
    EXPECT_EQ(lu->Fields("Nb").texte(), "2");
    EXPECT_EQ(lu->Fields("Prix").texte(), "12,3457");
    EXPECT_EQ(lu->Fields("Taux").texte(), "1,25");
    EXPECT_EQ(lu->Fields("Num").texte(), "3");

    // A value the column cannot take is refused and nothing is written.
    for (const auto& [champ, texte] : {std::pair{"Nb", "beaucoup"}, {"Nb", "40000"}, {"Prix", ""}, {"Prix", "1.5"}}) {
        // A new recordset for each bad value keeps a refused edit from carrying over into the next
        // case.
        auto r = b->OpenRecordset("SELECT * FROM Lignes WHERE Nom = 'Arc'");
        r->Edit();
        // This valid change is set before the bad one, so the count of 0 after the loop shows that
        // one refused field holds back the whole row. The refused texts are a word, 40000 (above
        // 32767, the 16-bit limit), an empty price, and a decimal point where a comma is expected.
        r->setField("Nom", "Changé");
        r->setField(champ, texte);
        EXPECT_THROW(r->Update(), db::Erreur) << champ << " " << texte;
    }
    EXPECT_EQ(lire(chemin, "SELECT count(*) FROM Lignes WHERE Nom = 'Changé'"), "0");

    auto r = b->OpenRecordset("SELECT Nom, Prix FROM Lignes ORDER BY Num");
    // Ordered by Num, Épée comes first, so one step lands on Arc.
    r->MoveNext();
    r->Edit();
    r->setField("Prix", "0,0050");
    r->Update();
    EXPECT_EQ(r->Fields("Prix").texte(), "0,005");
    EXPECT_EQ(lire(chemin, "SELECT Prix FROM Lignes WHERE Nom = 'Arc'"), "0,005");
}

TEST_F(Base, FichierAbsentOuIllisible)
{
    EXPECT_THROW(db::Database::OpenDatabase(dir.filePath("absent.mdb")), db::Erreur);
    QFile f(dir.filePath("texte.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ceci n'est pas une base de données, loin de là, vraiment pas du tout");
    f.close();
    EXPECT_THROW(db::Database::OpenDatabase(dir.filePath("texte.mdb")), db::Erreur);
    // sqlite3_open creates an absent file by default; a failed opening here must leave no empty
    // database behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("absent.mdb")));
    // A quote inside a name is doubled and the whole is wrapped in quotes: a"b becomes "a""b".
    EXPECT_EQ(db::identifiant("a\"b"), "\"a\"\"b\"");
}

TEST_F(Base, TableLiéeEtRequêteQuiLaLit)
{
    {
        sqlite3* s = nullptr;
        sqlite3_open(dir.filePath("source.mdb").toUtf8().constData(), &s);
        sqlite3_exec(s, "CREATE TABLE ListeObjets (Num INTEGER, Nom TEXT); INSERT INTO ListeObjets VALUES (7, 'Teinture');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(s);
    }
    exécuterSql(chemin, "CREATE TABLE _Liaisons (NomTable TEXT PRIMARY KEY, Connect TEXT, TableSource TEXT)");
    exécuterSql(chemin, "CREATE TABLE \"_RequêtesLiées\" (Ordre INTEGER PRIMARY KEY, Nom TEXT, Texte TEXT)");
    exécuterSql(chemin, "INSERT INTO _Liaisons VALUES ('Alchimie_ListeObjets', ';DATABASE=/nulle/part/source.mdb', 'ListeObjets')");
    exécuterSql(chemin, "INSERT INTO \"_RequêtesLiées\" VALUES (1, 'R_Teintes', "
                        "'SELECT l.Nom AS \"Lignes.Nom\", a.Nom AS \"Alchimie_ListeObjets.Nom\" FROM Lignes l, Alchimie_ListeObjets a')");

    auto b = db::Database::OpenDatabase(chemin);
    EXPECT_THROW(b->OpenRecordset("SELECT * FROM Alchimie_ListeObjets"), db::Erreur);
    auto t = b->TableDefs("Alchimie_ListeObjets");
    EXPECT_EQ(t.Connect(), ";DATABASE=/nulle/part/source.mdb");
    EXPECT_THROW(t.RefreshLink(), db::Erreur);
    t.setConnect(";DATABASE=" + dir.filePath("source.mdb"));
    t.RefreshLink();
    auto rs = b->OpenRecordset("SELECT * FROM R_Teintes ORDER BY \"Lignes.Nom\"", {}, db::Snapshot);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields("Alchimie_ListeObjets.Nom").texte(), "Teinture");
    EXPECT_EQ(rs->Fields("Lignes.Nom").texte(), "Arc");
    b->Close();
    // The new connection is kept in the file and used by the next opening.
    auto encore = db::Database::OpenDatabase(chemin);
    EXPECT_EQ(encore->OpenRecordset("SELECT Num FROM Alchimie_ListeObjets")->Fields("Num").texte(), "7");
    EXPECT_THROW(encore->TableDefs("Inconnue"), db::Erreur);
    encore->Close();
    // Several readings under one lock read the linked tables too, and leave no transaction behind.
    auto lue = db::Database::OpenDatabase(chemin);
    {
        const db::Lecture lecture(*lue);
        EXPECT_TRUE(lue->enTransaction());
        EXPECT_EQ(lue->OpenRecordset("SELECT Num FROM Alchimie_ListeObjets")->Fields("Num").texte(), "7");
        EXPECT_EQ(lue->OpenRecordset("SELECT count(*) AS n FROM Lignes")->Fields("n").texte(), "2");
    }
    EXPECT_FALSE(lue->enTransaction());
}

// A file held by another program is said to be in use, never unreadable; a damaged one keeps
// its own message. Both name the file.
TEST_F(Base, UnFichierOccupéEstDitOccupé)
{
    // Returns the error's text, or an empty string when the opening succeeds, which then fails the
    // comparison.
    const auto message = [](const QString& chemin) {
        try {
            db::Database::OpenDatabase(chemin);
        } catch (const db::Erreur& e) {
            return e.message();
        }
        return QString();
    };
    {
        Verrou verrou(chemin);
        EXPECT_EQ(message(chemin), "La base de données " + chemin
                                       + " est utilisée par un autre programme : réessayez quand il l'aura libérée.");
    }
    {
        // Readers get in; a writer is told the file is in use.
        Verrou verrou(chemin, Verrou::Réservé);
        auto b = db::Database::OpenDatabase(chemin);
        try {
            b->Execute("UPDATE Lignes SET Nb = 3");
            // Without this line, an update that went through despite the lock would let the test
            // pass unnoticed.
            ADD_FAILURE() << "written under a lock";
        } catch (const db::Erreur& e) {
            EXPECT_TRUE(e.message().contains(chemin + " est utilisée par un autre programme")) << e.message().toStdString();
        }
    }
    QFile f(dir.filePath("texte.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(message(dir.filePath("texte.mdb")),
              "Le fichier " + dir.filePath("texte.mdb") + " n'est pas une base de données lisible.");
}

// A transaction writes everything when told, and nothing when it goes out of scope otherwise,
// also when a failure leaves it half-way.
TEST_F(Base, LaTransactionÉcritToutOuRien)
{
    auto b = db::Database::OpenDatabase(chemin);
    {
        // Nothing calls valider, so leaving the block undoes the update: the sum is back to 2 + 1
        // = 3, not 10.
        db::Transaction t(*b);
        b->Execute("UPDATE Lignes SET Nb = 5");
        EXPECT_TRUE(b->enTransaction());
    }
    EXPECT_FALSE(b->enTransaction());
    EXPECT_EQ(lire(chemin, "SELECT sum(Nb) FROM Lignes"), "3");
    try {
        db::Transaction t(*b);
        b->Execute("UPDATE Lignes SET Nb = 7 WHERE Nom = 'Arc'");
        // The column does not exist, so this throws after the first update succeeded and before
        // valider. Unwinding destroys t, and the sum stays 3 instead of becoming 9.
        b->Execute("UPDATE Lignes SET Absente = 1");
        t.valider();
    } catch (const db::Erreur&) {
    }
    EXPECT_FALSE(b->enTransaction());
    EXPECT_EQ(lire(chemin, "SELECT sum(Nb) FROM Lignes"), "3");
    {
        db::Transaction t(*b);
        b->Execute("UPDATE Lignes SET Nb = 4 WHERE Nom = 'Arc'");
        t.valider();
    }
    // Épée keeps 2 and Arc now has 4, which makes 6.
    EXPECT_EQ(lire(chemin, "SELECT sum(Nb) FROM Lignes"), "6");
    // A transaction that cannot begin leaves nothing open.
    Verrou verrou(chemin, Verrou::Réservé);
    // When a constructor throws, the object's destructor never runs, so the failed start itself
    // must leave the connection outside a transaction.
    EXPECT_THROW(db::Transaction t(*b), db::Erreur);
    EXPECT_FALSE(b->enTransaction());
}

// What a failure says names what the person can find in the file: its name, the table and field,
// the row; a value is quoted short; no SQL nor the engine's own words.
TEST(BaseMessages, NommentLeFichierLaTableLeChampEtLaLigne)
{
    struct Cas {
        const char* panne;
        const char* fichier;
        const char* préparation;  // statements split by "|"
        std::function<void(db::Database&)> action;
        QString message;
    };
    const QString long32767(32767, u'7');
    const QString plage = nombres::plageDesMontants();
    const std::vector<Cas> cas = {
        {"champ absent d'une table jointe sous un nom court", "Artisanat_Alchimie.mdb",
         "CREATE TABLE copie AS SELECT * FROM \"Matériaux\"|DROP TABLE \"Matériaux\"|"
         "CREATE TABLE \"Matériaux\" AS SELECT Num, Nom, Albion, Hibernia, Midgard FROM copie",
         [](db::Database& b) { b.OpenRecordset("SELECT * FROM R_AlchimieObjet"); },
         "Le champ Prix de la table Matériaux est absent de la base Artisanat_Alchimie.mdb."},
        {"table absente d'une requête enregistrée", "Artisanat_Alchimie.mdb", "DROP TABLE \"Matériaux\"",
         [](db::Database& b) { b.OpenRecordset("SELECT * FROM R_AlchimieObjet"); },
         "La table Matériaux est absente de la base Artisanat_Alchimie.mdb."},
        {"prix illisible, lu par une requête enregistrée", "Artisanat_Alchimie.mdb",
         "UPDATE \"Matériaux\" SET Prix = 'abc' WHERE Num = (SELECT Mat2 FROM ListeObjets WHERE Nom = 'Charge de feu')",
         [](db::Database& b) {
             auto rs = b.OpenRecordset("SELECT * FROM R_AlchimieObjet WHERE \"ListeObjets.Nom\" = 'Charge de feu'");
             rs->Fields("Matériaux_1.Prix").montant();
         },
         "Dans la base Artisanat_Alchimie.mdb, le champ Prix de la table Matériaux, ligne « Écaille de salamandre », "
         "ne contient pas un prix ("
             + plage + ")."},
        {"valeur très longue refusée", "Panier.mdb", "",
         [&](db::Database& b) {
             auto rs = b.OpenRecordset("SELECT * FROM PanierGlobal WHERE 0");
             rs->AddNew();
             rs->setField("Nb", long32767);
             rs->Update();
         },
         "La valeur « " + QString(40, u'7') + "… » ne convient pas au champ Nb de la table PanierGlobal (base Panier.mdb)."},
        {"disque plein", "Panier.mdb", "",
         [](db::Database& b) {
             b.Execute("PRAGMA max_page_count = " + lire(b.chemin(), "PRAGMA page_count"));
             try {
                 b.Execute("INSERT INTO PanierGlobal (Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur) "
                           "VALUES (?, 1, 1, 1, 'Albion', 'Nouvelle commande')",
                           {QString(100000, u'x')});
             } catch (const db::Erreur& e) {
                 throw e.refus("la ligne n'est pas ajoutée au panier", "Jamais montré.");
             }
         },
         "Le disque est plein, le fichier Panier.mdb ne peut plus grandir : la ligne n'est pas ajoutée au panier."},
        {"lecture seule", "Panier.mdb", "",
         [](db::Database& b) {
             const QString chemin = b.chemin();
             LectureSeule protégé({chemin});
             db::Database::OpenDatabase(chemin)->Execute("DELETE FROM PanierGlobal");
         },
         "Le fichier Panier.mdb est en lecture seule."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panne);
        DossierProgramme dossier;
        const QString fichier = dossier.fichier(QString::fromUtf8(c.fichier));
        if (*c.préparation)
            for (const QString& sql : QString::fromUtf8(c.préparation).split(u'|'))
                exécuterSql(fichier, sql);
        auto b = db::Database::OpenDatabase(fichier);
        try {
            c.action(*b);
            ADD_FAILURE() << "no failure";
        } catch (const db::Erreur& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}
