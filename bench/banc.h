/*
 * Builds a throwaway copy of the program folder, seeds its databases, and starts the program
 * inside the benchmark's own process. lancerBancs has to run first, because it creates the
 * QApplication that the screens need; each benchmark then constructs a Banc and drives the screens
 * through programme(). Copying and start-up happen in the constructor, so they stay outside the
 * timed loop.
 */
#pragma once
// What the benchmarks share: the program started on a program folder of their own.
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/programme.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// A program folder of its own, copied from the one the build laid out, with n basket lines.
class Banc {
public:
    explicit Banc(int lignes = 0)
    {
        const QDir source(QStringLiteral(TAVREL_DOSSIER_CONSTRUIT));
        QDirIterator it(source.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString fichier = it.next();
            const QString relatif = source.relativeFilePath(fichier);
            // Only a top-level "tavrel" matches, since the whole relative path is compared.
            if (relatif == u"tavrel" || relatif.endsWith(u".provisoire"))
                continue;
            const QString cible = m_dossier.filePath(relatif);
            QDir().mkpath(QFileInfo(cible).path());
            QFile::copy(fichier, cible);
        }
        {
            // The realm is written before démarrer() runs, so start-up finds it in place.
            auto base = db::Database::OpenDatabase(m_dossier.filePath(QStringLiteral("Config.mdb")));
            base->Execute(QStringLiteral("UPDATE DernierRoyaume SET Nom = 'Albion'"));
        }
        auto base = db::Database::OpenDatabase(m_dossier.filePath(QStringLiteral("Panier.mdb")));
        base->BeginTrans();
        // With lignes = 3 the names run "Objet n° 3", 2, 1, against insertion order; quantities
        // cycle from 1 to 7.
        for (int i = 0; i < lignes; ++i)
            base->Execute(QStringLiteral("INSERT INTO PanierGlobal (Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur) "
                                         "VALUES (?, ?, ?, ?, 'Albion', 'Nouvelle commande')"),
                          {QStringLiteral("Objet n° %1").arg(lignes - i), 1 + i % 7, 12.3456 + i, 14.8147 + i});
        base->CommitTrans();
        m_programme = std::make_unique<Programme>(m_dossier.path(), &m_dialogues);
        m_programme->démarrer();
    }
    // The program goes while its dialogs and folder still exist; QTemporaryDir then deletes the
    // folder.
    ~Banc() { m_programme.reset(); }
    Programme& programme() { return *m_programme; }

private:
    QTemporaryDir m_dossier;
    DialoguesScriptés m_dialogues;
    std::unique_ptr<Programme> m_programme;
};


// The main of a benchmark program: headless, French locale pinned, then the benchmarks.
inline int lancerBancs(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QLocale français(QLocale::French, QLocale::France);
    QLocale::setDefault(français);
    nombres::définirLocale(français);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
