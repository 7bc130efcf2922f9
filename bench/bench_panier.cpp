// The basket with 100, 1 000 and 10 000 lines: how long the basket screen takes to become active
// (lists of the shown order refilled, both totals summed) and how long a calculator takes to add
// one line. Every line is an unsaved line of the current realm, so the screen lists them all.
#include "banc.h"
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
    const LignePanier ligne{QStringLiteral("Arc long"), 2, *nombres::Montant::depuisTexte(QStringLiteral("76,29")),
                            *nombres::Montant::depuisTexte(QStringLiteral("91,548"))};
    for (auto _ : state)
        AjouterLignePanier(ligne);
}

}  // namespace

BENCHMARK(ActivationPanier)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(AjoutLigne)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return lancerBancs(argc, argv); }
