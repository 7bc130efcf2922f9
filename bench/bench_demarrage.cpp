// Start-up speed and memory: from the process start to the home screen shown (offscreen), the
// resident memory then, beside a bare Qt Widgets program started the same way; the time of a
// realm click and of a change of screen size. Start-up runs with an empty basket (Démarrage/0)
// and with a basket of 20 000 distinct buyers (Démarrage/20000), whose names fill the basket's
// order chooser.
//   bench_demarrage [options of Google Benchmark]
// Each start-up run starts this program again as a child that starts the calculator on a copy of
// the program folder, says when the home screen is shown, and ends.
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/frm_Accueil.h"
#include "shell/programme.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

QString gDossier;
QString gDossierAcheteurs;
// The screen sizes of the settings, and a program folder started at each.
const char* const kTailles[] = {"800 x 600", "1024 x 768", "1280 x 1024"};
std::vector<QString> gDossiersTailles;
std::string gExécutable;

void copierDossier(const QString& source, const QString& cible)
{
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString relatif = QDir(source).relativeFilePath(f);
        QDir().mkpath(QFileInfo(cible + u'/' + relatif).path());
        QFile::copy(f, cible + u'/' + relatif);
    }
}

long mémoireRésidenteKo()
{
    std::ifstream f("/proc/self/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::stol(ligne.substr(6));
    return -1;
}

// The child: starts the program, reports the resident memory once the home screen is shown.
int enfant(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nombres::définirLocale(QLocale(QLocale::French, QLocale::France));
    DialoguesScriptés dialogues;
    Programme programme(QString::fromLocal8Bit(argv[2]), &dialogues);
    if (!programme.démarrer())
        return 1;
    QApplication::processEvents();
    std::printf("%ld\n", mémoireRésidenteKo());
    std::fflush(stdout);
    std::_Exit(0);
}

// The bare child: a Qt Widgets program that shows one empty window, for comparison.
int enfantNu(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget fenêtre;
    fenêtre.resize(800, 600);
    fenêtre.show();
    QApplication::processEvents();
    std::printf("%ld\n", mémoireRésidenteKo());
    std::fflush(stdout);
    std::_Exit(0);
}

// Starts this program again as a child in the given mode: the time until it reports, in
// seconds, and the resident memory it reports, in kB; none when it did not start.
std::optional<std::pair<double, long>> lancerEnfant(const char* mode, const QString& dossierEnfant)
{
    int tube[2];
    if (pipe(tube) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    const std::string dossier = dossierEnfant.toStdString();
    char* args[] = {gExécutable.data(), const_cast<char*>(mode), const_cast<char*>(dossier.c_str()), nullptr};
    const auto début = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool lancé = posix_spawn(&pid, gExécutable.c_str(), &actions, nullptr, args, environ) == 0;
    close(tube[1]);
    char tampon[64] = {};
    const ssize_t n = lancé ? read(tube[0], tampon, sizeof tampon - 1) : 0;
    const auto fin = std::chrono::steady_clock::now();
    close(tube[0]);
    if (lancé) {
        int statut = 0;
        waitpid(pid, &statut, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (n <= 0)
        return std::nullopt;
    return std::make_pair(std::chrono::duration<double>(fin - début).count(), std::atol(tampon));
}

void mesurerEnfant(benchmark::State& state, const char* mode, const QString& dossierEnfant)
{
    long mémoire = 0;
    for (auto _ : state) {
        const auto mesure = lancerEnfant(mode, dossierEnfant);
        if (!mesure) {
            state.SkipWithError("the program did not start");
            break;
        }
        mémoire = mesure->second;
        state.SetIterationTime(mesure->first);
    }
    state.counters["RSS_Mo"] = double(mémoire) / 1024.0;
}

double médiane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The program started with its skin applied and its ten screens laid out (Parchemin, "1024 x 768").
void Démarrage(benchmark::State& state)
{
    mesurerEnfant(state, "--enfant", state.range(0) == 0 ? gDossier : gDossierAcheteurs);
}
BENCHMARK(Démarrage)->Arg(0)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// A bare Qt Widgets program showing one empty window, started in the same run: the start-up
// above should stay within three times its median.
void DémarrageQtNu(benchmark::State& state) { mesurerEnfant(state, "--nu", gDossier); }
BENCHMARK(DémarrageQtNu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(21);

// The program and the bare Qt program started in turn, so that both meet the same state of the
// machine: the medians of both, in ms, and their ratio (the target: at most 2,5), the program
// started at each screen size of the settings (the argument: its place in the list).
void RapportDémarrageQtNu(benchmark::State& state)
{
    std::vector<double> programme, nu;
    state.SetLabel(kTailles[state.range(0)]);
    for (auto _ : state) {
        const auto a = lancerEnfant("--enfant", gDossiersTailles[size_t(state.range(0))]);
        const auto b = lancerEnfant("--nu", gDossier);
        if (!a || !b) {
            state.SkipWithError("the program did not start");
            break;
        }
        programme.push_back(a->first);
        nu.push_back(b->first);
        state.SetIterationTime(a->first);
    }
    if (programme.empty())
        return;
    state.counters["Programme_ms"] = médiane(programme) * 1000;
    state.counters["QtNu_ms"] = médiane(nu) * 1000;
    state.counters["Rapport"] = médiane(programme) / médiane(nu);
}
BENCHMARK(RapportDémarrageQtNu)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

// A change of screen size: the skin applied again to the ten screens, then every screen laid out;
// each change goes to the next size of the settings, from the smallest to the largest and back.
void ChangementDeTaille(benchmark::State& state)
{
    DialoguesScriptés dialogues;
    Programme programme(gDossier, &dialogues);
    if (!programme.démarrer()) {
        state.SkipWithError("start-up failed");
        return;
    }
    frm_Accueil& accueil = programme.Accueil();
    size_t i = 1;
    for (auto _ : state) {
        i = (i + 1) % std::size(kTailles);
        accueil.txt_Résolution->setText(QString::fromUtf8(kTailles[i]));
    }
    if (!dialogues.messages.isEmpty())
        state.SkipWithError(qPrintable(dialogues.messages.join(u'|')));
}
BENCHMARK(ChangementDeTaille)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ClicRoyaume(benchmark::State& state)
{
    DialoguesScriptés dialogues;
    Programme programme(gDossier, &dialogues);
    if (!programme.démarrer()) {
        state.SkipWithError("start-up failed");
        return;
    }
    frm_Accueil& accueil = programme.Accueil();
    bool bascule = false;
    for (auto _ : state) {
        bascule = !bascule;
        if (bascule)
            accueil.img_Hibernia_Click();
        else
            accueil.img_Midgard_Click();
    }
}
BENCHMARK(ClicRoyaume)->Unit(benchmark::kMillisecond);

// One line for each of n distinct buyers, in no particular order, with capitals and accents.
void remplirAcheteurs(const QString& panier, int n)
{
    static const char* const prénoms[] = {"Élise", "bertrand", "Zoé", "Gérard", "anaïs", "Yves", "Cécile", "marc",
                                          "Ömer", "Lucie", "édouard", "Nina", "Paul", "inès", "Hugo", "Jade"};
    auto base = db::Database::OpenDatabase(panier);
    db::Transaction transaction(*base);
    for (int i = 0; i < n; ++i)
        base->Execute(QStringLiteral("INSERT INTO PanierGlobal (Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur) "
                                     "VALUES ('Arc', 1, 1, 2, 'Albion', ?)"),
                      {QStringLiteral("%1 %2").arg(QString::fromUtf8(prénoms[i % 16])).arg(qlonglong(i) * 7919 % 100003)});
    transaction.valider();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--enfant") == 0)
        return enfant(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--nu") == 0)
        return enfantNu(argc, argv);
    gExécutable = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nombres::définirLocale(QLocale(QLocale::French, QLocale::France));
    QTemporaryDir dossier;
    copierDossier(QStringLiteral(TAVREL_DOSSIER_CONSTRUIT), dossier.path());
    QFile::remove(dossier.filePath("tavrel"));
    gDossier = dossier.path();
    QTemporaryDir dossierAcheteurs;
    copierDossier(dossier.path(), dossierAcheteurs.path());
    remplirAcheteurs(dossierAcheteurs.filePath("Panier.mdb"), 20000);
    gDossierAcheteurs = dossierAcheteurs.path();
    std::vector<std::unique_ptr<QTemporaryDir>> dossiersTailles;
    for (const char* taille : kTailles) {
        dossiersTailles.push_back(std::make_unique<QTemporaryDir>());
        copierDossier(dossier.path(), dossiersTailles.back()->path());
        auto config = db::Database::OpenDatabase(dossiersTailles.back()->filePath("Config.mdb"));
        config->Execute(QStringLiteral("UPDATE DernièreRésolution SET Nom = ?"), {QString::fromUtf8(taille)});
        config->Close();
        gDossiersTailles.push_back(dossiersTailles.back()->path());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
