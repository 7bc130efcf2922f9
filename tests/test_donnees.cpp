// The game databases as the calculators read them: every list a player can open leads to the
// rows its recipe loads read, in each realm, and the alchemy database agrees with the realm
// databases on the names and keys they share.
#include "outils.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include <functional>
#include <limits>
#include <map>
#include <set>

namespace {

using Ligne = std::map<QString, db::Valeur>;

// Rows are copied out of the snapshot, so the result stays usable once the recordset is gone. Row
// order is the query's own, and within a row the map sorts the fields by name, which loses the
// order of the SELECT list.
std::vector<Ligne> lignes(db::Database& base, const QString& sql, const QVariantList& paramètres = {})
{
    auto rs = base.OpenRecordset(sql, paramètres, db::Snapshot);
    std::vector<Ligne> résultat;
    // An empty result leaves here before the cursor is moved, so callers get an empty vector and
    // decide themselves whether that is a failure.
    if (rs->RecordCount() == 0)
        return résultat;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        Ligne l;
        // emplace keeps the first value when two columns share a name. Queries that join tables
        // therefore give the extra columns an alias, as with p.Nom AS produit beside o.*, which
        // already brings a Nom.
        for (const QString& nom : rs->nomsChamps())
            l.emplace(nom, rs->Fields(nom));
        résultat.push_back(std::move(l));
    }
    return résultat;
}

// A column that is absent gives a visible marker instead of an exception, so a failed comparison
// prints the name of the missing column.
QString texte(const Ligne& l, const QString& champ)
{
    auto it = l.find(champ);
    return it == l.end() ? QStringLiteral("<pas de colonne %1>").arg(champ) : it->second.texte();
}

// An absent column counts as null. EXPECT_FALSE(nul(...)) thus checks two things at once: the
// column is there and the row has a value in it.
bool nul(const Ligne& l, const QString& champ)
{
    auto it = l.find(champ);
    return it == l.end() || it->second.estNull();
}

// NaN stands for both a missing column and a value that does not read as a number. Comparisons
// with NaN are false, so checks such as nombre(...) >= 1 or tient16(nombre(...)) fail on bad data
// without a separate test.
double nombre(const Ligne& l, const QString& champ)
{
    auto it = l.find(champ);
    if (it == l.end())
        return std::numeric_limits<double>::quiet_NaN();
    return it->second.nombre().value_or(std::numeric_limits<double>::quiet_NaN());
}

// Both bounds of the signed 16-bit range are accepted: 32767 passes and 32768 does not. NaN fails,
// as it satisfies neither comparison.
bool tient16(double v) { return v >= -32768 && v <= 32767; }

// Degree numbers that a degree code offers in the manual crafts.
std::vector<int> degrésOfferts(const QString& sup)
{
    // Degrees come out in ascending order and without duplicates: N gives 0 to 9, O gives 4 to 9,
    // S gives 0, E gives 9 and A gives 8 and 9. Any other code gives an empty list, which the
    // callers treat as an object with no degree to offer.
    std::vector<int> d;
    for (int n = 0; n <= 9; ++n) {
        if ((sup == u"N"_qs) || (sup == u"O"_qs && n > 3) || (sup == u"S"_qs && n == 0) || (sup == u"E"_qs && n == 9)
            || (sup == u"A"_qs && n > 7))
            d.push_back(n);
    }
    return d;
}

// A copy of the built program folder whose realm databases point their linked alchemy table at
// the folder's own alchemy database, as start-up does; shared by every test of this file.
class Bases {
public:
    // The links are rewritten in the constructor so that they are in place before royaume() can
    // open a file. The UPDATE has no WHERE clause, so every row of _Liaisons in a realm file gets
    // the same alchemy path.
    Bases()
    {
        for (const QString& r : QStringList{u"Albion"_qs, u"Hibernia"_qs, u"Midgard"_qs})
            exécuterSql(royaumeChemin(r), QStringLiteral("UPDATE \"_Liaisons\" SET \"Connect\" = ?"),
                        {QStringLiteral(";DATABASE=") + dossier.fichier(QStringLiteral("Artisanat_Alchimie.mdb"))});
    }
    // The realm name is part of the file name: "Albion" gives Artisanat_Albion.mdb. A new realm
    // needs a file named on this pattern.
    QString royaumeChemin(const QString& r) const { return dossier.fichier(u"Artisanat_"_qs + r + u".mdb"_qs); }
    // Each call opens the file anew and hands the caller its own connection, so tests share the
    // files on disk but no open database object.
    std::unique_ptr<db::Database> royaume(const QString& r) const { return db::Database::OpenDatabase(royaumeChemin(r)); }
    std::unique_ptr<db::Database> alchimie() const
    {
        return db::Database::OpenDatabase(dossier.fichier(QStringLiteral("Artisanat_Alchimie.mdb")));
    }
    QString fichier(const QString& relatif) const { return dossier.fichier(relatif); }

private:
    // As a member it is built before the constructor body runs, which the path helpers used there
    // depend on. It lives as long as the Bases object.
    DossierProgramme dossier;
};

const Bases& bases()
{
    // The local static is built at the first call and kept until the program ends, so the folder
    // is copied and relinked once. The tests that go through it only read; one that writes should
    // create its own DossierProgramme, as the basket test does.
    static Bases b;
    return b;
}

// The parameter is a realm name and serves in three ways: as the end of the database file name, as
// the name of a column in the alchemy table Matériaux, and as the name of a picture folder under
// Objets.
class DonnéesRoyaume : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        // Both databases are opened again for each test and each realm. The realm connection
        // answers r() and the alchemy connection answers a(), so the letter at a call site tells
        // which file is read.
        royaume = bases().royaume(GetParam());
        alchimie = bases().alchimie();
    }
    std::vector<Ligne> r(const QString& sql, const QVariantList& p = {}) { return lignes(*royaume, sql, p); }
    std::vector<Ligne> a(const QString& sql, const QVariantList& p = {}) { return lignes(*alchimie, sql, p); }

    // The material of a type at a degree, as the recipe lookup finds it (first row).
    std::optional<Ligne> matériau(const QString& type, int degré)
    {
        // The type is the text code stored in a Mat1 to Mat6 column, bound together with the
        // degree. No row gives nullopt, which callers can assert on; when several rows match, the
        // first one wins.
        auto m = r(QStringLiteral("SELECT * FROM Matériaux_Classique WHERE Type = ? AND Degré = ?"), {type, degré});
        if (m.empty())
            return std::nullopt;
        return m.front();
    }

    std::unique_ptr<db::Database> royaume;
    std::unique_ptr<db::Database> alchimie;
};

