// The secondary crafts screen: how long a side-menu click, an object choice, a degree choice and
// a keystroke in a typed box take, on the game databases the build laid out (read only: no
// basket line is added). Each choice alternates between two entries, so that every iteration
// changes the selection and runs its handler.
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/frm_Accueil.h"
#include "shell/programme.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

Programme* gProgramme = nullptr;

frm_ArtisanatsSecondaires& écran()
{
    frm_ArtisanatsSecondaires& f = gProgramme->ArtisanatsSecondaires();
    f.Show();
    return f;
}

void cliquerMenu(frm_ArtisanatsSecondaires& f, const QString& clé) { f.Bar_Menus_ItemClick(*f.Bar_Menus->élément(clé)); }

void choisir(ComboBox* c, const QString& entrée) { c->setListIndex(c->findText(entrée)); }

// A click on a recycling item (one query) or a saddlery item (objects and kind words).
void ClicMenu(benchmark::State& state)
{
    frm_ArtisanatsSecondaires& f = écran();
    const QString clé = state.range(0) ? QStringLiteral("Bardes") : QStringLiteral("Maroquinerie");
    for (auto _ : state)
        cliquerMenu(f, clé);
    if (f.cbo_ObjetSecondaire->ListCount() == 0)
        state.SkipWithError("the object list is empty");
}

// An object choice: recycling (its rows and degree list) or saddlery (its whole recipe and prices).
void ChoixObjet(benchmark::State& state)
{
    frm_ArtisanatsSecondaires& f = écran();
    const bool sellerie = state.range(0);
    cliquerMenu(f, sellerie ? QStringLiteral("Bardes") : QStringLiteral("Maroquinerie"));
    const QString objets[] = {sellerie ? QStringLiteral("Barde de fer lourde") : QStringLiteral("Lanières de cuir"),
                              sellerie ? QStringLiteral("Chanfrein d'acier") : QStringLiteral("Ceinturon de cuir")};
    int i = 0;
    for (auto _ : state)
        choisir(f.cbo_ObjetSecondaire, objets[i++ % 2]);
    if (sellerie ? !f.recetteChargée() : f.cbo_Degré->ListCount() != 10)
        state.SkipWithError("the object is not loaded");
}

void ChoixDegré(benchmark::State& state)
{
    frm_ArtisanatsSecondaires& f = écran();
    cliquerMenu(f, QStringLiteral("Maroquinerie"));
    choisir(f.cbo_ObjetSecondaire, QStringLiteral("Ceinturon de cuir"));
    const QString degrés[] = {QStringLiteral("en cuir bouilli"), QStringLiteral("en cuir de dragon")};
    int i = 0;
    for (auto _ : state)
        choisir(f.cbo_Degré, degrés[i++ % 2]);
    if (!f.recetteChargée())
        state.SkipWithError("no recipe loaded");
}

// One keystroke: the count of the sale panel (saddlery prices) or of the recycling panel (gain).
void Frappe(benchmark::State& state)
{
    frm_ArtisanatsSecondaires& f = écran();
    TextBox* boîte;
    if (state.range(0)) {
        cliquerMenu(f, QStringLiteral("Bardes"));
        choisir(f.cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
        boîte = f.txt_SellerieNbObjets;
    } else {
        cliquerMenu(f, QStringLiteral("Maroquinerie"));
        choisir(f.cbo_ObjetSecondaire, QStringLiteral("Ceinturon de cuir"));
        choisir(f.cbo_Degré, QStringLiteral("en cuir bouilli"));
        boîte = f.txt_NbObjet;
    }
    const QString textes[] = {QStringLiteral("12"), QStringLiteral("123")};
    int i = 0;
    for (auto _ : state)
        boîte->setText(textes[i++ % 2]);
}

}  // namespace

BENCHMARK(ClicMenu)->ArgName("sellerie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(ChoixObjet)->ArgName("sellerie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(ChoixDegré)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Frappe)->ArgName("sellerie")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QLocale français(QLocale::French, QLocale::France);
    QLocale::setDefault(français);
    nombres::définirLocale(français);
    // The program folder the build laid out, as the screenshot tool uses it.
    DialoguesScriptés dialogues;
    Programme programme(QStringLiteral(TAVREL_DOSSIER_CONSTRUIT), &dialogues);
    if (!programme.démarrer())
        return 1;
    gProgramme = &programme;
    programme.Accueil().cmd_ArtisanatsSecondaires_Click();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return dialogues.messages.isEmpty() ? 0 : 1;
}
