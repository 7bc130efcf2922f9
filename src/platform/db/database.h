#pragma once
// The program's databases: SQLite files beside the program, opened for one operation and closed
// at its end. Record sets are read whole when opened; an updatable set writes each row to the
// file when it is saved.
#include "platform/numbers/nombres.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// What stopped a database operation, in the terms a person can act on.
enum class Cause {
    Autre,         // anything else: a missing table or field, a value the program cannot read…
    LectureSeule,  // the file, or its folder, is read-only
    DisquePlein,   // the disk holding the file is full
    Disque,        // the disk failed to read or write the file
    Inaccessible,  // the file cannot be opened for writing, or access to it is denied
    Occupée,       // another program holds the file longer than the wait
    Illisible,     // the file is no database
    Refusée,       // a rule of the database refused the change
};

// A database failure, with a French message for the person using the program.
class Erreur : public std::runtime_error {
public:
    explicit Erreur(const QString& message, Cause cause = Cause::Autre);
    QString message() const { return m_message; }
    Cause cause() const { return m_cause; }
    // The file cannot take a write now (read-only, full disk, disk failure, no access): nothing
    // the program does changes that, the person has to.
    bool écritureRefusée() const;
    // The message without its final full stop, to go on inside a sentence.
    QString motif() const;
    // The failure of an action told with its consequence. When the file cannot take a write:
    // "<motif> : <conséquence>." (« Le fichier Panier.mdb est en lecture seule : la ligne n'est
    // pas ajoutée au panier. »); otherwise `enTête`, then the message on a line of its own.
    Erreur refus(const QString& conséquence, const QString& enTête) const;

private:
    QString m_message;
    Cause m_cause = Cause::Autre;
};

// Where a field value comes from, for the message when it cannot be read: the file, the table
// and column it was read from (when the query names one), and what tells its row apart.
struct OrigineValeur {
    QString champ;     // the field as the program asked for it
    QString fichier;   // the database file's name
    QString table;     // the table the column belongs to; empty for a computed column
    QString colonne;   // the column's own name in that table
    QVariant repère;   // the row's name (or number); Null when the row has none
    int ligne = 0;     // the row's position in the record set, from 1
};

// One field value; money columns (declared CURRENCY) read as fixed-point amounts.
class Valeur {
public:
    Valeur() = default;
    Valeur(QVariant v, bool monétaire) : m_v(std::move(v)), m_monétaire(monétaire) {}

    bool estNull() const { return m_v.isNull(); }
    // Text as the program shows it: numbers in the locale's plain form, Null as empty text.
    QString texte() const;
    // The value as a number (a text is read in the locale); none for Null or a non-number.
    std::optional<double> nombre() const;
    // The value as a money amount; throws Erreur when it is Null or not a number.
    nombres::Montant montant() const;
    // The value as a 16-bit count, halves to even; throws Erreur when it does not fit.
    int16_t entier16() const;
    const QVariant& brut() const { return m_v; }

    void nommer(const QString& champ) { m_origine.champ = champ; }
    void situer(OrigineValeur origine) { m_origine = std::move(origine); }

private:
    // "Dans la base F, le champ C de la table T, ligne « N »," or as much of it as is known.
    QString situation() const;

    QVariant m_v;
    bool m_monétaire = false;
    OrigineValeur m_origine;
};

enum TypeRecordset { Dynaset, Snapshot };

class Database;

class Recordset {
public:
    ~Recordset();
    bool Eof() const { return m_courant < 0 || m_courant >= int(m_lignes.size()); }
    void MoveFirst();
    void MoveNext();
    int RecordCount() const { return int(m_lignes.size()); }
    QStringList nomsChamps() const { return m_noms; }
    // The field of the current row; throws Erreur for an unknown name or when there is no row.
    Valeur Fields(const QString& nom) const;

    // Editing: Edit (current row) or AddNew, then values as text, converted by the column's
    // declared type in the locale, then Update. Throws Erreur on a value the column cannot take.
    void Edit();
    void AddNew();
    void setField(const QString& nom, const QString& texte);
    void Update();
    void Close();

private:
    friend class Database;
    Recordset() = default;
    int indexChamp(const QString& nom) const;
    void trouverRepères();

    Database* m_base = nullptr;
    QString m_fichier;
    QString m_nomFichier;  // the file's name without its folder, as messages give it
    QStringList m_noms;
    std::vector<bool> m_monétaire;
    // Per column: the table and column it is read from, and the column that names its row (-1: none).
    std::vector<QString> m_tablesOrigine, m_colonnesOrigine;
    std::vector<int> m_repères;
    std::vector<std::vector<QVariant>> m_lignes;
    std::vector<qint64> m_rowids;
    QString m_table;  // the table rows are written to; empty for a read-only set
    int m_courant = -1;
    enum { Aucune, Modification, Ajout } m_édition = Aucune;
    std::vector<std::pair<QString, QString>> m_valeurs;
};

// A table of another database file, reached through its connection text ";DATABASE=<file>".
class TableLiée {
public:
    QString nom() const { return m_nom; }
    QString Connect() const { return m_connect; }
    // Writes the new connection text into the database; RefreshLink makes it take effect.
    void setConnect(const QString& texte);
    // For the rest of this run only, without writing the file: the link is read through this
    // connection text wherever the database is opened (for a file that cannot be written).
    void setConnectPourCetteSession(const QString& texte);
    // Re-attaches the linked file; throws Erreur when the file or its table is missing.
    void RefreshLink();

private:
    friend class Database;
    Database* m_base = nullptr;
    QString m_nom;
    QString m_connect;
};