// Each stored query and table has the columns the calculators read, under their exact names.
TEST_P(DonnéesRoyaume, ChaqueSourceALesColonnesLues)
{
    // A dot inside a column name belongs to the name: "Artisanat_Liste.Nom" is one identifier, and
    // later queries quote it whole. The suffixes _1, _2 and so on tell apart columns of the same
    // table when a stored query uses it several times.
    const std::vector<std::pair<QString, QStringList>> attendu = {
        {u"Artisanat_Liste"_qs, {u"Nom"_qs}},
        {u"R_Classique"_qs,
         {u"Artisanat_Liste.Nom"_qs, u"Classique_Produits.Nom"_qs, u"Classique_ProduitsDétaillés.Nom"_qs,
          u"Classique_ListeObjets.Nom"_qs, u"Degré"_qs}},
        {u"Classique_ListeObjets"_qs,
         {u"Num"_qs, u"Nom"_qs, u"Sup"_qs, u"Mat1"_qs, u"Mat6"_qs, u"Qté1"_qs, u"Qté6"_qs, u"Image"_qs, u"Icône"_qs,
          u"NiveauCraft"_qs, u"NiveauObjet"_qs, u"NomObjet"_qs, u"NbObjet"_qs, u"Dps"_qs, u"Vit"_qs,
          u"BonusSpécial"_qs, u"PrixReventeDegré0"_qs, u"PrixReventeDegré9"_qs}},
        {u"R_ClassiqueObjets"_qs,
         {u"Num"_qs, u"Matériaux_ClassiqueType.Nom"_qs, u"Matériaux_ClassiqueType_1.Nom"_qs,
          u"Matériaux_ClassiqueType_2.Nom"_qs, u"Qté1"_qs, u"Qté2"_qs, u"Qté3"_qs, u"NiveauCraft"_qs, u"Icône"_qs}},
        {u"Degrés_ListeTypes"_qs, {u"NuméroDegré"_qs, u"DegréType1"_qs}},
        {u"Matériaux_Classique"_qs, {u"Type"_qs, u"Degré"_qs, u"Nom"_qs, u"Prix"_qs}},
        {u"ArcherieType"_qs, {u"Nom"_qs}},
        {u"R_Archerie"_qs,
         {u"ArcherieType.Nom"_qs, u"Archerie.Nom"_qs, u"NiveauCraft"_qs, u"Qté1"_qs, u"Qté2"_qs, u"Qté3"_qs,
          u"Icône"_qs, u"Matériaux_Classique.Nom"_qs, u"Matériaux_Classique.Prix"_qs,
          u"Matériaux_Classique_1.Nom"_qs, u"Matériaux_Classique_1.Prix"_qs, u"Matériaux_Classique_2.Nom"_qs,
          u"Matériaux_Classique_2.Prix"_qs}},
        {u"R_ArmesLégendairesObjets"_qs,
         {u"ArmesLégendaires_ListeObjets.Nom"_qs, u"Artisanat_Liste.Nom"_qs, u"NiveauCraft"_qs, u"NiveauObjet"_qs,
          u"Dps"_qs, u"Vit"_qs, u"Classique_ListeObjets.Nom"_qs, u"Classique_ListeObjets.Num"_qs, u"NomGemme"_qs,
          u"Arcanes_ListeObjets.Num"_qs, u"Matériaux_Classique.Nom"_qs, u"Prix"_qs, u"QtéArcanes"_qs,
          u"QtéTeintures"_qs, u"QtéMat"_qs, u"PrixRevente"_qs}},
        {u"R_ArmesLégendairesType"_qs,
         {u"ArmesLégendaires_Type.Nom"_qs, u"Alchimie_ListeObjets.Nom"_qs, u"Num"_qs, u"ObjetSpécial"_qs,
          u"TypeDégât"_qs}},
        {u"R_ArmesLégendairesImages"_qs,
         {u"ArmesLégendaires_ListeObjets.Nom"_qs, u"ArmesLégendaires_Type.Nom"_qs, u"Image"_qs, u"Icône"_qs}},
        {u"R_ArmesLégendairesMatériaux"_qs,
         {u"Matériaux_ClassiqueType.Nom"_qs, u"Matériaux_Classique.Nom"_qs, u"Prix"_qs}},
        {u"Arcanes_Produits"_qs, {u"Nom"_qs}},
        {u"Arcanes_ProduitsDétaillés"_qs, {u"Nom"_qs}},
        {u"Arcanes_Bonus"_qs, {u"Nom"_qs, u"Degré"_qs}},
        {u"Degrés_Arcanes"_qs, {u"NuméroDegré"_qs, u"PrixRevente"_qs, u"DegréType1"_qs}},
        {u"Matériaux_Arcanes"_qs, {u"Degré"_qs, u"Nom"_qs, u"Prix"_qs}},
        {u"R_Arcanes"_qs,
         {u"Arcanes_Produits.Nom"_qs, u"Arcanes_ProduitsDétaillés.Nom"_qs, u"Arcanes_Bonus.Nom"_qs, u"Bonus"_qs}},
        {u"R_ArcanesObjets"_qs,
         {u"Num"_qs, u"Arcanes_Produits.Nom"_qs, u"Arcanes_ProduitsDétaillés.Nom"_qs, u"Arcanes_Bonus.Nom"_qs,
          u"Bonus"_qs, u"Icône"_qs, u"NiveauCraft"_qs, u"Matériaux_Arcanes.Nom"_qs, u"Matériaux_Arcanes.Prix"_qs,
          u"CoefQté2"_qs, u"Matériaux_Arcanes_1.Nom"_qs, u"Matériaux_Arcanes_1.Prix"_qs,
          u"Matériaux_Arcanes_2.Nom"_qs, u"Matériaux_Arcanes_2.Prix"_qs, u"Matériaux_Arcanes_3.Nom"_qs,
          u"Matériaux_Arcanes_3.Prix"_qs, u"Matériaux_Arcanes_4.Nom"_qs, u"Matériaux_Arcanes_4.Prix"_qs,
          u"QtéSup"_qs, u"NomObjet"_qs, u"NbObjet"_qs}},
        {u"R_Secondaire"_qs, {u"Artisanat_Liste.Nom"_qs, u"Secondaire_Produits.Nom"_qs, u"Degré"_qs}},
        {u"R_SecondaireObjets"_qs,
         {u"Secondaire_Produits.Nom"_qs, u"Mat1"_qs, u"Mat2"_qs, u"Mat3"_qs, u"Qté1"_qs, u"Qté2"_qs, u"Qté3"_qs,
          u"Icône"_qs, u"NiveauCraft"_qs, u"PrixReventeDegré0"_qs, u"PrixReventeDegré9"_qs}},
        {u"R_SellerieObjets"_qs,
         {u"Artisanat_Liste.Nom"_qs, u"Sellerie_ListeObjets.Nom"_qs, u"Icône"_qs, u"Image"_qs, u"PrixRevente"_qs,
          u"NiveauCraft"_qs, u"Matériaux_Classique.Nom"_qs, u"Matériaux_Classique.Prix"_qs,
          u"Matériaux_Classique_1.Nom"_qs, u"Matériaux_Classique_1.Prix"_qs, u"Matériaux_Classique_2.Nom"_qs,
          u"Matériaux_Classique_2.Prix"_qs, u"Matériaux_Classique_3.Nom"_qs, u"Matériaux_Classique_3.Prix"_qs,
          u"Qté1"_qs, u"Qté2"_qs, u"Qté3"_qs, u"Qté4"_qs}},
        {u"R_SellerieProduits"_qs, {u"Artisanat_Liste.Nom"_qs, u"Sellerie_ProduitsDétaillés.Nom"_qs}},
    };
    for (const auto& [source, colonnes] : attendu) {
        SCOPED_TRACE(source.toStdString());
        // Column names are taken from the recordset and not from a row, so an empty source still
        // reports which columns it lacks before the row count fails.
        auto rs = royaume->OpenRecordset(u"SELECT * FROM "_qs + db::identifiant(source), {}, db::Snapshot);
        const QStringList noms = rs->nomsChamps();
        // EXPECT is used here and not ASSERT, so one run lists all the missing columns of all the
        // sources.
        for (const QString& c : colonnes)
            EXPECT_TRUE(noms.contains(c)) << c.toStdString();
        EXPECT_GT(rs->RecordCount(), 0);
    }
}

