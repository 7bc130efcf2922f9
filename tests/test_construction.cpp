// The program folder laid out by the build: every user of the machine can read it.
#include "outils.h"

#include <filesystem>

namespace fs = std::filesystem;

// Walks the folder the build laid out and expects 0755 on folders and the program, 0644 on other
// files. The count at the end makes an empty folder fail.
TEST(DossierConstruit, ToutEstLisibleParTous)
{
    const fs::path dossier = fs::u8path(TAVREL_DOSSIER_CONSTRUIT);
    // The mask keeps the 0777 bits only, so a set-id or sticky bit is not compared.
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    constexpr fs::perms dossierOuProgramme = fs::perms(0755);
    constexpr fs::perms fichier = fs::perms(0644);
    EXPECT_EQ(mode(dossier), dossierOuProgramme);
    int vus = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dossier)) {
        const bool programme = e.path().filename() == "tavrel";
        const fs::perms attendu = e.is_directory() || programme ? dossierOuProgramme : fichier;
        EXPECT_EQ(int(mode(e.path())), int(attendu)) << e.path().string();
        ++vus;
    }
    EXPECT_GT(vus, 0);
}
