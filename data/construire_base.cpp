// Builds one SQLite database file from SQL text files, in order.
//   tavrel_construire_base [--si-absent] sortie.mdb source1.sql [source2.sql ...]
// With --si-absent an existing file is left untouched (the user's own settings and basket).
// The file is written beside its final name and renamed at the end, so that a failed build
// never leaves a half-filled database behind.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool siAbsent = false;
    if (!args.empty() && args.front() == "--si-absent") {
        siAbsent = true;
        args.erase(args.begin());
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tavrel_construire_base [--si-absent] sortie.mdb source.sql...\n");
        return 2;
    }
    const fs::path sortie = args.front();
    if (siAbsent && fs::exists(sortie))
        return 0;

    const fs::path provisoire = sortie.string() + ".provisoire";
    fs::remove(provisoire);
    sqlite3* base = nullptr;
    if (sqlite3_open(provisoire.c_str(), &base) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", provisoire.c_str(), sqlite3_errmsg(base));
        return 1;
    }
    int code = 0;
    for (size_t i = 1; i < args.size() && code == 0; ++i) {
        std::ifstream f(args[i], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "%s: fichier introuvable\n", args[i].c_str());
            code = 1;
            break;
        }
        std::stringstream texte;
        texte << f.rdbuf();
        char* erreur = nullptr;
        if (sqlite3_exec(base, texte.str().c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", args[i].c_str(), erreur ? erreur : "erreur");
            sqlite3_free(erreur);
            code = 1;
        }
    }
    sqlite3_close(base);
    if (code != 0) {
        fs::remove(provisoire);
        return code;
    }
    fs::rename(provisoire, sortie);
    // Readable by every user of the machine, whatever the umask of the build.
    fs::permissions(sortie, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    return 0;
}