// Money is read as a fixed-point amount only when its column is declared CURRENCY, through the
// stored queries too: every price column of every table and stored query of the four files.
TEST(DonnéesBases, ToutPrixEstUnMontant)
{
    // The pattern accepts Prix alone or after a dot, as in "Matériaux_1.Prix", any name that
    // starts with PrixRevente, as in "PrixReventeDegré3", and Revente alone. The two basket
    // columns PrixCoûtant and PrixVente do not match it and are added by name in the loop.
    const QRegularExpression prix(QStringLiteral("(^|\\.)Prix$|^PrixRevente|^Revente$"));
    for (const QString& f : QStringList{u"Artisanat_Albion.mdb"_qs, u"Artisanat_Hibernia.mdb"_qs, u"Artisanat_Midgard.mdb"_qs,
                            u"Artisanat_Alchimie.mdb"_qs, u"Panier.mdb"_qs}) {
        sqlite3* s = nullptr;
        // SQLite is called directly because the test needs the declared type of a column, not its
        // value. The read-only flag keeps the shared copy unchanged.
        ASSERT_EQ(sqlite3_open_v2(bases().fichier(f).toUtf8().constData(), &s, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* liste = nullptr;
        // Views are listed with the tables because a stored query is read under its own name.
        // SQLite follows a view's plain column back to the table column and reports the type
        // declared there.
        sqlite3_prepare_v2(s, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", -1, &liste, nullptr);
        int vus = 0;
        while (sqlite3_step(liste) == SQLITE_ROW) {
            const QString source = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(liste, 0)));
            sqlite3_stmt* st = nullptr;
            // Preparing is enough, as column names and declared types are known without stepping
            // through a row. A view that no longer resolves fails at this point, with its name in
            // the message.
            ASSERT_EQ(sqlite3_prepare_v2(s, (u"SELECT * FROM "_qs + db::identifiant(source)).toUtf8().constData(), -1,
                                         &st, nullptr),
                      SQLITE_OK)
                << source.toStdString();
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const QString nom = QString::fromUtf8(sqlite3_column_name(st, i));
                if (!prix.match(nom).hasMatch() && nom != u"PrixCoûtant"_qs && nom != u"PrixVente"_qs)
                    continue;
                // Counting the matched columns keeps the test from passing on nothing: a file in
                // which no column name matched would otherwise succeed without a single
                // comparison.
                ++vus;
                // SQLite returns a null pointer when a view computes the column by an expression
                // instead of passing a table column through. EXPECT_STREQ treats null as different
                // from "CURRENCY", so such a column fails as well.
                const char* type = sqlite3_column_decltype(st, i);
                EXPECT_STREQ(type, "CURRENCY") << f.toStdString() << " " << source.toStdString() << "."
                                               << nom.toStdString();
            }
            sqlite3_finalize(st);
        }
        sqlite3_finalize(liste);
        sqlite3_close(s);
        EXPECT_GT(vus, 0) << f.toStdString();
    }
}

// Products, detailed products and objects of the four manual crafts, down to each degree's
// materials and resale price.
TEST_P(DonnéesRoyaume, ChaqueObjetManuelASaRecetteAChaqueDegré)
{
    // Counts the objects that reach the recipe checks, so that the final minimum catches a run in
    // which the nested loops found little or nothing to check.
    int objets = 0;
    for (const QString& craft : QStringList{u"Armurerie"_qs, u"Couture"_qs, u"Empennage"_qs, u"Forge"_qs}) {
        SCOPED_TRACE(craft.toStdString());
        // DISTINCT is needed because R_Classique repeats the product name on the row of each of
        // its objects.
        auto produits = r(QStringLiteral("SELECT DISTINCT \"Classique_Produits.Nom\" AS p FROM R_Classique "
                                         "WHERE \"Artisanat_Liste.Nom\" = ?"),
                          {craft});
        EXPECT_GE(produits.size(), 3u);
        for (const auto& p : produits) {
            const QString produit = texte(p, u"p"_qs);
            SCOPED_TRACE(produit.toStdString());
            // Legendary weapons are built from other stored queries and have their own test
            // further down.
            if (produit == u"Armes légendaires"_qs)
                continue;
            // The degree family of a product is read from the first of its rows: all agree.
            auto familles = r(QStringLiteral("SELECT DISTINCT Degré FROM R_Classique WHERE \"Artisanat_Liste.Nom\" = ? "
                                             "AND \"Classique_Produits.Nom\" = ?"),
                              {craft, produit});
            ASSERT_EQ(familles.size(), 1u);
            // The family number chooses the column of degree names: family 1 reads DegréType1 in
            // Degrés_ListeTypes. With two families for one product, the names would depend on
            // which row came first.
            const QString colonne = u"DegréType"_qs + texte(familles.front(), u"Degré"_qs);
            auto détails = r(QStringLiteral("SELECT DISTINCT \"Classique_ProduitsDétaillés.Nom\" AS d FROM R_Classique "
                                            "WHERE \"Artisanat_Liste.Nom\" = ? AND \"Classique_Produits.Nom\" = ?"),
                             {craft, produit});
            ASSERT_FALSE(détails.empty());
            for (const auto& d : détails) {
                ASSERT_FALSE(nul(d, u"d"_qs));
                const QString détail = texte(d, u"d"_qs);
                // These two details are left out of the manual recipe checks; the projectile test
                // reads its objects through R_Archerie instead.
                if (détail == u"Flèches"_qs || détail == u"Carreaux"_qs)
                    continue;
                auto liste = r(QStringLiteral("SELECT \"Classique_ListeObjets.Nom\" AS o FROM R_Classique WHERE "
                                              "\"Artisanat_Liste.Nom\" = ? AND \"Classique_Produits.Nom\" = ? AND "
                                              "\"Classique_ProduitsDétaillés.Nom\" = ?"),
                               {craft, produit, détail});
                ASSERT_FALSE(liste.empty()) << détail.toStdString();
                for (const auto& l : liste) {
                    ASSERT_FALSE(nul(l, u"o"_qs)) << détail.toStdString();
                    const QString nom = texte(l, u"o"_qs);
                    SCOPED_TRACE(nom.toStdString());
                    // The lookup uses the name alone, without craft or product, so a name must be
                    // unique in the whole table. The same name in two crafts would return two rows
                    // and fail here.
                    auto rangs = r(QStringLiteral("SELECT * FROM Classique_ListeObjets WHERE Nom = ?"), {nom});
                    ASSERT_EQ(rangs.size(), 1u);
                    const Ligne& o = rangs.front();
                    ++objets;
                    for (const QString& c : QStringList{u"Sup"_qs, u"NiveauCraft"_qs, u"NiveauObjet"_qs, u"NbObjet"_qs, u"Vit"_qs, u"BonusSpécial"_qs})
                        EXPECT_FALSE(nul(o, c)) << c.toStdString();
                    const bool arme = craft == u"Empennage"_qs || craft == u"Forge"_qs;
                    // A weapon's Dps is either the text "ND" or a number. Couture and Armurerie
                    // objects are not held to this.
                    if (arme)
                        EXPECT_TRUE(texte(o, u"Dps"_qs) == u"ND"_qs || !std::isnan(nombre(o, u"Dps"_qs)));
                    // All six slots need a type code and a numeric quantity, including slots whose
                    // type is skipped in the material lookup below.
                    for (int n = 1; n <= 6; ++n) {
                        EXPECT_FALSE(nul(o, u"Mat"_qs + QString::number(n)));
                        EXPECT_FALSE(std::isnan(nombre(o, u"Qté"_qs + QString::number(n))));
                    }
                    const auto degrés = degrésOfferts(texte(o, u"Sup"_qs));
                    // An object whose code offers no degree passes through without any degree
                    // check. One with code O goes round six times, for degrees 4 to 9.
                    for (int n : degrés) {
                        SCOPED_TRACE(n);
                        // The degree's name, and the name leads back to that degree.
                        auto deg = r(u"SELECT "_qs + db::identifiant(colonne) + u" AS nom FROM Degrés_ListeTypes "_qs
                                                                             u"WHERE NuméroDegré = ?"_qs,
                                     {n});
                        ASSERT_EQ(deg.size(), 1u);
                        ASSERT_FALSE(nul(deg.front(), u"nom"_qs));
                        // The lookup is done backwards as well: a degree name must lead to exactly
                        // one number. Two degrees with the same name in this family would return
                        // two rows, and a chosen name could then mean either.
                        auto retour = r(u"SELECT NuméroDegré FROM Degrés_ListeTypes WHERE "_qs + db::identifiant(colonne)
                                            + u" = ?"_qs,
                                        {texte(deg.front(), u"nom"_qs)});
                        ASSERT_EQ(retour.size(), 1u);
                        EXPECT_EQ(texte(retour.front(), u"NuméroDegré"_qs), QString::number(n));
                        for (int rang = 1; rang <= 6; ++rang) {
                            const QString type = texte(o, u"Mat"_qs + QString::number(rang));
                            // Types 10 and 8 are not looked up in Matériaux_Classique, here or in
                            // the other loops over material slots. Type 9 is not an exception and
                            // must have a row at each offered degree.
                            if (type == u"10"_qs || type == u"8"_qs)
                                continue;
                            auto m = matériau(type, n);
                            ASSERT_TRUE(m) << "type " << type.toStdString();
                            EXPECT_FALSE(nul(*m, u"Nom"_qs));
                            // The map's at() throws when the column is absent, so this line
                            // catches a missing Prix as well as any exception raised by montant().
                            EXPECT_NO_THROW(m->at(u"Prix"_qs).montant());
                        }
                        EXPECT_NO_THROW(o.at(u"PrixReventeDegré"_qs + QString::number(n)).montant());
                        // A degree adds 100 to the craft level and, on the next line, 5 to the
                        // object level. At degree 9 that is 900 and 45, so the stored values may
                        // go up to 31867 and 32722 before the sum leaves the 16-bit range.
                        EXPECT_TRUE(tient16(nombre(o, u"NiveauCraft"_qs) + 100 * n));
                        EXPECT_TRUE(tient16(nombre(o, u"NiveauObjet"_qs) + 5 * n));
                    }
                }
            }
        }
    }
    EXPECT_GE(objets, 30);
}

