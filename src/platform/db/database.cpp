#include "platform/db/database.h"

#include "platform/texte/citation.h"
#include "platform/texte/correspondance.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>

namespace db {

namespace {

// Alias of the column that OpenRecordset puts in front of an updatable set; its values go to
// m_rowids and it stays out of the field names.
const char* const kRowid = "__rowid";

// Milliseconds to wait for a lock. It is read when a database is opened, so a change does not
// reach connections already open.
int gAttenteVerrou = 5000;

// Files and folders this run only reads; empty for the usual run.
QStringList gLectureSeule;

// Connection texts set for this run only, by file and linked table.
QHash<QString, QString> gLiaisonsDeSession;

QString cléLiaison(const QString& chemin, const QString& table)
{
    return QFileInfo(chemin).absoluteFilePath() + QChar(0x1f) + table;
}

bool enLectureSeule(const QString& chemin)
{
    if (gLectureSeule.isEmpty())
        return false;
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    for (const QString& entrée : gLectureSeule) {
        const QString e = QFileInfo(entrée).absoluteFilePath();
        if (absolu == e || absolu.startsWith(e + u'/'))
            return true;
    }
    return false;
}

QString fichierCourt(const QString& chemin) { return QFileInfo(chemin).fileName(); }

// SQLite's answer when another connection holds the file longer than the wait.
bool occupée(int code)
{
    // An extended result code keeps the primary code in its low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // or 5 + 2 × 256, and the mask gives back 5, SQLITE_BUSY.
    const int primaire = code & 0xff;
    return primaire == SQLITE_BUSY || primaire == SQLITE_LOCKED;
}

QString messageOccupée(const QString& chemin)
{
    return QStringLiteral("La base de données %1 est utilisée par un autre programme : réessayez quand il l'aura libérée.")
        .arg(chemin);
}

QString messageIllisible(const QString& chemin)
{
    return QStringLiteral("Le fichier %1 n'est pas une base de données lisible.").arg(chemin);
}

// The failure that SQLite's result code stands for, in words about the file: the person learns
// what is wrong with it and whether they can do something, never the engine's own text.
Erreur erreurDuCode(int code, const QString& chemin)
{
    const QString f = fichierCourt(chemin);
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Erreur(messageOccupée(chemin), Cause::Occupée);
    case SQLITE_READONLY:
        if (code == SQLITE_READONLY_DIRECTORY)
            return Erreur(QStringLiteral("Le dossier du fichier %1 est en lecture seule.").arg(f), Cause::LectureSeule);
        return Erreur(QStringLiteral("Le fichier %1 est en lecture seule.").arg(f), Cause::LectureSeule);
    case SQLITE_FULL:
        return Erreur(QStringLiteral("Le disque est plein, le fichier %1 ne peut plus grandir.").arg(f), Cause::DisquePlein);
    case SQLITE_IOERR:
        return Erreur(QStringLiteral("Le disque n'a pas pu lire ou écrire le fichier %1.").arg(f), Cause::Disque);
    case SQLITE_CANTOPEN:
        return Erreur(QStringLiteral("Le fichier %1 ne peut pas être écrit, son dossier n'acceptant pas l'écriture.").arg(f),
                      Cause::Inaccessible);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Erreur(QStringLiteral("L'accès au fichier %1 est refusé.").arg(f), Cause::Inaccessible);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Erreur(messageIllisible(chemin), Cause::Illisible);
    case SQLITE_CONSTRAINT:
        return Erreur(QStringLiteral("Le fichier %1 refuse cette modification.").arg(f), Cause::Refusée);
    case SQLITE_TOOBIG:
        return Erreur(QStringLiteral("Une valeur est trop longue pour le fichier %1.").arg(f));
    case SQLITE_NOMEM:
        return Erreur(QStringLiteral("La mémoire manque pour travailler sur le fichier %1.").arg(f));
    case SQLITE_ERROR:
        return Erreur(QStringLiteral("Le fichier %1 ne contient pas ce que le programme y cherche.").arg(f));
    default:
        return Erreur(QStringLiteral("Le fichier %1 ne peut pas être lu ou écrit (erreur %2 de la base de données).")
                          .arg(f)
                          .arg(code));
    }
}

// The one column of the first row of a query run straight on the connection; empty when it
// gives none or fails (used while a failure is being told, so it never throws).
QString valeurBrute(sqlite3* base, const QString& sql, const QString& paramètre)
{
    sqlite3_stmt* st = nullptr;
    QString valeur;
    if (sqlite3_prepare_v2(base, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        const QByteArray p = paramètre.toUtf8();
        sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
            valeur = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return valeur;
}

// Goes by the type of the stored value, not by the column's declaration: in SQLite two rows of one
// column may differ. Null becomes an invalid QVariant. Text and bytes are copied, because SQLite's
// pointers do not outlive the next step.
QVariant lireColonne(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                          sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                   sqlite3_column_bytes(st, i)));
    default:
        return QVariant();
    }
}

bool estMonétaire(const char* déclaré)
{
    // SQLite has no declared type for an expression, such as a sum, so such a column is not marked
    // as money.
    if (!déclaré)
        return false;
    const QString t = QString::fromUtf8(déclaré).toUpper();
    return t.contains(u"CURRENCY") || t.contains(u"MONEY");
}

