// The magic crafts screen: how long an activation, each choice of both panels and a keystroke in
// a typed count take, on the game databases the build laid out (read only: no basket line is
// added); and what opening a realm database costs with and without its alchemy link. Each
// choice alternates between two entries, so that every iteration changes the selection and runs
// its handler.
#include "banc.h"
#include "../tools/scenario_magiques.h"

#include "shell/frm_Accueil.h"

#include <benchmark/benchmark.h>

namespace {

// The screen opened from home, on the program folder of the benchmark.
frm_ArtisanatsMagiques& écran(Banc& banc)
{
    banc.programme().Accueil().cmd_ArtisanatsMagiques_Click();
    return banc.programme().ArtisanatsMagiques();
}

void panneau(frm_ArtisanatsMagiques& f, const QString& clé) { montrerPanneau(f, clé); }

void choisir(ComboBox* c, const QString& entrée) { choisirEntrée(c, entrée); }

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
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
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
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    panneau(f, QStringLiteral("Alchimie"));
    alterner(state, f.cbo_Produit, QStringLiteral("Effets à déclenchement"), QStringLiteral("Potions"));
}

void ChoixDétail(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    panneau(f, QStringLiteral("Alchimie"));
    choisir(f.cbo_Produit, QStringLiteral("Effets à déclenchement"));
    alterner(state, f.cbo_ProduitDétaillé, QStringLiteral("Effets d'arme"), QStringLiteral("Charges"));
}

void ChoixMotEffet(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    panneau(f, QStringLiteral("Alchimie"));
    choisir(f.cbo_Produit, QStringLiteral("Effets à déclenchement"));
    choisir(f.cbo_ProduitDétaillé, QStringLiteral("Effets d'arme"));
    alterner(state, f.cbo_Type, QStringLiteral("feu"), QStringLiteral("glace"));
}

// An object with a needed object and realm endings on both sides (the heaviest load, see
// tools/scenario_magiques.h), or a potion.
void ChoixObjet(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    if (state.range(0)) {
        montrerEffetÀObjetNécessaire(f);
        choisir(f.cbo_Type, QStringLiteral("arme"));  // no such word: the list stays whole
        alterner(state, f.cbo_Objet, QStringLiteral("Réactif de feu d'arme d'arcanium"),
                 QStringLiteral("Réactif de glace d'arme de néthérium"));
    } else {
        panneau(f, QStringLiteral("Alchimie"));
        choisir(f.cbo_Produit, QStringLiteral("Potions"));
        choisir(f.cbo_ProduitDétaillé, QStringLiteral("Soins"));
        alterner(state, f.cbo_Objet, QStringLiteral("Potion de soins"), QStringLiteral("Potion de soins majeure"));
    }
    vérifier(state, f.txt_PrixCoûtantAlchimie);
}

// ----- Spellcraft -----

void ChoixTypeGemme(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    panneau(f, QStringLiteral("Arcanes"));
    alterner(state, f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"), QStringLiteral("Pierres de protection"));
}

void ChoixTypeBonus(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    panneau(f, QStringLiteral("Arcanes"));
    alterner(state, f.cbo_TypeBonus, QStringLiteral("Caractéristiques"), QStringLiteral("Résistances"));
}

void ChoixSousType(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    panneau(f, QStringLiteral("Arcanes"));
    choisir(f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"));
    alterner(state, f.cbo_SousTypeGemmes, QStringLiteral("Ardent"), QStringLiteral("Délicat"));
}

// A degree of a gem with extras and a needed gem (see tools/scenario_magiques.h); of a
// single-degree gem (the choice is replaced by the first degree, so the recipe is loaded twice);
// or on the bonus side.
void ChoixDegré(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    montrerGemmeÀGemmeNécessaire(f);
    switch (state.range(0)) {
    case 0:
        alterner(state, f.cbo_DegréGemmes, QStringLiteral("parfait"), QStringLiteral("poli"));
        break;
    case 1:
        choisir(f.cbo_SousTypeGemmes, QStringLiteral("Délicat"));
        alterner(state, f.cbo_DegréGemmes, QStringLiteral("poli"), QStringLiteral("parfait"));
        break;
    default:
        alterner(state, f.cbo_DegréBonus, QStringLiteral("+28"), QStringLiteral("+16"));
        break;
    }
    vérifier(state, f.txt_ArcanesPrixCoûtant);
}

// ----- Keystrokes -----

void Frappe(benchmark::State& state)
{
    Banc banc;
    frm_ArtisanatsMagiques& f = écran(banc);
    TextBox* boîte;
    if (state.range(0) == 0) {
        montrerEffetÀObjetNécessaire(f);
        boîte = f.txt_NbObjetAlchimie;
    } else {
        montrerGemmeÀGemmeNécessaire(f);
        boîte = state.range(0) == 1 ? f.txt_ArcanesNbEssais : f.txt_ArcanesNbObjet;
    }
    const QString textes[] = {QStringLiteral("12"), QStringLiteral("123")};
    int i = 0;
    for (auto _ : state)
        boîte->setText(textes[i++ % 2]);
}

// A realm database opened and read as this screen reads it (its own tables: the alchemy link is
// not attached), or read through its linked alchemy table as well (the link attached).
void OuvertureRoyaume(benchmark::State& state)
{
    Banc banc;
    const QString chemin = banc.programme().variables().CheminArtisanatRoyaume;
    const bool lien = state.range(0);
    for (auto _ : state) {
        auto base = db::Database::OpenDatabase(chemin);
        benchmark::DoNotOptimize(base->OpenRecordset(QStringLiteral("SELECT Nom FROM Arcanes_Bonus"), {}, db::Snapshot));
        if (lien)
            benchmark::DoNotOptimize(
                base->OpenRecordset(QStringLiteral("SELECT Nom FROM Alchimie_ListeObjets"), {}, db::Snapshot));
    }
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

int main(int argc, char** argv) { return lancerBancs(argc, argv); }