// The codes, names and markers that the manual crafts test for are all reached by some object.
TEST_P(DonnéesRoyaume, LesObjetsManuelsAtteignentChaqueCas)
{
    // The tables are joined directly so that each object carries its product and craft on one row.
    // The aliases keep those two names from colliding with the object's own Nom.
    auto objets = r(QStringLiteral("SELECT o.*, p.Nom AS produit, a.Nom AS craft FROM Classique_ListeObjets o "
                                   "JOIN Classique_ProduitsDétaillés d ON d.Num = o.ProduitDétaillé "
                                   "JOIN Classique_Produits p ON p.Num = d.Produit JOIN Artisanat_Liste a ON a.Num = p.Artisanat"));
    // Each flag or set below records that at least one stored object reaches a given case. The
    // flags are only ever turned on, and the checks at the end fail if a data change leaves a case
    // with no object to exercise it.
    std::set<QString> codes, typesLignes3à6;
    bool couronne = false, Couronne = false, majuscules = false, imageNulle = false, icôneNulle = false;
    bool dpsND = false, bonusND = false, tissu = false, inconnu = false, aucunTrouvé = false, prixNul = false;
    bool reventeSupérieure = false;
    for (const auto& o : objets) {
        const QString nom = texte(o, u"Nom"_qs);
        const QString sup = texte(o, u"Sup"_qs);
        codes.insert(sup);
        inconnu |= degrésOfferts(sup).empty();
        for (int n = 3; n <= 6; ++n)
            typesLignes3à6.insert(texte(o, u"Mat"_qs + QString::number(n)));
        // The spelling of the name is looked at only for objects with type 8 in one of their six
        // slots, so the three spellings must occur among those objects and not just anywhere in
        // the table.
        bool patron = false;
        for (int n = 1; n <= 6; ++n)
            patron |= texte(o, u"Mat"_qs + QString::number(n)) == u"8"_qs;
        if (patron) {
            // contains() is case-sensitive here, so the three spellings are separate cases. The
            // all-capitals flag also requires the other two to be absent, so that a name mixing
            // spellings does not count for it.
            couronne |= nom.contains(u"couronne"_qs);
            Couronne |= nom.contains(u"Couronne"_qs);
            majuscules |= nom.contains(u"COURONNE"_qs) && !nom.contains(u"couronne"_qs) && !nom.contains(u"Couronne"_qs);
        }
        imageNulle |= nul(o, u"Image"_qs);
        icôneNulle |= nul(o, u"Icône"_qs);
        const bool arme = texte(o, u"craft"_qs) == u"Empennage"_qs || texte(o, u"craft"_qs) == u"Forge"_qs;
        dpsND |= arme && texte(o, u"Dps"_qs) == u"ND"_qs;
        bonusND |= texte(o, u"BonusSpécial"_qs) == u"ND"_qs;
        tissu |= texte(o, u"produit"_qs) == u"Tissu"_qs;
        for (int n : degrésOfferts(sup)) {
            // The material cost is added up afresh for each degree, since prices change with it.
            // Slots costing 2 x 10 and 1 x 5 give 25, and a resale price of 30 at that degree
            // would set reventeSupérieure, while exactly 25 would not.
            nombres::Montant coût;
            for (int rang = 1; rang <= 6; ++rang) {
                const QString type = texte(o, u"Mat"_qs + QString::number(rang));
                if (type == u"10"_qs || type == u"8"_qs)
                    continue;
                auto m = matériau(type, n);
                // A missing material is passed over because this test only collects cases; the
                // recipe test above is the one that fails on it.
                if (!m)
                    continue;
                aucunTrouvé |= texte(*m, u"Nom"_qs) == u"(aucun)"_qs;
                // "(aucun)" is kept out of this flag and has its own above, so prixNul proves that
                // a real, named material has an amount equal to a default Montant.
                prixNul |= texte(*m, u"Nom"_qs) != u"(aucun)"_qs && m->at(u"Prix"_qs).montant() == nombres::Montant();
                // The quantity is read as a double and cut to a whole number, so the
                // multiplication is done on the fixed-point amount and not in floating point.
                coût = coût + m->at(u"Prix"_qs).montant() * int64_t(nombre(o, u"Qté"_qs + QString::number(rang)));
            }
            reventeSupérieure |= o.at(u"PrixReventeDegré"_qs + QString::number(n)).montant() > coût;
        }
    }
    for (const QString& c : QStringList{u"O"_qs, u"S"_qs, u"E"_qs, u"A"_qs, u"N"_qs})
        EXPECT_TRUE(codes.count(c)) << c.toStdString();
    // At least one object must have a code outside the five listed, that is, one for which
    // degrésOfferts returns nothing.
    EXPECT_TRUE(inconnu);
    for (const QString& t : QStringList{u"8"_qs, u"9"_qs, u"10"_qs})
        EXPECT_TRUE(typesLignes3à6.count(t)) << t.toStdString();
    EXPECT_TRUE(couronne);
    EXPECT_TRUE(Couronne);
    EXPECT_TRUE(majuscules);
    EXPECT_TRUE(imageNulle);
    EXPECT_TRUE(icôneNulle);
    EXPECT_TRUE(dpsND);
    EXPECT_TRUE(bonusND);
    EXPECT_TRUE(tissu);
    EXPECT_TRUE(aucunTrouvé) << "a lookup that finds the material \"(aucun)\"";
    EXPECT_TRUE(prixNul) << "a material without price";
    EXPECT_TRUE(reventeSupérieure);
}