// Binds the values in order; texts as UTF-8, numbers as numbers, invalid as Null.
void lier(sqlite3_stmt* st, const QVariantList& paramètres)
{
    for (int i = 0; i < paramètres.size(); ++i) {
        const QVariant& v = paramètres[i];
        // SQLite counts parameters from 1, the list from 0.
        const int n = i + 1;
        if (v.isNull() || !v.isValid()) {
            sqlite3_bind_null(st, n);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
            sqlite3_bind_int64(st, n, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            sqlite3_bind_double(st, n, v.toDouble());
            break;
        default: {
            const QByteArray t = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy: t is destroyed at the end of this
            // case, before the statement is stepped.
            sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        }
    }
}

// The rowid and the first column come from one table: the set can be written back to it.
bool mêmeTable(sqlite3_stmt* st)
{
    // Column 0 is the added rowid, column 1 the first field asked for. An expression has no table
    // name and gives null here, so a set that begins with one is not updatable.
    const char* a = sqlite3_column_table_name(st, 0);
    const char* b = sqlite3_column_table_name(st, 1);
    return a && b && qstrcmp(a, b) == 0;
}

// contient(texte, mot): the name filters' match (platform/texte/correspondance.h); Null when
// either side is Null, as LIKE gives.
void fonctionContient(sqlite3_context* ctx, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto lire = [](sqlite3_value* v) {
        // The text is asked for before its length: sqlite3_value_text may convert a number to
        // text, and the length must be that of the converted text.
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QString::fromUtf8(t, sqlite3_value_bytes(v));
    };
    sqlite3_result_int(ctx, correspondance::contient(lire(args[0]), lire(args[1])) ? 1 : 0);
}

// Owns a prepared statement and finalizes it at the end of the scope, also when an exception
// leaves it. Finalizing null does nothing, so st may stay null or be set back to it.
struct Instruction {
    sqlite3_stmt* st = nullptr;
    ~Instruction() { sqlite3_finalize(st); }
};

}  // namespace

Erreur::Erreur(const QString& message, Cause cause)
    : std::runtime_error(message.toStdString()), m_message(message), m_cause(cause)
{
}

bool Erreur::écritureRefusée() const
{
    return m_cause == Cause::LectureSeule || m_cause == Cause::DisquePlein || m_cause == Cause::Disque
           || m_cause == Cause::Inaccessible;
}

QString Erreur::motif() const
{
    QString m = m_message;
    while (m.endsWith(u'.'))
        m.chop(1);
    return m;
}

Erreur Erreur::refus(const QString& conséquence, const QString& enTête) const
{
    if (écritureRefusée())
        return Erreur(QStringLiteral("%1 : %2.").arg(motif(), conséquence), m_cause);
    return Erreur(enTête + u'\n' + m_message, m_cause);
}

// ----- Valeur -----

QString Valeur::texte() const
{
    if (m_v.isNull())
        return QString();
    switch (m_v.typeId()) {
    case QMetaType::LongLong:
        return nombres::texteEntier(m_v.toLongLong());
    case QMetaType::Double:
        if (m_monétaire) {
            // A double that depuisRéel refuses as an amount falls through to the plain text of a
            // real number.
            if (auto m = nombres::Montant::depuisRéel(m_v.toDouble()))
                return m->texte();
        }
        return nombres::texteRéel(m_v.toDouble());
    default:
        return m_v.toString();
    }
}

// Null gives no number rather than 0, and a text may give none either, so the caller has to test
// the result.
std::optional<double> Valeur::nombre() const
{
    if (m_v.isNull())
        return std::nullopt;
    switch (m_v.typeId()) {
    case QMetaType::LongLong:
        return double(m_v.toLongLong());
    case QMetaType::Double:
        return m_v.toDouble();
    default:
        return nombres::réel(m_v.toString());
    }
}

QString Valeur::situation() const
{
    const OrigineValeur& o = m_origine;
    QString t = QStringLiteral("le champ %1").arg(o.colonne.isEmpty() ? o.champ : o.colonne);
    if (!o.table.isEmpty())
        t += QStringLiteral(" de la table %1").arg(o.table);
    if (o.repère.typeId() == QMetaType::QString)
        t += QStringLiteral(", ligne « %1 »,").arg(citation::courte(o.repère.toString()));
    else if (!o.repère.isNull())
        t += QStringLiteral(", ligne n° %1,").arg(o.repère.toString());
    else if (o.ligne > 0)
        t += QStringLiteral(", ligne %1,").arg(o.ligne);
    if (!o.fichier.isEmpty())
        return QStringLiteral("Dans la base %1, ").arg(o.fichier) + t;
    return t.left(1).toUpper() + t.mid(1);
}

nombres::Montant Valeur::montant() const
{
    std::optional<nombres::Montant> m;
    if (m_v.typeId() == QMetaType::LongLong) {
        // A whole amount; one beyond the range is no amount (and would not fit ten-thousandths).
        const qlonglong n = m_v.toLongLong();
        if (n > -nombres::LimiteMontantDixMillièmes / 10000 && n < nombres::LimiteMontantDixMillièmes / 10000)
            m = nombres::Montant::depuisEntier(n);
    } else if (m_v.typeId() == QMetaType::Double) {
        m = nombres::Montant::depuisRéel(m_v.toDouble());
    } else if (!m_v.isNull()) {
        m = nombres::Montant::depuisTexte(m_v.toString());
    }
    if (!m)
        throw Erreur(QStringLiteral("%1 ne contient pas un prix (%2).").arg(situation(), nombres::plageDesMontants()));
    return *m;
}

int16_t Valeur::entier16() const
{
    std::optional<int16_t> n;
    if (m_v.typeId() == QMetaType::LongLong || m_v.typeId() == QMetaType::Double)
        n = nombres::entier16(m_v.toDouble());
    else if (!m_v.isNull())
        n = nombres::entier16(m_v.toString());
    if (!n)
        throw Erreur(QStringLiteral("%1 ne contient pas un nombre entier utilisable.").arg(situation()));
    return *n;
}

// ----- Recordset -----

Recordset::~Recordset() = default;

void Recordset::MoveFirst() { m_courant = 0; }

void Recordset::MoveNext()
{
    // Stops one past the last row: with 3 rows the index goes 0, 1, 2, 3 and stays at 3.
    if (m_courant < int(m_lignes.size()))
        ++m_courant;
}

// An exact match wins over one that differs only in case, so a set holding both Nom and NOM still
// gives each its own field. The result is -1 when neither kind of match exists.
int Recordset::indexChamp(const QString& nom) const
{
    int i = int(m_noms.indexOf(nom));
    if (i < 0) {
        for (int k = 0; k < m_noms.size(); ++k)
            if (m_noms[k].compare(nom, Qt::CaseInsensitive) == 0)
                return k;
    }
    return i;
}

Valeur Recordset::Fields(const QString& nom) const
{
    const int i = indexChamp(nom);
    if (i < 0)
        throw Erreur(QStringLiteral("Le champ %1 est absent de la base %2.").arg(nom, fichierCourt(m_fichier)));
    if (Eof())
        throw Erreur(QStringLiteral("Aucun enregistrement à lire pour le champ %1 dans la base %2.")
                         .arg(nom, fichierCourt(m_fichier)));
    const auto& ligne = m_lignes[size_t(m_courant)];
    Valeur v(ligne[size_t(i)], m_monétaire[size_t(i)]);
    const int repère = m_repères[size_t(i)];
    v.situer({nom, m_nomFichier, m_tablesOrigine[size_t(i)], m_colonnesOrigine[size_t(i)],
              repère < 0 ? QVariant() : ligne[size_t(repère)], m_courant + 1});
    return v;
}

// m_table is filled only when OpenRecordset obtained rowids for the set, so an empty one marks a
// set that cannot be written back. Calling Edit again drops the texts set since the last one.
void Recordset::Edit()
{
    if (m_table.isEmpty())
        throw Erreur(QStringLiteral("Ces enregistrements ne peuvent pas être modifiés."));
    if (Eof())
        throw Erreur(QStringLiteral("Aucun enregistrement à modifier."));
    m_édition = Modification;
    m_valeurs.clear();
}

// Needs no current row and does not move it. Update writes the new record to the table but does
// not add it to the rows held here; the set must be opened again to show it.
void Recordset::AddNew()
{
    if (m_table.isEmpty())
        throw Erreur(QStringLiteral("Aucun enregistrement ne peut être ajouté ici."));
    m_édition = Ajout;
    m_valeurs.clear();
}

void Recordset::setField(const QString& nom, const QString& texte)
{
    if (m_édition == Aucune)
        throw Erreur(QStringLiteral("Écriture du champ %1 hors d'une modification.").arg(nom));
    // A field set twice keeps its last text, so that its column appears once in the statement.
    for (auto& [n, t] : m_valeurs)
        if (n == nom) {
            t = texte;
            return;
        }
    m_valeurs.emplace_back(nom, texte);
}

void Recordset::Update()
{
    if (m_édition == Aucune)
        throw Erreur(QStringLiteral("Aucune modification à enregistrer."));
    if (!m_base || !m_base->m_sqlite)
        throw Erreur(QStringLiteral("La base de données est fermée."));

    // Each text is converted by the declared type of its column, the way the user typed it.
    QVariantList valeurs;
    QStringList colonnes;
    for (const auto& [nom, texte] : m_valeurs) {
        const QString déclaré = m_base->typeDéclaré(m_table, nom).toUpper();
        const auto refus = [&] {
            return Erreur(QStringLiteral("La valeur « %1 » ne convient pas au champ %2 de la table %3 (base %4).")
                              .arg(citation::courte(texte), nom, m_table, fichierCourt(m_fichier)));
        };
        QVariant v;
        if (déclaré.contains(u"CURRENCY") || déclaré.contains(u"MONEY")) {
            // Money stays a REAL of SQLite, as in the files already written: an amount of the
            // range has at most 15 significant digits, so the double nearest to it reads back
            // as that very amount (Montant::depuisRéel).
            const auto m = nombres::Montant::depuisTexte(texte);
            if (!m)
                throw refus();
            v = m->réel();
        } else if (déclaré.contains(u"INT")) {
            const auto d = nombres::réel(texte);
            if (!d)
                throw refus();
            const double r = std::nearbyint(*d);
            const bool court = déclaré.contains(u"SMALLINT");
            if (court ? (r < -32768.0 || r > 32767.0) : std::fabs(r) > 9.0e18)
                throw refus();
            v = qlonglong(r);
        } else if (déclaré.contains(u"REAL") || déclaré.contains(u"FLOA") || déclaré.contains(u"DOUB")
                   || déclaré.contains(u"NUM") || déclaré.contains(u"DEC")) {
            const auto d = nombres::réel(texte);
            if (!d)
                throw refus();
            v = *d;
        } else {
            v = texte;
        }
        colonnes << nom;
        valeurs << v;
    }

    QString sql;
    if (m_édition == Modification) {
        QStringList affectations;
        for (const QString& c : colonnes)
            affectations << identifiant(c) + QStringLiteral(" = ?");
        if (affectations.isEmpty()) {
            m_édition = Aucune;
            return;
        }
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(identifiant(m_table), affectations.join(u", "));
        valeurs << QVariant(qlonglong(m_rowids[size_t(m_courant)]));
    } else {
        QStringList noms, marques;
        for (const QString& c : colonnes) {
            noms << identifiant(c);
            marques << QStringLiteral("?");
        }
        sql = noms.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(identifiant(m_table))
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(identifiant(m_table), noms.join(u", "), marques.join(u", "));
    }
    m_base->Execute(sql, valeurs);

    if (m_édition == Modification) {
        for (int k = 0; k < colonnes.size(); ++k) {
            const int i = indexChamp(colonnes[k]);
            if (i >= 0)
                m_lignes[size_t(m_courant)][size_t(i)] = valeurs[k];
        }
    }
    m_édition = Aucune;
    m_valeurs.clear();
}

// Also lets go of the pointer to the database, so the closed set can outlive it.
void Recordset::Close()
{
    m_lignes.clear();
    m_rowids.clear();
    m_courant = -1;
    m_base = nullptr;
}

void Recordset::trouverRepères()
{
    // The column that names a value's row: "Nom" beside a bare name, "Matériaux_1.Nom" beside
    // "Matériaux_1.Prix", or the name of the same table; failing a name, its number.
    const auto chercher = [this](int i, const QString& colonne) {
        const QString& nom = m_noms[i];
        const int point = int(nom.lastIndexOf(u'.'));
        const QString voisin = point < 0 ? colonne : nom.left(point + 1) + colonne;
        if (const int j = int(m_noms.indexOf(voisin)); j >= 0)
            return j;
        if (!m_tablesOrigine[size_t(i)].isEmpty())
            for (int j = 0; j < m_noms.size(); ++j)
                if (m_tablesOrigine[size_t(j)] == m_tablesOrigine[size_t(i)] && m_colonnesOrigine[size_t(j)] == colonne)
                    return j;
        return -1;
    };
    m_repères.clear();
    for (int i = 0; i < m_noms.size(); ++i) {
        int j = chercher(i, QStringLiteral("Nom"));
        if (j < 0)
            j = chercher(i, QStringLiteral("Num"));
        m_repères.push_back(j);
    }
}

// ----- TableLiée -----

void TableLiée::setConnect(const QString& texte)
{
    // The file is written first: when this throws, m_connect still matches the stored text. The
    // attached file does not change until RefreshLink.
    m_base->Execute(QStringLiteral("UPDATE \"_Liaisons\" SET \"Connect\" = ? WHERE \"NomTable\" = ?"), {texte, m_nom});
    m_connect = texte;
}

void TableLiée::setConnectPourCetteSession(const QString& texte)
{
    gLiaisonsDeSession.insert(cléLiaison(m_base->m_chemin, m_nom), texte);
    m_connect = texte;
}

void TableLiée::RefreshLink()
{
    auto rs = m_base->OpenRecordset(
        QStringLiteral("SELECT rowid AS n, \"TableSource\" FROM \"_Liaisons\" WHERE \"NomTable\" = ?"), {m_nom},
        Snapshot);
    if (rs->Eof())
        throw Erreur(QStringLiteral("La table liée %1 est absente.").arg(m_nom));
    const int numéro = int(rs->Fields(QStringLiteral("n")).brut().toLongLong());
    // The last two arguments ask for an error when the file or source table is missing, and for no
    // view to be made. The old views are dropped on the way.
    m_base->préparerLiaison(numéro, m_nom, m_connect, rs->Fields(QStringLiteral("TableSource")).texte(), true, false);
    // The link's file and table are there. Its view and the stored queries that read it are made
    // by the first statement that needs them: a connection closed at once makes none.
    m_base->m_liaisonsEnAttente = true;
}

// ----- Database -----

std::unique_ptr<Database> Database::OpenDatabase(const QString& chemin)
{
    // By default SQLite counts every allocation under one lock of the whole process, and
    // connections on different threads then wait on one another; the count is not used. This
    // has to be said before SQLite starts, hence before the first connection.
    [[maybe_unused]] static const int prêt = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize();
    }();
    if (!QFileInfo(chemin).isFile())
        throw Erreur(QStringLiteral("La base de données %1 est introuvable.").arg(chemin));
    std::unique_ptr<Database> base(new Database);
    base->m_chemin = chemin;
    // A connection is used by one thread at a time, the one that opened it or the one it is
    // handed to once that one is done with it: it needs no lock of its own.
    const int accès = enLectureSeule(chemin) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(chemin.toUtf8().constData(), &base->m_sqlite, accès | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        throw Erreur(QStringLiteral("La base de données %1 ne peut pas être ouverte.").arg(chemin), Cause::Inaccessible);
    sqlite3_busy_timeout(base->m_sqlite, gAttenteVerrou);
    // A name in double quotes is a name, never a text: a missing column is reported as missing.
    sqlite3_db_config(base->m_sqlite, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // The per-connection views of the linked tables live in memory: no temporary file is made
    // each time a database is opened.
    sqlite3_exec(base->m_sqlite, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(base->m_sqlite, kFonctionContient, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               fonctionContient, nullptr, nullptr, nullptr);
    const int code = sqlite3_exec(base->m_sqlite, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        throw occupée(code) ? erreurDuCode(code, chemin) : Erreur(messageIllisible(chemin), Cause::Illisible);
    // Linked tables are attached by the first statement that needs them: most operations read
    // the file's own tables, and attaching costs as much as opening.
    base->m_liaisonsEnAttente = true;
    return base;
}

Database::~Database() { Close(); }

void Database::Close()
{
    if (m_sqlite) {
        // sqlite3_close_v2 accepts statements not yet finalized and frees the connection after the
        // last of them. The null pointer lets Close run twice, as it does when the destructor
        // follows, and tells the other methods that the base is closed.
        sqlite3_close_v2(m_sqlite);
        m_sqlite = nullptr;
    }
}

void Database::échec(const QString& sql)
{
    if (!m_sqlite)
        throw Erreur(QStringLiteral("La base de données %1 est fermée.").arg(fichierCourt(m_chemin)));
    const int code = sqlite3_extended_errcode(m_sqlite);
    if ((code & 0xff) == SQLITE_ERROR) {
        // What is missing is named as the person finds it in the file: its table and field,
        // never the short names of a query nor the engine's names of the files it reads.
        const QString raison = QString::fromUtf8(sqlite3_errmsg(m_sqlite));
        static const QRegularExpression tableAbsente(QStringLiteral("^no such (?:table|view): (.+)$"));
        static const QRegularExpression champAbsent(QStringLiteral("^no such column: (.+)$"));
        static const QRegularExpression champNonNommé(QStringLiteral("^table (.+) has no column named (.+)$"));
        const auto base = [&](const QString& schéma) {
            // A linked file is attached under a name of its own; the file is what the person knows.
            if (schéma.startsWith(u"lien_")) {
                const QString fichier = valeurBrute(m_sqlite, QStringLiteral("SELECT file FROM pragma_database_list WHERE name = ?"), schéma);
                if (!fichier.isEmpty())
                    return QStringLiteral("la base liée %1").arg(fichierCourt(fichier));
            }
            return QStringLiteral("la base %1").arg(fichierCourt(m_chemin));
        };
        // "schéma.table": the schema is main, temp or a link's.
        const auto sansSchéma = [](const QString& nom, QString* schéma) {
            const int point = int(nom.indexOf(u'.'));
            static const QRegularExpression schémas(QStringLiteral("^(main|temp|lien_[0-9]+)$"));
            if (point > 0 && schémas.match(nom.left(point)).hasMatch()) {
                *schéma = nom.left(point);
                return nom.mid(point + 1);
            }
            return nom;
        };
        if (const auto m = tableAbsente.match(raison); m.hasMatch()) {
            QString schéma;
            const QString table = sansSchéma(m.captured(1), &schéma);
            throw Erreur(QStringLiteral("La table %1 est absente de %2.").arg(table, base(schéma)));
        }
        if (const auto m = champNonNommé.match(raison); m.hasMatch()) {
            QString schéma;
            const QString table = sansSchéma(m.captured(1), &schéma);
            throw Erreur(QStringLiteral("Le champ %1 est absent de la table %2 de %3.").arg(m.captured(2), table, base(schéma)));
        }
        if (const auto m = champAbsent.match(raison); m.hasMatch()) {
            QString schéma;
            const QString nom = sansSchéma(m.captured(1), &schéma);
            const int point = int(nom.lastIndexOf(u'.'));
            if (point > 0) {
                // "m0.Prix": the field of the table that the query calls m0.
                const QString table = tableDuNomCourt(nom.left(point), sql);
                if (!table.isEmpty())
                    throw Erreur(QStringLiteral("Le champ %1 de la table %2 est absent de %3.")
                                     .arg(nom.mid(point + 1), table, base(schéma)));
            }
            throw Erreur(QStringLiteral("Le champ %1 est absent de %2.").arg(nom, base(schéma)));
        }
    }
    throw erreurDuCode(code, m_chemin);
}

QString Database::tableDuNomCourt(const QString& nomCourt, const QString& sql)
{
    // « FROM "Matériaux" AS m0 », « JOIN main."Matériaux" m0 »: the name before the short one.
    const QString court = QRegularExpression::escape(nomCourt);
    const QRegularExpression motif(
        QStringLiteral("(?:FROM|JOIN)\\s+(?:(?:\"(?:[^\"]|\"\")*\"|\\w+)\\s*\\.\\s*)?(\"(?:[^\"]|\"\")*\"|\\w+)"
                       "\\s+(?:AS\\s+)?(?:\"%1\"|%1)(?![\\w\"])")
            .arg(court),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const auto chercher = [&](const QString& texte) {
        const auto m = motif.match(texte);
        if (!m.hasMatch())
            return QString();
        QString t = m.captured(1);
        if (t.startsWith(u'"')) {
            t = t.mid(1, t.size() - 2);
            t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        }
        return t;
    };
    if (QString t = chercher(sql); !t.isEmpty())
        return t;
    // The statement read stored queries: the short name is one of theirs.
    for (const char* maître : {"main.sqlite_master", "sqlite_temp_master"}) {
        sqlite3_stmt* st = nullptr;
        const QByteArray lecture = QStringLiteral("SELECT sql FROM %1 WHERE type = 'view'").arg(QLatin1String(maître)).toUtf8();
        QString trouvée;
        if (sqlite3_prepare_v2(m_sqlite, lecture.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (trouvée.isEmpty() && sqlite3_step(st) == SQLITE_ROW)
                trouvée = chercher(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
        if (!trouvée.isEmpty())
            return trouvée;
    }
    // A table named in full.
    if (!valeurBrute(m_sqlite, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name = ?"), nomCourt)
             .isEmpty())
        return nomCourt;
    return QString();
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const QVariantList& paramètres,
                                                   TypeRecordset type)
{
    if (!m_sqlite)
        throw Erreur(QStringLiteral("La base de données %1 est fermée.").arg(fichierCourt(m_chemin)));
    Instruction ins;
    int premier = 0;
    if (type == Dynaset) {
        // An updatable set keeps each row's rowid, so that its rows can be written back.
        const QString t = sql.trimmed();
        if (t.startsWith(QStringLiteral("SELECT "), Qt::CaseInsensitive)
            && !t.mid(7).trimmed().startsWith(QStringLiteral("DISTINCT"), Qt::CaseInsensitive)) {
            const QByteArray réécrit =
                (QStringLiteral("SELECT rowid AS \"%1\", ").arg(QLatin1String(kRowid)) + t.mid(7)).toUtf8();
            if (sqlite3_prepare_v2(m_sqlite, réécrit.constData(), -1, &ins.st, nullptr) == SQLITE_OK
                && sqlite3_column_count(ins.st) > 1 && mêmeTable(ins.st))
                premier = 1;
            else {
                sqlite3_finalize(ins.st);
                ins.st = nullptr;
            }
        }
    }
    if (!ins.st) {
        const QByteArray texte = sql.toUtf8();
        if (sqlite3_prepare_v2(m_sqlite, texte.constData(), -1, &ins.st, nullptr) != SQLITE_OK) {
            // Attached now, the links may also make the set updatable: it is opened again.
            if (attacherSiEnAttente())
                return OpenRecordset(sql, paramètres, type);
            échec(sql);
        }
    }
    lier(ins.st, paramètres);

    std::unique_ptr<Recordset> rs(new Recordset);
    rs->m_base = this;
    rs->m_fichier = m_chemin;
    rs->m_nomFichier = fichierCourt(m_chemin);
    const int n = sqlite3_column_count(ins.st);
    for (int i = premier; i < n; ++i) {
        rs->m_noms << QString::fromUtf8(sqlite3_column_name(ins.st, i));
        rs->m_monétaire.push_back(estMonétaire(sqlite3_column_decltype(ins.st, i)));
        rs->m_tablesOrigine.push_back(QString::fromUtf8(sqlite3_column_table_name(ins.st, i)));
        rs->m_colonnesOrigine.push_back(QString::fromUtf8(sqlite3_column_origin_name(ins.st, i)));
    }
    rs->trouverRepères();
    if (premier == 1)
        rs->m_table = QString::fromUtf8(sqlite3_column_table_name(ins.st, 1));
    int code;
    while ((code = sqlite3_step(ins.st)) == SQLITE_ROW) {
        std::vector<QVariant> ligne;
        ligne.reserve(size_t(n - premier));
        for (int i = premier; i < n; ++i)
            ligne.push_back(lireColonne(ins.st, i));
        rs->m_lignes.push_back(std::move(ligne));
        if (premier == 1)
            rs->m_rowids.push_back(sqlite3_column_int64(ins.st, 0));
    }
    if (code != SQLITE_DONE)
        échec(sql);
    rs->m_courant = 0;
    return rs;
}

sqlite3_stmt* Database::préparer(const QString& sql)
{
    if (!m_sqlite)
        throw Erreur(QStringLiteral("La base de données %1 est fermée.").arg(fichierCourt(m_chemin)));
    const QByteArray texte = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // A statement that reads a link not attached yet is prepared again once it is.
    while (sqlite3_prepare_v2(m_sqlite, texte.constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        st = nullptr;
        if (!attacherSiEnAttente())
            échec(sql);
    }
    return st;
}

void Database::Parcourir(const QString& sql, const QVariantList& paramètres,
                         const std::function<void(const QStringList&, const std::vector<QVariant>&)>& ligne)
{
    Instruction ins;
    ins.st = préparer(sql);
    lier(ins.st, paramètres);
    const int n = sqlite3_column_count(ins.st);
    QStringList noms;
    for (int i = 0; i < n; ++i)
        noms << QString::fromUtf8(sqlite3_column_name(ins.st, i));
    std::vector<QVariant> valeurs;
    valeurs.resize(size_t(n));
    int code;
    while ((code = sqlite3_step(ins.st)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i)
            valeurs[size_t(i)] = lireColonne(ins.st, i);
        ligne(noms, valeurs);
    }
    if (code != SQLITE_DONE)
        échec(sql);
}

int Database::Execute(const QString& sql, const QVariantList& paramètres)
{
    Instruction ins;
    ins.st = préparer(sql);
    lier(ins.st, paramètres);
    int code;
    while ((code = sqlite3_step(ins.st)) == SQLITE_ROW) {
    }
    if (code != SQLITE_DONE)
        échec(sql);
    return sqlite3_changes(m_sqlite);
}

// IMMEDIATE takes the write lock at once: a file held by another program is reported here, after
// the wait, and not at the first write halfway through the work.
void Database::BeginTrans() { Execute(QStringLiteral("BEGIN IMMEDIATE")); }
void Database::CommitTrans() { Execute(QStringLiteral("COMMIT")); }
void Database::Rollback()
{
    // SQLite ends a transaction by itself after certain errors, such as a full disk, and a
    // ROLLBACK with none open is an error.
    if (enTransaction())
        Execute(QStringLiteral("ROLLBACK"));
}
// SQLite turns autocommit off at BEGIN and on again when the transaction ends.
bool Database::enTransaction() const { return m_sqlite && !sqlite3_get_autocommit(m_sqlite); }

// ----- Transaction, BaseOuverte -----

Transaction::Transaction(Database& base) : m_base(base) { m_base.BeginTrans(); }

Transaction::~Transaction()
{
    if (m_validée)
        return;
    // An exception that leaves a destructor ends the program, so Erreur stops here.
    try {
        m_base.Rollback();
    } catch (const Erreur&) {
        // Closing the connection rolls back what is left.
    }
}

void Transaction::valider()
{
    // The mark is set only after COMMIT has succeeded: if it throws, the destructor still rolls
    // back.
    m_base.CommitTrans();
    m_validée = true;
}

Lecture::Lecture(Database& base) : m_base(base)
{
    if (!m_base.enTransaction()) {
        m_base.Execute(QStringLiteral("BEGIN"));
        m_ouverte = true;
    }
}

Lecture::~Lecture()
{
    if (!m_ouverte || !m_base.enTransaction())
        return;
    try {
        m_base.Execute(QStringLiteral("COMMIT"));
    } catch (const Erreur&) {
        // Closing the connection ends what is left.
    }
}

// Works on the caller's own pointers, which must outlive this object. When OpenDatabase throws,
// the assignment does not take place and the caller's pointer keeps what it held.
BaseOuverte::BaseOuverte(std::unique_ptr<Database>& base, const QString& chemin, std::unique_ptr<Recordset>* enreg)
    : m_base(base), m_enreg(enreg)
{
    m_base = Database::OpenDatabase(chemin);
}

BaseOuverte::BaseOuverte(std::unique_ptr<Database>& base, std::unique_ptr<Database> ouverte,
                         std::unique_ptr<Recordset>* enreg)
    : m_base(base), m_enreg(enreg)
{
    m_base = std::move(ouverte);
}

BaseOuverte::~BaseOuverte()
{
    // The record set goes first because it holds a plain pointer to the database destroyed below.
    if (m_enreg && *m_enreg) {
        (*m_enreg)->Close();
        m_enreg->reset();
    }
    if (m_base) {
        m_base->Close();
        m_base.reset();
    }
}

void définirAttenteVerrou(int millisecondes) { gAttenteVerrou = millisecondes; }

void définirLectureSeule(const QStringList& fichiersOuDossiers) { gLectureSeule = fichiersOuDossiers; }

void oublierLiaisonsDeSession() { gLiaisonsDeSession.clear(); }

bool Database::existe(const QString& nom)
{
    // Linked tables exist only as temporary views once attached. The query below succeeds without
    // them, so it would not set off the attaching by itself; it has to be asked for here.
    attacherSiEnAttente();
    auto rs = OpenRecordset(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE name = ?1 "
                                           "UNION SELECT name FROM main.sqlite_master WHERE name = ?1"),
                            {nom}, Snapshot);
    return !rs->Eof();
}

QString Database::typeDéclaré(const QString& table, const QString& colonne)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT type, name FROM pragma_table_info(?)"), {table}, Snapshot);
    for (; !rs->Eof(); rs->MoveNext())
        if (rs->Fields(QStringLiteral("name")).texte().compare(colonne, Qt::CaseInsensitive) == 0)
            return rs->Fields(QStringLiteral("type")).texte();
    throw Erreur(QStringLiteral("Le champ %1 est absent de la table %2.").arg(colonne, table));
}

TableLiée Database::TableDefs(const QString& nom)
{
    // Checked first so that a file without links gets a message about the table asked for, not
    // about _Liaisons. The TableLiée returned points to this Database and must not outlive it.
    if (!existeTable(QStringLiteral("_Liaisons")))
        throw Erreur(QStringLiteral("La table liée %1 est absente de %2.").arg(nom, fichierCourt(m_chemin)));
    auto rs = OpenRecordset(QStringLiteral("SELECT \"Connect\" FROM \"_Liaisons\" WHERE \"NomTable\" = ?"), {nom},
                            Snapshot);
    if (rs->Eof())
        throw Erreur(QStringLiteral("La table liée %1 est absente de %2.").arg(nom, fichierCourt(m_chemin)));
    TableLiée t;
    t.m_base = this;
    t.m_nom = nom;
    t.m_connect = rs->Fields(QStringLiteral("Connect")).texte();
    return t;
}

// Looks only at real tables of the main file and, unlike existe, does not ask for the links, so
// the attaching code can use it on itself.
bool Database::existeTable(const QString& nom)
{
    auto rs = OpenRecordset(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name = ?"),
                            {nom}, Snapshot);
    return !rs->Eof();
}

bool Database::attacherSiEnAttente()
{
    if (!m_liaisonsEnAttente || !m_sqlite)
        return false;
    // Cleared before the work starts: attaching runs statements that come back here when they fail
    // to prepare, and a flag still set would start it again inside itself. The answer true means
    // that attaching was tried, not that a link was found.
    m_liaisonsEnAttente = false;
    attacherLiaisons();
    return true;
}

void Database::attacherLiaisons()
{
    if (!existeTable(QStringLiteral("_Liaisons")))
        return;
    auto rs = OpenRecordset(
        QStringLiteral("SELECT rowid AS n, \"NomTable\", \"Connect\", \"TableSource\" FROM \"_Liaisons\""), {},
        Snapshot);
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString nomTable = rs->Fields(QStringLiteral("NomTable")).texte();
        QString connect = rs->Fields(QStringLiteral("Connect")).texte();
        if (!gLiaisonsDeSession.isEmpty())
            connect = gLiaisonsDeSession.value(cléLiaison(m_chemin, nomTable), connect);
        préparerLiaison(int(rs->Fields(QStringLiteral("n")).brut().toLongLong()), nomTable, connect,
                        rs->Fields(QStringLiteral("TableSource")).texte(), false);
    }
    créerRequêtesLiées();
}

void Database::préparerLiaison(int numéro, const QString& nomTable, const QString& connect, const QString& source,
                               bool strict, bool vue)
{
    const QString schéma = QStringLiteral("lien_%1").arg(numéro);
    // Queries reading the link go first, then the link itself.
    if (existeTable(QStringLiteral("_RequêtesLiées"))) {
        auto req = OpenRecordset(QStringLiteral("SELECT \"Nom\" FROM \"_RequêtesLiées\""), {}, Snapshot);
        for (; !req->Eof(); req->MoveNext())
            Execute(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(identifiant(req->Fields(QStringLiteral("Nom")).texte())));
    }
    Execute(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(identifiant(nomTable)));
    auto attachées = OpenRecordset(QStringLiteral("SELECT name FROM pragma_database_list WHERE name = ?"), {schéma},
                                   Snapshot);
    if (!attachées->Eof())
        Execute(QStringLiteral("DETACH DATABASE %1").arg(identifiant(schéma)));

    const QString fichier = fichierDeConnexion(connect);
    if (!QFileInfo(fichier).isFile()) {
        if (strict)
            throw Erreur(QStringLiteral("La base liée %1 de la table %2 est introuvable.").arg(fichier, nomTable));
        return;
    }
    // A linked file that is damaged or held by another program is named, not the realm file.
    {
        Instruction attache;
        const QByteArray sql = QStringLiteral("ATTACH DATABASE ? AS %1").arg(identifiant(schéma)).toUtf8();
        sqlite3_prepare_v2(m_sqlite, sql.constData(), -1, &attache.st, nullptr);
        lier(attache.st, {fichier});
        int code = sqlite3_step(attache.st);
        if (code == SQLITE_DONE) {
            const QByteArray lecture = QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(identifiant(schéma)).toUtf8();
            code = sqlite3_exec(m_sqlite, lecture.constData(), nullptr, nullptr, nullptr);
            if (code != SQLITE_OK)
                Execute(QStringLiteral("DETACH DATABASE %1").arg(identifiant(schéma)));
        }
        if (code != SQLITE_DONE && code != SQLITE_OK)
            throw occupée(code) ? erreurDuCode(code, fichier) : Erreur(messageIllisible(fichier), Cause::Illisible);
    }
    auto présente = OpenRecordset(
        QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(identifiant(schéma)),
        {source}, Snapshot);
    if (présente->Eof()) {
        Execute(QStringLiteral("DETACH DATABASE %1").arg(identifiant(schéma)));
        if (strict)
            throw Erreur(QStringLiteral("La table %1 est absente de la base liée %2.").arg(source, fichier));
        return;
    }
    if (!vue)
        return;
    Execute(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM %2.%3")
                .arg(identifiant(nomTable), identifiant(schéma), identifiant(source)));
}

void Database::créerRequêtesLiées()
{
    if (!existeTable(QStringLiteral("_RequêtesLiées")))
        return;
    auto rs = OpenRecordset(QStringLiteral("SELECT \"Nom\", \"Texte\" FROM \"_RequêtesLiées\" ORDER BY \"Ordre\""), {},
                            Snapshot);
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString nom = rs->Fields(QStringLiteral("Nom")).texte();
        Execute(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(identifiant(nom)));
        // The text of the query goes in as SQL because a view definition cannot take bound
        // parameters.
        const QByteArray sql = QStringLiteral("CREATE TEMP VIEW %1 AS %2")
                                   .arg(identifiant(nom), rs->Fields(QStringLiteral("Texte")).texte())
                                   .toUtf8();
        // A query whose link is not attached stays absent: reading it then names it as missing.
        sqlite3_exec(m_sqlite, sql.constData(), nullptr, nullptr, nullptr);
    }
}

// Quotes a name for use in SQL, where names cannot be bound as values. A quote inside is doubled:
// a"b becomes "a""b".
QString identifiant(const QString& nom)
{
    QString t = nom;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

// Takes everything after DATABASE=, which is 9 characters long, to the end of the text:
// ";DATABASE=stock.db" gives stock.db. Anything written after the path would become part of it. A
// text without this key is taken as the path itself.
QString fichierDeConnexion(const QString& connect)
{
    const int i = int(connect.indexOf(QStringLiteral("DATABASE="), 0, Qt::CaseInsensitive));
    return i < 0 ? connect : connect.mid(i + 9);
}

}  // namespace db
