// The basket with 100, 1 000 and 10 000 lines: how long the basket screen takes to become active
// (lists of the shown order refilled, both totals summed) and how long a calculator takes to add
// one line. Every line is an unsaved line of the current realm, so the screen lists them all.
#include "basket/frm_Panier.h"
#include "basket/ligne_panier.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/programme.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder of its own, copied from the one the build laid out, with n basket lines.
class Banc {
public:
    explicit Banc(int lignes)
    {
        const QDir source(QStringLiteral(TAVREL_DOSSIER_CONSTRUIT));
        QDirIterator it(source.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString fichier = it.next();
            const QString relatif = source.relativeFilePath(fichier);
            if (relatif == u"tavrel" || relatif.endsWith(u".provisoire"))
                continue;
            const QString cible = m_dossier.filePath(relatif);
            QDir().mkpath(QFileInfo(cible).path());
            QFile::copy(fichier, cible);
        }
        {
            auto base = db::Database::OpenDatabase(m_dossier.filePath(QStringLiteral("Config.mdb")));
            base->Execute(QStringLiteral("UPDATE DernierRoyaume SET Nom = 'Albion'"));
        }
        auto base = db::Database::OpenDatabase(m_dossier.filePath(QStringLiteral("Panier.mdb")));
        base->BeginTrans();
        for (int i = 0; i < lignes; ++i)
            base->Execute(QStringLiteral("INSERT INTO PanierGlobal (Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur) "
                                         "VALUES (?, ?, ?, ?, 'Albion', 'Nouvelle commande')"),
                          {QStringLiteral("Objet n° %1").arg(lignes - i), 1 + i % 7, 12.3456 + i, 14.8147 + i});
        base->CommitTrans();
        m_programme = std::make_unique<Programme>(m_dossier.path(), &m_dialogues);
        m_programme->démarrer();
    }
    ~Banc() { m_programme.reset(); }
    Programme& programme() { return *m_programme; }

private:
    QTemporaryDir m_dossier;
    DialoguesScriptés m_dialogues;
    std::unique_ptr<Programme> m_programme;
};

void ActivationPanier(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    frm_Panier& panier = banc.programme().Panier();
    for (auto _ : state) {
        state.PauseTiming();
        panier.Hide();
        state.ResumeTiming();
        panier.Show();  // the screen becomes active: its activation handler runs
    }
    if (panier.lst_Objet->ListCount() != state.range(0))
        state.SkipWithError("the screen does not list every line");
}

void AjoutLigne(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    const LignePanier ligne{QStringLiteral("Arc long"), QStringLiteral("2"), QStringLiteral("76,29"),
                            QStringLiteral("91,548")};
    for (auto _ : state)
        AjouterLignePanier(variables().BaseGlobale, ligne);
}

}  // namespace

BENCHMARK(ActivationPanier)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(AjoutLigne)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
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