// A weapon whose name holds "durable" or "supérieur" needs an alchemy effect; its name is
// composed from the weapon's base name, the damage type and the degree, and must exist in the
// alchemy database with a complete recipe.
TEST_P(DonnéesRoyaume, ChaqueObjetNécessaireComposéExisteEnAlchimie)
{
    // The product's family number is fetched along with the object because the degree names that
    // decide the metal are read from the column of that family.
    auto objets = r(QStringLiteral("SELECT o.*, p.Degré AS famille FROM Classique_ListeObjets o "
                                   "JOIN Classique_ProduitsDétaillés d ON d.Num = o.ProduitDétaillé "
                                   "JOIN Classique_Produits p ON p.Num = d.Produit"));
    int armes = 0, composés = 0;
    bool arc = false;
    for (const auto& o : objets) {
        const QString nom = texte(o, u"Nom"_qs);
        // Case is ignored for these two words, so a name that starts with a capital "Supérieur" is
        // selected too. Names without either word need no alchemy effect and are left out of the
        // count.
        if (!nom.contains(u"durable"_qs, Qt::CaseInsensitive) && !nom.contains(u"supérieur"_qs, Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(nom.toStdString());
        ++armes;
        arc |= nom.startsWith(u"Arc"_qs);
        ASSERT_FALSE(nul(o, u"NomObjet"_qs));
        EXPECT_GE(nombre(o, u"NbObjet"_qs), 1);
        const QString colonne = u"DegréType"_qs + texte(o, u"famille"_qs);
        // Records that the weapon reached one of the two degree names that call for an effect.
        // Without it, a weapon offering neither would pass with no name composed.
        bool degréAlchimique = false;
        for (int n : degrésOfferts(texte(o, u"Sup"_qs))) {
            // front() needs a row for the degree; the recipe test asserts that there is exactly
            // one for each degree offered.
            const QString degré =
                texte(r(u"SELECT "_qs + db::identifiant(colonne) + u" AS d FROM Degrés_ListeTypes WHERE NuméroDegré = ?"_qs, {n})
                          .front(),
                      u"d"_qs);
            // The degree name, not its number, decides the metal. Both metal texts start with a
            // space because they are appended to the name as they are.
            QString métal;
            if (degré == u"en dyr"_qs)
                métal = u" de néthérium"_qs;
            else if (degré == u"en arcania"_qs)
                métal = u" d'arcanium"_qs;
            else
                continue;
            degréAlchimique = true;
            for (const QString& dégât : QStringList{u" de feu d'arme"_qs, u" de glace d'arme"_qs, u" d'énergie d'arme"_qs}) {
                // The parts are joined without separators: a base name X with fire and "en dyr"
                // gives "X de feu d'arme de néthérium". A weapon that offers both degrees
                // therefore needs six alchemy objects, three damage types for each of two metals.
                const QString composé = texte(o, u"NomObjet"_qs) + dégât + métal;
                SCOPED_TRACE(composé.toStdString());
                auto rec = a(QStringLiteral("SELECT * FROM R_AlchimieObjet WHERE \"ListeObjets.Nom\" = ?"), {composé});
                ASSERT_FALSE(rec.empty());
                ++composés;
                const Ligne& e = rec.front();
                EXPECT_FALSE(std::isnan(nombre(e, u"NiveauCraft"_qs)));
                // Four material slots need a name and a readable price, whereas quantities are
                // required to be numbers for Qté2 to Qté4.
                for (const QString& m : QStringList{u"Matériaux"_qs, u"Matériaux_1"_qs, u"Matériaux_2"_qs, u"Matériaux_3"_qs}) {
                    EXPECT_FALSE(nul(e, m + u".Nom"_qs));
                    EXPECT_NO_THROW(e.at(m + u".Prix"_qs).montant());
                }
                for (const QString& q : QStringList{u"Qté2"_qs, u"Qté3"_qs, u"Qté4"_qs})
                    EXPECT_FALSE(std::isnan(nombre(e, q)));
                const QString premier = texte(e, u"Matériaux.Nom"_qs);
                // Metal bars have a name that depends on the realm, and the text for it is in the
                // Matériaux column named after the realm. An empty value there would leave nothing
                // to complete the name with.
                if (premier.startsWith(u"Barres de métal"_qs)) {
                    auto barre = a(QStringLiteral("SELECT * FROM Matériaux WHERE Nom = ?"), {premier});
                    ASSERT_EQ(barre.size(), 1u);
                    EXPECT_FALSE(texte(barre.front(), GetParam()).isEmpty());
                }
            }
        }
        EXPECT_TRUE(degréAlchimique) << "no degree \"en dyr\" or \"en arcania\"";
        // Rewriting the last two digits needs a level that has two digits; 9 would fail, and so
        // would a missing value, which reads as NaN.
        EXPECT_GE(nombre(o, u"NiveauCraft"_qs), 10) << "the level's last two digits are rewritten";
    }
    EXPECT_GE(armes, 3);
    EXPECT_TRUE(arc);
    EXPECT_GT(composés, 0);
}

// Quivers: every type lists objects, every object's recipe is complete.
TEST_P(DonnéesRoyaume, ChaqueTypeDeProjectilesASesCarquois)
{
    // The type names are used as stored to filter R_Archerie, so a type renamed in one place and
    // not in the other shows up as an empty list.
    auto types = r(QStringLiteral("SELECT Nom FROM ArcherieType"));
    EXPECT_GE(types.size(), 2u);
    bool sansIcône = false;
    for (const auto& t : types) {
        SCOPED_TRACE(texte(t, u"Nom"_qs).toStdString());
        auto objets = r(QStringLiteral("SELECT * FROM R_Archerie WHERE \"ArcherieType.Nom\" = ?"), {texte(t, u"Nom"_qs)});
        ASSERT_FALSE(objets.empty());
        for (const auto& o : objets) {
            // The loop goes over the whole row, so a column added to the stored query later is
            // held to the same rule without a change here.
            for (const auto& [champ, valeur] : o)
                EXPECT_FALSE(valeur.estNull()) << champ.toStdString();
            for (const QString& p : QStringList{u"Matériaux_Classique.Prix"_qs, u"Matériaux_Classique_1.Prix"_qs, u"Matériaux_Classique_2.Prix"_qs})
                EXPECT_NO_THROW(o.at(p).montant());
            // A quiver without an icon holds an empty text and not a null, since nulls are refused
            // just above. The picture test relies on this when it filters Archerie with Icône <>
            // ''.
            sansIcône |= texte(o, u"Icône"_qs).isEmpty();
        }
    }
    EXPECT_TRUE(sansIcône);
}

// Legendary weapons: each weapon of Forge and Empennage with its base weapon, gem, legendary
// materials and pictures in every type; each type with its dye in the alchemy database.
TEST_P(DonnéesRoyaume, ChaqueArmeLégendaireAsesComposantsDansChaqueType)
{
    // This stored query lives in the realm database but reads the linked alchemy table, so it
    // depends on the link that the Bases constructor rewrites.
    auto types = r(QStringLiteral("SELECT DISTINCT \"ArmesLégendaires_Type.Nom\" AS t FROM R_ArmesLégendairesType"));
    ASSERT_GE(types.size(), 3u) << "the linked stored query reads the alchemy table";
    for (const auto& t : types) {
        const QString type = texte(t, u"t"_qs);
        SCOPED_TRACE(type.toStdString());
        auto rang = r(QStringLiteral("SELECT * FROM R_ArmesLégendairesType WHERE \"ArmesLégendaires_Type.Nom\" = ?"), {type});
        ASSERT_FALSE(rang.empty());
        for (const auto& [champ, valeur] : rang.front())
            EXPECT_FALSE(valeur.estNull()) << champ.toStdString();
        // The realm row holds the dye's key in the alchemy database. The key must find one object,
        // and that object must carry the name the realm database shows; renumbering one file alone
        // would break the pair.
        auto teinture = a(QStringLiteral("SELECT * FROM R_AlchimieObjet WHERE Num = ?"), {nombre(rang.front(), u"Num"_qs)});
        ASSERT_EQ(teinture.size(), 1u);
        EXPECT_EQ(texte(teinture.front(), u"ListeObjets.Nom"_qs), texte(rang.front(), u"Alchimie_ListeObjets.Nom"_qs));
        EXPECT_EQ(texte(teinture.front(), u"Produits.Nom"_qs), u"Teintures"_qs);
        // The dye's first material also takes a realm-dependent ending, so it must be found by
        // name and have a text in this realm's column.
        auto premier = a(QStringLiteral("SELECT * FROM Matériaux WHERE Nom = ?"), {texte(teinture.front(), u"Matériaux.Nom"_qs)});
        ASSERT_EQ(premier.size(), 1u);
        EXPECT_FALSE(texte(premier.front(), GetParam()).isEmpty());
    }
    // at(0) throws if there is no material of degree 9, so the single check covers a missing row,
    // a missing column and an unreadable price.
    EXPECT_NO_THROW(r(QStringLiteral("SELECT * FROM Matériaux_Arcanes WHERE Degré = 9")).at(0).at(u"Prix"_qs).montant());

    bool troisièmeAucun = false, imageNulle = false;
    for (const QString& craft : QStringList{u"Forge"_qs, u"Empennage"_qs}) {
        auto armes = r(QStringLiteral("SELECT * FROM R_ArmesLégendairesObjets WHERE \"Artisanat_Liste.Nom\" = ?"), {craft});
        EXPECT_GE(armes.size(), 2u) << craft.toStdString();
        for (const auto& arme : armes) {
            const QString nom = texte(arme, u"ArmesLégendaires_ListeObjets.Nom"_qs);
            SCOPED_TRACE(nom.toStdString());
            for (const auto& [champ, valeur] : arme)
                EXPECT_FALSE(valeur.estNull()) << champ.toStdString();
            EXPECT_NO_THROW(arme.at(u"Prix"_qs).montant());
            EXPECT_NO_THROW(arme.at(u"PrixRevente"_qs).montant());
            // The base weapon is reached by key and not by name, and its row supplies the three
            // material types used below.
            auto base = r(QStringLiteral("SELECT * FROM R_ClassiqueObjets WHERE Num = ?"),
                          {nombre(arme, u"Classique_ListeObjets.Num"_qs)});
            ASSERT_EQ(base.size(), 1u);
            // The 900 is degree 9 under the same rule of 100 a degree as in the manual crafts. The
            // gem's craft level is checked with the same addition further down.
            EXPECT_TRUE(tient16(nombre(base.front(), u"NiveauCraft"_qs) + 900));
            for (const QString& c : QStringList{u"Matériaux_ClassiqueType.Nom"_qs, u"Matériaux_ClassiqueType_1.Nom"_qs,
                                    u"Matériaux_ClassiqueType_2.Nom"_qs}) {
                // Each of the base weapon's three material types must have exactly one legendary
                // material. A weapon made of two materials still has a third type, whose legendary
                // row is named "(aucun)" and must exist too.
                auto lég = r(QStringLiteral("SELECT * FROM R_ArmesLégendairesMatériaux WHERE \"Matériaux_ClassiqueType.Nom\" = ?"),
                             {texte(base.front(), c)});
                ASSERT_EQ(lég.size(), 1u) << texte(base.front(), c).toStdString();
                EXPECT_NO_THROW(lég.front().at(u"Prix"_qs).montant());
                // The columns are numbered from no suffix to _2, so the ending "_2.Nom" picks out
                // the third type. "(aucun)" in the first or second does not set the flag.
                troisièmeAucun |= c.endsWith(u"_2.Nom"_qs) && texte(lég.front(), u"Matériaux_Classique.Nom"_qs) == u"(aucun)"_qs;
            }
            auto gemme = r(QStringLiteral("SELECT * FROM R_ArcanesObjets WHERE Num = ?"), {nombre(arme, u"Arcanes_ListeObjets.Num"_qs)});
            ASSERT_EQ(gemme.size(), 1u);
            EXPECT_TRUE(tient16(nombre(gemme.front(), u"NiveauCraft"_qs) + 900));
            // The quantity is the coefficient times the degree plus one, checked at its largest: a
            // coefficient of 5 gives 46 at degree 9. The highest whole coefficient that fits is
            // 3640, which gives 32761.
            EXPECT_TRUE(tient16(nombre(gemme.front(), u"CoefQté2"_qs) * 9 + 1));
            for (const auto& t : types) {
                auto images = r(QStringLiteral("SELECT * FROM R_ArmesLégendairesImages WHERE "
                                               "\"ArmesLégendaires_ListeObjets.Nom\" = ? AND \"ArmesLégendaires_Type.Nom\" = ?"),
                                {nom, texte(t, u"t"_qs)});
                // Each pair of weapon and type needs exactly one row even when there is no picture
                // to show; the Image value in that row may be null, and at least one must be.
                ASSERT_EQ(images.size(), 1u) << texte(t, u"t"_qs).toStdString();
                imageNulle |= nul(images.front(), u"Image"_qs);
            }
        }
    }
    EXPECT_TRUE(troisièmeAucun) << "a base weapon of two materials";
    EXPECT_TRUE(imageNulle);
}

// Spellcraft: both sides of the gem choice lead to one recipe, at every degree.
TEST_P(DonnéesRoyaume, ChaqueGemmeASaRecetteDesDeuxCôtés)
{
    auto degrés = r(QStringLiteral("SELECT * FROM Degrés_Arcanes"));
    // There is one row for each degree from 0 to 9, and each of them must lead to exactly one
    // material in Matériaux_Arcanes.
    ASSERT_EQ(degrés.size(), 10u);
    for (const auto& d : degrés) {
        EXPECT_NO_THROW(d.at(u"PrixRevente"_qs).montant());
        auto poussière = r(QStringLiteral("SELECT * FROM Matériaux_Arcanes WHERE Degré = ?"), {nombre(d, u"NuméroDegré"_qs)});
        EXPECT_EQ(poussière.size(), 1u) << texte(d, u"NuméroDegré"_qs).toStdString();
    }
    for (const auto& b : r(QStringLiteral("SELECT Nom, Degré FROM Arcanes_Bonus"))) {
        const QString colonne = u"DegréType"_qs + texte(b, u"Degré"_qs);
        SCOPED_TRACE(texte(b, u"Nom"_qs).toStdString());
        // Counting distinct names and expecting ten proves that no two degrees share a name in
        // this family, so a name can be turned back into its degree.
        auto noms = r(u"SELECT DISTINCT "_qs + db::identifiant(colonne) + u" AS n FROM Degrés_Arcanes"_qs);
        ASSERT_EQ(noms.size(), 10u) << "one name a degree in " << colonne.toStdString();
        EXPECT_FALSE(r(QStringLiteral("SELECT * FROM R_Arcanes WHERE \"Arcanes_Bonus.Nom\" = ?"), {texte(b, u"Nom"_qs)}).empty());
    }
    std::set<QString> sousTypes, types;
    bool avecObjet = false, sansObjet = false;
    for (const auto& t : r(QStringLiteral("SELECT Nom FROM Arcanes_Produits"))) {
        const QString type = texte(t, u"Nom"_qs);
        types.insert(type);
        auto rangs = r(QStringLiteral("SELECT * FROM R_Arcanes WHERE \"Arcanes_Produits.Nom\" = ?"), {type});
        ASSERT_FALSE(rangs.empty()) << type.toStdString();
        for (const auto& g : rangs) {
            sousTypes.insert(texte(g, u"Arcanes_ProduitsDétaillés.Nom"_qs));
            // A gem is identified by the bonus kind together with the bonus itself, neither being
            // used alone. The pair is taken from the list reached through the product type and
            // must find a single recipe.
            auto rec = r(QStringLiteral("SELECT * FROM R_ArcanesObjets WHERE \"Arcanes_Bonus.Nom\" = ? AND Bonus = ?"),
                         {texte(g, u"Arcanes_Bonus.Nom"_qs), texte(g, u"Bonus"_qs)});
            ASSERT_EQ(rec.size(), 1u);
            const Ligne& o = rec.front();
            SCOPED_TRACE(texte(o, u"Bonus"_qs).toStdString());
            for (const auto& [champ, valeur] : o) {
                // These two columns may be null: a gem can lack an icon, and a null NomObjet means
                // that no other object is needed.
                if (champ != u"Icône"_qs && champ != u"NomObjet"_qs)
                    EXPECT_FALSE(valeur.estNull()) << champ.toStdString();
            }
            EXPECT_TRUE(tient16(nombre(o, u"CoefQté2"_qs) * 9 + 1));
            if (nul(o, u"NomObjet"_qs)) {
                sansObjet = true;
                continue;
            }
            avecObjet = true;
            // A gem's needed object names a detailed product, so the search is on that column and
            // may return several rows. In the alchemy database the same field names one exact
            // object.
            EXPECT_FALSE(r(QStringLiteral("SELECT * FROM R_ArcanesObjets WHERE \"Arcanes_ProduitsDétaillés.Nom\" = ?"),
                           {texte(o, u"NomObjet"_qs)})
                             .empty())
                << texte(o, u"NomObjet"_qs).toStdString();
        }
    }
    // These names are compared as they are stored, accents and spelling included, and the
    // masculine and feminine forms are separate entries. Changing the spelling in the data alone
    // would make the comparison fail.
    EXPECT_TRUE(types.count(u"Gemmes pour trophés"_qs));
    for (const QString& s : QStringList{u"Eclatant"_qs, u"Eclatante"_qs, u"Délicat"_qs, u"Délicate"_qs})
        EXPECT_TRUE(sousTypes.count(s)) << s.toStdString();
    EXPECT_TRUE(avecObjet);
    EXPECT_TRUE(sansObjet);
}

// Recycling and saddlery: every object the lists offer has its recipe, at every degree.
TEST_P(DonnéesRoyaume, ChaqueObjetSecondaireASaRecette)
{
    for (const QString& craft : QStringList{u"Maroquinerie"_qs, u"Menuiserie"_qs, u"Métallurgie"_qs, u"Tissage"_qs}) {
        SCOPED_TRACE(craft.toStdString());
        auto objets = r(QStringLiteral("SELECT * FROM R_Secondaire WHERE \"Artisanat_Liste.Nom\" = ?"), {craft});
        ASSERT_GE(objets.size(), 2u);
        for (const auto& s : objets) {
            const QString nom = texte(s, u"Secondaire_Produits.Nom"_qs);
            SCOPED_TRACE(nom.toStdString());
            // The recipe is looked up by product name without the craft, so two secondary crafts
            // cannot share a product name.
            auto rec = r(QStringLiteral("SELECT * FROM R_SecondaireObjets WHERE \"Secondaire_Produits.Nom\" = ?"), {nom});
            ASSERT_EQ(rec.size(), 1u);
            const Ligne& o = rec.front();
            for (const auto& [champ, valeur] : o) {
                if (champ != u"Icône"_qs)
                    EXPECT_FALSE(valeur.estNull()) << champ.toStdString();
            }
            const QString colonne = u"DegréType"_qs + texte(s, u"Degré"_qs);
            // The rows come back in no stated order, which does not matter here: the loop checks
            // that all ten names are filled and does not tie an index to its degree. The size is
            // asserted first so that indexing up to 9 stays in range.
            auto noms = r(u"SELECT "_qs + db::identifiant(colonne) + u" AS n FROM Degrés_ListeTypes"_qs);
            ASSERT_EQ(noms.size(), 10u);
            for (int n = 0; n <= 9; ++n) {
                EXPECT_FALSE(nul(noms[size_t(n)], u"n"_qs));
                EXPECT_NO_THROW(o.at(u"PrixReventeDegré"_qs + QString::number(n)).montant());
                EXPECT_TRUE(tient16(nombre(o, u"NiveauCraft"_qs) + 100 * n));
                for (const QString& m : QStringList{u"Mat1"_qs, u"Mat2"_qs, u"Mat3"_qs}) {
                    const QString type = texte(o, m);
                    // The same two type codes are skipped as in the manual crafts; each other type
                    // needs a material at all ten degrees, since no degree code narrows the range
                    // here.
                    if (type != u"10"_qs && type != u"8"_qs)
                        EXPECT_TRUE(matériau(type, n)) << type.toStdString() << " " << n;
                }
            }
        }
    }
    bool avecMots = false, sansMots = false, aucun = false;
    for (const QString& craft : QStringList{u"Maroquinerie"_qs, u"Métallurgie"_qs, u"Tissage"_qs}) {
        SCOPED_TRACE(craft.toStdString());
        auto objets = r(QStringLiteral("SELECT * FROM R_SellerieObjets WHERE \"Artisanat_Liste.Nom\" = ?"), {craft});
        ASSERT_GE(objets.size(), 2u);
        for (const auto& o : objets) {
            for (const auto& [champ, valeur] : o) {
                // A saddlery object may lack its icon and its picture, but nothing else in its
                // row.
                if (champ != u"Icône"_qs && champ != u"Image"_qs)
                    EXPECT_FALSE(valeur.estNull()) << champ.toStdString();
            }
            // The first two materials must be real ones. The fourth may be "(aucun)", and the flag
            // below requires at least one object where it is.
            EXPECT_NE(texte(o, u"Matériaux_Classique.Nom"_qs), u"(aucun)"_qs);
            EXPECT_NE(texte(o, u"Matériaux_Classique_1.Nom"_qs), u"(aucun)"_qs);
            aucun |= texte(o, u"Matériaux_Classique_3.Nom"_qs) == u"(aucun)"_qs;
        }
        // A craft may have no words in R_SellerieProduits, in which case the loop below does
        // nothing. The line after the query sets one flag or the other, and both cases must occur
        // among the three crafts.
        auto mots = r(QStringLiteral("SELECT * FROM R_SellerieProduits WHERE \"Artisanat_Liste.Nom\" = ?"), {craft});
        (mots.empty() ? sansMots : avecMots) = true;
        for (const auto& m : mots) {
            // A word matches anywhere in an object's name. SQLite's LIKE ignores case for plain
            // ASCII letters only, so an accented letter must have the same case in the word and in
            // the name.
            auto trouvés = r(QStringLiteral("SELECT * FROM R_SellerieObjets WHERE \"Artisanat_Liste.Nom\" = ? AND "
                                            "\"Sellerie_ListeObjets.Nom\" LIKE ?"),
                             {craft, u"%"_qs + texte(m, u"Sellerie_ProduitsDétaillés.Nom"_qs) + u"%"_qs});
            EXPECT_FALSE(trouvés.empty()) << texte(m, u"Sellerie_ProduitsDétaillés.Nom"_qs).toStdString();
        }
    }
    EXPECT_TRUE(avecMots);
    EXPECT_TRUE(sansMots);
    EXPECT_TRUE(aucun);
}

// Every picture and icon that the realm's data names is in the program folder.
TEST_P(DonnéesRoyaume, ChaqueImageNomméeExiste)
{
    const QString royaumeDossier = u"Objets/"_qs + GetParam() + u"/"_qs;
    // Folders are paired with the selected columns by position: the first column uses the first
    // folder, the second uses the next. A query and its list must therefore keep the same length
    // and order. The Archerie query drops empty icons, which are not null and would otherwise
    // resolve to the folder itself.
    const std::vector<std::pair<QString, QStringList>> sources = {
        {u"SELECT Image, Icône FROM Classique_ListeObjets"_qs, {royaumeDossier, royaumeDossier + u"Icônes/"_qs}},
        {u"SELECT Icône FROM Archerie WHERE Icône <> ''"_qs, {royaumeDossier + u"Icônes/"_qs}},
        {u"SELECT Image, Icône FROM ArmesLégendaires_Images"_qs, {royaumeDossier, royaumeDossier + u"Icônes/"_qs}},
        {u"SELECT Icône FROM Secondaire_Produits"_qs, {royaumeDossier + u"Icônes/"_qs}},
        {u"SELECT Image, Icône FROM Sellerie_ListeObjets"_qs, {royaumeDossier, royaumeDossier + u"Icônes/"_qs}},
        {u"SELECT Icône FROM Arcanes_ListeObjets"_qs, {u"Objets/Commun/"_qs}},
    };
    int vus = 0;
    for (const auto& [sql, dossiers] : sources) {
        // The recordset is read directly and not through lignes(), whose map sorts by name: Icône
        // would come before Image and each would be looked for in the other's folder.
        auto rs = royaume->OpenRecordset(sql, {}, db::Snapshot);
        const QStringList champs = rs->nomsChamps();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            for (int i = 0; i < champs.size(); ++i) {
                const db::Valeur v = rs->Fields(champs[i]);
                // A null means that the row names no picture, which is allowed. A name that is
                // present must lead to a file.
                if (v.estNull())
                    continue;
                ++vus;
                const QString relatif = dossiers[i] + v.texte();
                EXPECT_TRUE(QFileInfo(bases().fichier(relatif)).isFile()) << relatif.toStdString();
            }
        }
    }
    // The minimum keeps the loop from succeeding on empty queries. The file below is then checked
    // by its fixed path, whatever the rows contain.
    EXPECT_GT(vus, 50);
    EXPECT_TRUE(QFileInfo(bases().fichier(u"Objets/Commun/PasImage.gif"_qs)).isFile());
}

// Each realm test runs three times, with the realm at the end of its name, as in ".../Albion". The
// parameter must stay purely alphanumeric to be accepted there by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Royaumes, DonnéesRoyaume,
                         ::testing::Values(u"Albion"_qs, u"Hibernia"_qs, u"Midgard"_qs),
                         [](const auto& info) { return info.param.toStdString(); });

