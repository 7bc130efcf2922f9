// The archery and legendary weapons screens: a quiver choice, a legendary weapon choice (its
// facts, base weapon and gem recipes with the dye already loaded, every figure and the badges),
// a legendary type choice, and the activation of each screen. Each screen is opened the way the
// program opens it, from the manual crafts screen.
//   bench_archerie_legendaires [options of Google Benchmark]
#include "banc.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "shell/frm_Accueil.h"

namespace {

void choisir(ComboBox* c, const QString& entrée) { c->setListIndex(c->findText(entrée)); }

// One choice an iteration, the two entries in turn.
void alterner(benchmark::State& state, ComboBox* c, const QString& a, const QString& b)
{
    int i = 0;
    for (auto _ : state)
        choisir(c, i++ % 2 ? b : a);
}

// The program on its own folder, on the manual crafts screen, from which both screens open.
class BancManuel : public Banc {
public:
    BancManuel() { programme().Accueil().cmd_ArtisanatsManuels_Click(); }
    frm_ArtisanatsManuels& manuel() { return programme().ArtisanatsManuels(); }
    void artisanat(const QString& nom) { manuel().Bar_Menus_ItemClick(*manuel().Bar_Menus->élément(nom)); }
    frm_Archerie& archerie()
    {
        artisanat(QStringLiteral("Empennage"));
        choisir(manuel().cbo_Produit, QStringLiteral("Projectiles"));
        choisir(manuel().cbo_ProduitDétaillé, QStringLiteral("Flèches"));
        return programme().Archerie();
    }
    frm_ArmesLégendaires& légendaires()
    {
        artisanat(QStringLiteral("Forge"));
        choisir(manuel().cbo_Produit, QStringLiteral("Armes légendaires"));
        return programme().ArmesLégendaires();
    }
};

void ChoixCarquois(benchmark::State& state)
{
    BancManuel banc;
    frm_Archerie& a = banc.archerie();
    choisir(a.cbo_Type, QStringLiteral("Flèches de guerre"));
    alterner(state, a.cbo_Objet, QStringLiteral("Flèches barbelées"), QStringLiteral("Flèches perforantes"));
    if (a.txt_PrixVente->Text().isEmpty())
        state.SkipWithError("no quiver priced");
}

void ActivationArcherie(benchmark::State& state)
{
    BancManuel banc;
    frm_Archerie& a = banc.archerie();
    for (auto _ : state) {
        state.PauseTiming();
        a.Hide();
        state.ResumeTiming();
        a.Show();  // the screen becomes active: its activation handler runs
    }
    if (a.cbo_Type->ListCount() == 0)
        state.SkipWithError("no projectile type listed");
}

void ChoixArmeLégendaire(benchmark::State& state)
{
    BancManuel banc;
    frm_ArmesLégendaires& l = banc.légendaires();
    choisir(l.cbo_Type, QStringLiteral("Feu"));
    alterner(state, l.cbo_Arme, QStringLiteral("Lame légendaire d'Avalon"), QStringLiteral("Espadon légendaire"));
    if (l.txt_PrixVente->Text().isEmpty() || l.Arme.lbl_Niveau->Caption().isEmpty())
        state.SkipWithError("no legendary weapon priced");
}

void ChoixTypeLégendaire(benchmark::State& state)
{
    BancManuel banc;
    frm_ArmesLégendaires& l = banc.légendaires();
    choisir(l.cbo_Arme, QStringLiteral("Lame légendaire d'Avalon"));
    alterner(state, l.cbo_Type, QStringLiteral("Feu"), QStringLiteral("Glace"));
    if (l.txt_PrixVente->Text().isEmpty())
        state.SkipWithError("no legendary type priced");
}

void ActivationArmesLégendaires(benchmark::State& state)
{
    BancManuel banc;
    frm_ArmesLégendaires& l = banc.légendaires();
    for (auto _ : state) {
        state.PauseTiming();
        choisir(l.cbo_Arme, QStringLiteral("Lame légendaire d'Avalon"));
        choisir(l.cbo_Type, QStringLiteral("Feu"));
        l.Hide();  // the manual crafts screen, active again, goes back to Couture
        banc.artisanat(QStringLiteral("Forge"));
        state.ResumeTiming();
        l.Show();
    }
    if (l.cbo_Arme->ListCount() == 0)
        state.SkipWithError("no legendary weapon listed");
}

}  // namespace

BENCHMARK(ChoixCarquois)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ActivationArcherie)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ChoixArmeLégendaire)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ChoixTypeLégendaire)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ActivationArmesLégendaires)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return lancerBancs(argc, argv); }