class Database {
public:
    // Opens an existing file (never creates one); throws Erreur naming the file otherwise.
    static std::unique_ptr<Database> OpenDatabase(const QString& chemin);
    ~Database();

    // Values go in as bound parameters (the ? of the text, in order).
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, const QVariantList& paramètres = {},
                                             TypeRecordset type = Dynaset);
    // Reads a query's rows in order without keeping them, for long tables read once: `ligne` is
    // given the columns' names and each row's values, as a record set would hold them.
    void Parcourir(const QString& sql, const QVariantList& paramètres,
                   const std::function<void(const QStringList& noms, const std::vector<QVariant>& valeurs)>& ligne);
    // Runs a statement; returns the number of rows it changed.
    int Execute(const QString& sql, const QVariantList& paramètres = {});

    void BeginTrans();
    void CommitTrans();
    void Rollback();
    bool enTransaction() const;

    // The linked table of that name; throws Erreur when the database has none.
    TableLiée TableDefs(const QString& nom);
    // Whether a table or stored query of that name can be read on this connection.
    bool existe(const QString& nom);
    bool existeTable(const QString& nom);

    void Close();
    QString chemin() const { return m_chemin; }

private:
    friend class Recordset;
    friend class TableLiée;
    Database() = default;
    void attacherLiaisons();
    // Attaches the linked tables if not done yet; false when there was nothing left to do.
    bool attacherSiEnAttente();
    // Attaches one link and checks its file and table; with `vue`, also makes the view over it.
    void préparerLiaison(int numéro, const QString& nomTable, const QString& connect,
                         const QString& source, bool strict, bool vue = true);
    void créerRequêtesLiées();
    // The statement prepared (after attaching the links still to attach, if it needs them);
    // throws Erreur naming `quoi` and the text when it cannot be, or when the database is closed.
    sqlite3_stmt* préparer(const QString& sql);
    QString typeDéclaré(const QString& table, const QString& colonne);
    // Throws the Erreur of the connection's last failure; `sql` is the statement that failed,
    // read only to name the tables its short names stand for.
    [[noreturn]] void échec(const QString& sql);
    // The table that a short name of a statement or of a stored query stands for ("m0" in
    // « JOIN "Matériaux" AS m0 »); the short name itself when none is found.
    QString tableDuNomCourt(const QString& nomCourt, const QString& sql);
    sqlite3* m_sqlite = nullptr;
    QString m_chemin;
    int m_attachements = 0;
    bool m_liaisonsEnAttente = false;
};

// A transaction for a write of more than one row: begun when made, written by valider(), and
// rolled back when it goes out of scope without it (a failure half-way leaves nothing written).
class Transaction {
public:
    explicit Transaction(Database& base);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void valider();

private:
    Database& m_base;
    bool m_validée = false;
};

// Several readings that see the file as it stood at the first of them, under one lock instead of
// one each: for a series of statements that only read. Nothing when a transaction is open.
class Lecture {
public:
    explicit Lecture(Database& base);
    ~Lecture();
    Lecture(const Lecture&) = delete;
    Lecture& operator=(const Lecture&) = delete;

private:
    Database& m_base;
    bool m_ouverte = false;
};

// A database opened into a handle of its caller (and the record-set handle that goes with it):
// both are closed and set to nothing when it goes out of scope, whether the work succeeded or
// not. A transaction left open is rolled back by the closing.
class BaseOuverte {
public:
    BaseOuverte(std::unique_ptr<Database>& base, const QString& chemin, std::unique_ptr<Recordset>* enreg = nullptr);
    // Takes into the handle a database its caller has already opened.
    BaseOuverte(std::unique_ptr<Database>& base, std::unique_ptr<Database> ouverte,
                std::unique_ptr<Recordset>* enreg = nullptr);
    ~BaseOuverte();
    BaseOuverte(const BaseOuverte&) = delete;
    BaseOuverte& operator=(const BaseOuverte&) = delete;

    Database* operator->() const { return m_base.get(); }
    Database& operator*() const { return *m_base; }

private:
    std::unique_ptr<Database>& m_base;
    std::unique_ptr<Recordset>* m_enreg;
};

// How long a database held by another program is waited for before the action gives up with
// the message that it is in use (5 seconds).
void définirAttenteVerrou(int millisecondes);

// Files this run only reads, as when the program's folder is on read-only media: each database
// named here, or lying in a folder named here, is opened read-only, and every write to it is
// refused as to a read-only file. Empty (the default): every file is opened for reading and
// writing.
void définirLectureSeule(const QStringList& fichiersOuDossiers);

// Forgets the connection texts set for the session (TableLiée::setConnectPourCetteSession).
void oublierLiaisonsDeSession();

// The SQL function every connection has for the name filters: contient(texte, mot) is 1 when
// the text holds the word, case-insensitive with accented capitals folded, "%" and "_" taken
// literally (see platform/texte/correspondance.h); Null when either side is Null.
inline constexpr const char* kFonctionContient = "contient";

// A table or column name made from text, quoted as an SQL identifier.
QString identifiant(const QString& nom);

// The file that a link's connection text names (the text after ";DATABASE=").
QString fichierDeConnexion(const QString& connect);

}  // namespace db