// There is one alchemy database for the three realms, so these tests take no parameter and go
// through the realm columns themselves where they matter.
class DonnéesAlchimie : public ::testing::Test {
protected:
    void SetUp() override { alchimie = bases().alchimie(); }
    std::vector<Ligne> a(const QString& sql, const QVariantList& p = {}) { return lignes(*alchimie, sql, p); }
    std::unique_ptr<db::Database> alchimie;
};

// Products, details and objects of the alchemy panel, with complete recipes and needed objects.
TEST_F(DonnéesAlchimie, ChaqueObjetASaRecetteEtSonObjetNécessaire)
{
    std::set<QString> produits, détails;
    bool na = false, sansIcône = false, avecObjet = false;
    for (const auto& p : a(QStringLiteral("SELECT Nom FROM Produits"))) {
        const QString produit = texte(p, u"Nom"_qs);
        produits.insert(produit);
        // The detail names come from R_Alchimie and are then used, with the product, to filter
        // R_AlchimieObjet. The two stored queries must spell both names alike or the object list
        // comes back empty.
        auto ds = a(QStringLiteral("SELECT * FROM R_Alchimie WHERE \"Produits.Nom\" = ?"), {produit});
        ASSERT_FALSE(ds.empty()) << produit.toStdString();
        for (const auto& d : ds) {
            const QString détail = texte(d, u"ProduitsDétaillés.Nom"_qs);
            détails.insert(détail);
            auto objets = a(QStringLiteral("SELECT * FROM R_AlchimieObjet WHERE \"Produits.Nom\" = ? AND "
                                           "\"ProduitsDétaillés.Nom\" = ?"),
                            {produit, détail});
            ASSERT_GE(objets.size(), 2u) << détail.toStdString();
            for (const auto& o : objets) {
                SCOPED_TRACE(texte(o, u"ListeObjets.Nom"_qs).toStdString());
                for (const auto& [champ, valeur] : o) {
                    if (champ != u"Icône"_qs && champ != u"NomObjet"_qs)
                        EXPECT_FALSE(valeur.estNull()) << champ.toStdString();
                }
                EXPECT_NO_THROW(o.at(u"Revente"_qs).montant());
                // These four fields hold text and may contain "N/A". At least one object must do
                // so, to keep that case represented in the data.
                for (const QString& c : QStringList{u"Durée"_qs, u"Valeur"_qs, u"Résistance"_qs, u"Charges"_qs})
                    na |= texte(o, c) == u"N/A"_qs;
                sansIcône |= nul(o, u"Icône"_qs);
                // A null NomObjet means that the recipe needs no other object. Otherwise the name
                // must find exactly one, as a second match would leave open which recipe to
                // follow.
                if (!nul(o, u"NomObjet"_qs)) {
                    avecObjet = true;
                    auto besoin = a(QStringLiteral("SELECT * FROM R_AlchimieObjet WHERE \"ListeObjets.Nom\" = ?"),
                                    {texte(o, u"NomObjet"_qs)});
                    ASSERT_EQ(besoin.size(), 1u) << texte(o, u"NomObjet"_qs).toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(produits.count(u"Effets à déclenchement"_qs));
    EXPECT_TRUE(produits.count(u"Teintures"_qs));
    for (const QString& d : QStringList{u"Charges"_qs, u"Effets d'arme"_qs, u"Effets d'armure"_qs})
        EXPECT_TRUE(détails.count(d)) << d.toStdString();
    EXPECT_TRUE(na);
    EXPECT_TRUE(sansIcône);
    EXPECT_TRUE(avecObjet);
}

// A material stored with a placeholder ending is shown only where the realm's ending replaces
// it: first ingredient of an item effect, first material of a needed object made of metal
// bars, first material of a dye. Every such name has an ending for each realm.
TEST_F(DonnéesAlchimie, LesTerminaisonsDeRoyaumeCouvrentChaqueNomRemplacé)
{
    auto objets = a(QStringLiteral("SELECT * FROM R_AlchimieObjet"));
    // The test works in two passes: it first gathers the material names whose ending is replaced,
    // then checks each of them once for the three realms. The set removes the many repeats between
    // recipes.
    std::set<QString> remplacés;
    bool barre = false;
    for (const auto& o : objets) {
        const QString produit = texte(o, u"Produits.Nom"_qs);
        const QString premier = texte(o, u"Matériaux.Nom"_qs);
        if (produit == u"Effets à déclenchement"_qs || produit == u"Teintures"_qs)
            remplacés.insert(premier);
        if (!nul(o, u"NomObjet"_qs)) {
            // The needed object is followed one step, to its own first material. at(0) throws if
            // the object does not exist, which fails the test instead of skipping the case.
            const QString besoin = texte(a(QStringLiteral("SELECT \"Matériaux.Nom\" AS m FROM R_AlchimieObjet WHERE "
                                                          "\"ListeObjets.Nom\" = ?"),
                                           {texte(o, u"NomObjet"_qs)})
                                             .at(0),
                                         u"m"_qs);
            // A needed object whose first material is something other than metal bars is not
            // subject to replacement, so its name is not collected.
            if (besoin.startsWith(u"Barres de métal"_qs)) {
                barre = true;
                remplacés.insert(besoin);
            }
        }
    }
    EXPECT_TRUE(barre);
    for (const QString& nom : remplacés) {
        auto m = a(QStringLiteral("SELECT * FROM Matériaux WHERE Nom = ?"), {nom});
        // The ending is fetched by the material's name, so that name must be unique; each realm's
        // column must then hold a text.
        ASSERT_EQ(m.size(), 1u) << nom.toStdString();
        for (const QString& r : QStringList{u"Albion"_qs, u"Hibernia"_qs, u"Midgard"_qs})
            EXPECT_FALSE(texte(m.front(), r).isEmpty()) << nom.toStdString() << " " << r.toStdString();
    }
    // A placeholder anywhere else would reach the screen as it is stored.
    for (const auto& o : objets) {
        // The second to sixth materials are never completed with an ending, whatever the product,
        // so a trailing # is refused in all of them.
        for (const QString& c : QStringList{u"Matériaux_1.Nom"_qs, u"Matériaux_2.Nom"_qs, u"Matériaux_3.Nom"_qs, u"Matériaux_4.Nom"_qs,
                                u"Matériaux_5.Nom"_qs})
            EXPECT_FALSE(texte(o, c).endsWith(u'#')) << texte(o, u"ListeObjets.Nom"_qs).toStdString();
        // Item effects are the one product whose first material may end in #. A dye's first
        // material must have its realm endings, checked above, and must also be stored without the
        // #.
        if (texte(o, u"Produits.Nom"_qs) != u"Effets à déclenchement"_qs)
            EXPECT_FALSE(texte(o, u"Matériaux.Nom"_qs).endsWith(u'#')) << texte(o, u"ListeObjets.Nom"_qs).toStdString();
    }
    for (const auto& o : objets) {
        if (!nul(o, u"Icône"_qs))
            EXPECT_TRUE(QFileInfo(bases().fichier(u"Objets/Commun/"_qs + texte(o, u"Icône"_qs))).isFile())
                << texte(o, u"Icône"_qs).toStdString();
    }
}

// The basket table gives each new line its key.
TEST(DonnéesPanier, LaBaseDonneLaCléDeChaqueLigne)
{
    // This test adds rows, so it works on a folder of its own and leaves the one shared through
    // bases() unchanged. The count of two at the end also requires the basket table to start
    // empty.
    DossierProgramme dossier;
    auto base = db::Database::OpenDatabase(dossier.fichier(u"Panier.mdb"_qs));
    for (int i = 0; i < 2; ++i) {
        // The recordset is opened without the Snapshot argument used for reading elsewhere,
        // because a row is added through it. It is opened again for each line, so the second key
        // does not depend on state kept from the first.
        auto rs = base->OpenRecordset(u"SELECT * FROM PanierGlobal"_qs);
        // AddNew starts the row, the fields are filled in and Update stores it, in that order. Num
        // is deliberately left unset: the key has to come from the database.
        rs->AddNew();
        rs->setField(u"Nom"_qs, u"Épée longue en fer"_qs);
        rs->setField(u"Nb"_qs, u"2"_qs);
        // Amounts are given as text with a decimal comma, and the check at the end expects "76,29"
        // to come back in the same form after being stored.
        rs->setField(u"PrixCoûtant"_qs, u"66,5"_qs);
        rs->setField(u"PrixVente"_qs, u"76,29"_qs);
        rs->setField(u"Royaume"_qs, u"Albion"_qs);
        rs->setField(u"Acheteur"_qs, u"Nouvelle commande"_qs);
        rs->Update();
    }
    // Sorting by Num gives the rows a fixed order. Two different keys show that each insertion
    // received its own.
    auto lus = lignes(*base, u"SELECT Num, PrixVente FROM PanierGlobal ORDER BY Num"_qs);
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_NE(texte(lus[0], u"Num"_qs), texte(lus[1], u"Num"_qs));
    EXPECT_EQ(texte(lus[1], u"PrixVente"_qs), u"76,29"_qs);
}

}  // namespace
