// The manual crafts screen, the program's main road: a degree choice (recipe, needed alchemy
// object, every figure and badge), an object choice (reset, degrees, rows, pictures, damage
// types), a keystroke in the count (totals), and the add-to-basket button on a basket of
// 10 000 lines (one row written, the basket table not read).
#include "banc.h"
#include "../tools/scenario_manuels.h"


#include <benchmark/benchmark.h>

namespace {

// The screen on the weapon that needs an alchemy object (see tools/scenario_manuels.h).
frm_ArtisanatsManuels& préparer(Banc& banc)
{
    frm_ArtisanatsManuels& f = banc.programme().ArtisanatsManuels();
    f.Show();
    montrerArmeÀObjetNécessaire(f);
    return f;
}

void ChoixDuDegré(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsManuels& f = préparer(banc);
    int i = 0;
    for (auto _ : state)
        f.cbo_Degré->setListIndex(i++ % 2);
    if (f.txt_ObjetSup->Text().isEmpty() || f.txt_PrixVente->Text().isEmpty())
        state.SkipWithError("the needed object or the figures are missing");
}

void ChoixDeLObjet(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsManuels& f = préparer(banc);
    const int a = f.cbo_Objet->findText(QStringLiteral("Épée bâtarde durable"));
    const int b = f.cbo_Objet->findText(QStringLiteral("Épée longue"));
    int i = 0;
    for (auto _ : state)
        f.cbo_Objet->setListIndex(i++ % 2 ? a : b);
    if (f.cbo_Degré->ListCount() == 0)
        state.SkipWithError("no degree offered");
}

void FrappeDansLeCompte(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsManuels& f = préparer(banc);
    int i = 0;
    for (auto _ : state)
        f.txt_NbObjet->setText(i++ % 2 ? QStringLiteral("12") : QStringLiteral("1"));
}

void AjoutAuPanier(benchmark::State& state)
{
    Banc banc(10000);
    frm_ArtisanatsManuels& f = préparer(banc);
    for (auto _ : state)
        f.cmd_AjouterPanier->click();
}

}  // namespace

BENCHMARK(ChoixDuDegré)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ChoixDeLObjet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FrappeDansLeCompte)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AjoutAuPanier)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return lancerBancs(argc, argv); }
