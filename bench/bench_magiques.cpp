// The magic crafts screen: how long an activation, each choice of both panels and a keystroke in
// a typed count take, on the game databases the build laid out (read only: no basket line is
// added); and what opening a realm database costs with and without its alchemy link. Each
// choice alternates between two entries, so that every iteration changes the selection and runs
// its handler.
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/frm_Accueil.h"
#include "shell/programme.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

Programme* gProgramme = nullptr;

frm_ArtisanatsMagiques& écran()
{
    frm_ArtisanatsMagiques& f = gProgramme->ArtisanatsMagiques();
    if (!f.estActive())
        f.Show();
    return f;
}

void panneau(frm_ArtisanatsMagiques& f, const QString& clé) { f.Bar_Menus_ItemClick(*f.Bar_Menus->élément(clé)); }

void choisir(ComboBox* c, const QString& entrée) { c->setListIndex(c->findText(entrée)); }

void alterner(benchmark::State& state, ComboBox* c, const QString& a, const QString& b)
{
    int i = 0;
    for (auto _ : state)
        choisir(c, i++ % 2 ? b : a);
}

void vérifier(benchmark::State& state, const TextBox* coût)
{
    if (coût->Text().isEmpty() || coût->Text() == u"0")
        state.SkipWithError("no recipe loaded");
}

// The screen becomes active: settings read, choosers emptied, four lists filled.
void Activation(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    for (auto _ : state) {
        state.PauseTiming();
        f.Hide();
        state.ResumeTiming();
        f.Show();
    }
    if (f.cbo_DegréGemmes->ListCount() != 10)
        state.SkipWithError("the degree list is not filled once");
}

// ----- Alchemy -----

void ChoixProduit(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Alchimie"));
    alterner(state, f.cbo_Produit, QStringLiteral("Effets à déclenchement"), QStringLiteral("Potions"));
}

void ChoixDétail(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Alchimie"));
    choisir(f.cbo_Produit, QStringLiteral("Effets à déclenchement"));
    alterner(state, f.cbo_ProduitDétaillé, QStringLiteral("Effets d'arme"), QStringLiteral("Charges"));
}

void ChoixMotEffet(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Alchimie"));
    choisir(f.cbo_Produit, QStringLiteral("Effets à déclenchement"));
    choisir(f.cbo_ProduitDétaillé, QStringLiteral("Effets d'arme"));
    alterner(state, f.cbo_Type, QStringLiteral("feu"), QStringLiteral("glace"));
}

// An object with a needed object and realm endings on both sides (the heaviest load), or a potion.
void ChoixObjet(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Alchimie"));
    if (state.range(0)) {
        choisir(f.cbo_Produit, QStringLiteral("Effets à déclenchement"));
        choisir(f.cbo_ProduitDétaillé, QStringLiteral("Effets d'arme"));
        alterner(state, f.cbo_Objet, QStringLiteral("Réactif de feu d'arme d'arcanium"),
                 QStringLiteral("Réactif de glace d'arme de néthérium"));
    } else {
        choisir(f.cbo_Produit, QStringLiteral("Potions"));
        choisir(f.cbo_ProduitDétaillé, QStringLiteral("Soins"));
        alterner(state, f.cbo_Objet, QStringLiteral("Potion de soins"), QStringLiteral("Potion de soins majeure"));
    }
    vérifier(state, f.txt_PrixCoûtantAlchimie);
}

// ----- Spellcraft -----

void ChoixTypeGemme(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Arcanes"));
    alterner(state, f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"), QStringLiteral("Pierres de protection"));
}

void ChoixTypeBonus(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Arcanes"));
    alterner(state, f.cbo_TypeBonus, QStringLiteral("Caractéristiques"), QStringLiteral("Résistances"));
}

void ChoixSousType(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Arcanes"));
    choisir(f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"));
    alterner(state, f.cbo_SousTypeGemmes, QStringLiteral("Ardent"), QStringLiteral("Délicat"));
}

// A degree of a gem with extras and a needed object; of a single-degree gem (the choice is
// replaced by the first degree, so the recipe is loaded twice); or on the bonus side.
void ChoixDegré(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    panneau(f, QStringLiteral("Arcanes"));
    choisir(f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"));
    switch (state.range(0)) {
    case 0:
        choisir(f.cbo_SousTypeGemmes, QStringLiteral("Eclatant"));
        alterner(state, f.cbo_DegréGemmes, QStringLiteral("poli"), QStringLiteral("parfait"));
        break;
    case 1:
        choisir(f.cbo_SousTypeGemmes, QStringLiteral("Délicat"));
        alterner(state, f.cbo_DegréGemmes, QStringLiteral("poli"), QStringLiteral("parfait"));
        break;
    default:
        choisir(f.cbo_SousTypeGemmes, QStringLiteral("Eclatant"));
        alterner(state, f.cbo_DegréBonus, QStringLiteral("+16"), QStringLiteral("+28"));
        break;
    }
    vérifier(state, f.txt_ArcanesPrixCoûtant);
}

// ----- Keystrokes -----

void Frappe(benchmark::State& state)
{
    frm_ArtisanatsMagiques& f = écran();
    TextBox* boîte;
    if (state.range(0) == 0) {
        panneau(f, QStringLiteral("Alchimie"));
        choisir(f.cbo_Produit, QStringLiteral("Potions"));
        choisir(f.cbo_ProduitDétaillé, QStringLiteral("Soins"));
        choisir(f.cbo_Objet, QStringLiteral("Potion de soins"));
        boîte = f.txt_NbObjetAlchimie;
    } else {
        panneau(f, QStringLiteral("Arcanes"));
        choisir(f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"));
        choisir(f.cbo_SousTypeGemmes, QStringLiteral("Eclatant"));
        choisir(f.cbo_DegréGemmes, QStringLiteral("poli"));
        boîte = state.range(0) == 1 ? f.txt_ArcanesNbEssais : f.txt_ArcanesNbObjet;
    }
    const QString textes[] = {QStringLiteral("12"), QStringLiteral("123")};
    int i = 0;
    for (auto _ : state)
        boîte->setText(textes[i++ % 2]);
}

// A realm database opened with its alchemy link attached, or without it (what this screen does).
void OuvertureRoyaume(benchmark::State& state)
{
    const QString chemin = gProgramme->variables().CheminArtisanatRoyaume;
    const auto liaisons = state.range(0) ? db::Liaisons::Attachées : db::Liaisons::Ignorées;
    for (auto _ : state)
        benchmark::DoNotOptimize(db::Database::OpenDatabase(chemin, liaisons));
}

}  // namespace

#define MESURE(b) BENCHMARK(b)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
MESURE(Activation);
MESURE(ChoixProduit);
MESURE(ChoixDétail);
MESURE(ChoixMotEffet);
MESURE(ChoixObjet)->ArgName("objet_nécessaire")->Arg(0)->Arg(1);
MESURE(ChoixTypeGemme);
MESURE(ChoixTypeBonus);
MESURE(ChoixSousType);
MESURE(ChoixDegré)->ArgName("gemme_unique_bonus")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(Frappe)->ArgName("alchimie_essais_gemmes")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
MESURE(OuvertureRoyaume)->ArgName("liaison")->Arg(0)->Arg(1);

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
    programme.Accueil().cmd_ArtisanatsMagiques_Click();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return dialogues.messages.isEmpty() ? 0 : 1;
}
