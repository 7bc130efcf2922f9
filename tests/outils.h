#pragma once
// What the tests share: a program folder of their own, the program started on it with scripted
// dialogs, and the gestures of a person (click, choose, type) on the real controls.
#include "platform/controls/controles.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "shell/programme.h"
#include "impression.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

// A program folder of the test's own: copies of the databases, which the program writes, and
// links to the picture folders laid out by the build, which it only reads (a test that needs a
// picture missing or changed makes a folder of its own in place of the link).
class DossierProgramme {
public:
    DossierProgramme()
    {
        const QDir source(QStringLiteral(TAVREL_DOSSIER_CONSTRUIT));
        for (const QFileInfo& e : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString cible = m_dir.filePath(e.fileName());
            if (e.isDir())
                QFile::link(e.absoluteFilePath(), cible);
            else if (e.suffix() == u"mdb")
                QFile::copy(e.absoluteFilePath(), cible);
        }
    }
    QString chemin() const { return m_dir.path(); }
    QString fichier(const QString& relatif) const { return m_dir.filePath(relatif); }

private:
    QTemporaryDir m_dir;
};

// One value read straight from a database file of the folder.
inline QString lire(const QString& base, const QString& sql, const QVariantList& paramètres = {})
{
    auto b = db::Database::OpenDatabase(base);
    auto rs = b->OpenRecordset(sql, paramètres, db::Snapshot);
    return rs->Eof() ? QStringLiteral("<aucun>") : rs->Fields(rs->nomsChamps().front()).texte();
}

// Every row of a query, its fields joined by "|".
inline QStringList lignesSql(const QString& base, const QString& sql)
{
    auto b = db::Database::OpenDatabase(base);
    auto rs = b->OpenRecordset(sql, {}, db::Snapshot);
    QStringList lignes;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList champs;
        for (const QString& n : rs->nomsChamps())
            champs << rs->Fields(n).texte();
        lignes << champs.join(u'|');
    }
    return lignes;
}

// The entries of a combo box's list, in order.
inline QStringList entrées(ComboBox* c)
{
    QStringList e;
    for (int i = 0; i < c->ListCount(); ++i)
        e << c->List(i);
    return e;
}

inline void exécuterSql(const QString& base, const QString& sql, const QVariantList& paramètres = {})
{
    auto b = db::Database::OpenDatabase(base);
    b->Execute(sql, paramètres);
}

// Another program holding a database file, through a connection of its own, until it goes out
// of scope. Exclusive: nobody else reads or writes; Réservé: others read, nobody else writes.
class Verrou {
public:
    enum Genre { Exclusif, Réservé };
    explicit Verrou(const QString& chemin, Genre genre = Exclusif)
    {
        sqlite3_open_v2(chemin.toUtf8().constData(), &m_sqlite, SQLITE_OPEN_READWRITE, nullptr);
        const int code = sqlite3_exec(m_sqlite, genre == Exclusif ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr,
                                      nullptr, nullptr);
        EXPECT_EQ(code, SQLITE_OK) << chemin.toStdString();
    }
    ~Verrou()
    {
        sqlite3_exec(m_sqlite, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_sqlite);
    }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

private:
    sqlite3* m_sqlite = nullptr;
};

// Files the program may only read, as on read-only media, while it is in scope: the database
// layer opens them read-only, which holds for every user (root writes through file modes).
class LectureSeule {
public:
    explicit LectureSeule(const QStringList& fichiersOuDossiers) { db::définirLectureSeule(fichiersOuDossiers); }
    ~LectureSeule() { db::définirLectureSeule({}); }
    LectureSeule(const LectureSeule&) = delete;
    LectureSeule& operator=(const LectureSeule&) = delete;
};

// The bytes of a file, to tell that nothing at all was written to it.
inline QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestProgramme : public ::testing::Test {
protected:
    void TearDown() override { arrêter(); }

    bool démarrer()
    {
        arrêter();
        dialogues = std::make_unique<DialoguesScriptés>();
        prog = std::make_unique<Programme>(dossier.chemin(), dialogues.get());
        return prog->démarrer();
    }
    void arrêter()
    {
        prog.reset();
        dialogues.reset();
    }

    QString base(const QString& nom) const { return dossier.fichier(nom); }

    // A named control of a screen, of the expected kind.
    template <class T>
    T* contrôle(Form& f, const QString& nom)
    {
        T* c = dynamic_cast<T*>(f.contrôle(nom));
        EXPECT_NE(c, nullptr) << nom.toStdString();
        return c;
    }

    static void cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Types into a box as a person does: selects what is there, then types.
    static void taper(QLineEdit* b, const QString& texte)
    {
        b->setFocus();
        b->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            for (const QChar c : texte) {
                // QTest types only ASCII keys; other letters (é, ç…) go as the text of a key.
                if (c.unicode() < 128) {
                    QTest::keyClick(b, char(c.unicode()));
                } else {
                    QTest::sendKeyEvent(QTest::Press, b, Qt::Key_unknown, QString(c), Qt::NoModifier);
                    QTest::sendKeyEvent(QTest::Release, b, Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
            }
    }
    static void taper(TextBox* b, const QString& texte) { taper(b->saisie(), texte); }
    // Chooses an entry of a combo box's list, as the person's pick in its drop-down does.
    static void choisir(ComboBox* c, const QString& entrée)
    {
        const int i = c->findText(entrée);
        ASSERT_GE(i, 0) << entrée.toStdString();
        QComboBox* déroulante = c->saisie();
        déroulante->setCurrentIndex(i);
        emit déroulante->activated(i);
    }
    static void choisir(ListBox* l, int ligne)
    {
        ASSERT_LT(ligne, l->ListCount());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->rectangleLigne(ligne).center());
    }

    DossierProgramme dossier;
    std::unique_ptr<DialoguesScriptés> dialogues;
    std::unique_ptr<Programme> prog;
};
