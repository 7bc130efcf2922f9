#pragma once
// The program's folder P: the folder of the executable, holding the databases and the picture
// folders. The running program names it when it starts and forgets it when it ends.
#include <QString>

void définirDossierProgramme(const QString& dossier);
void oublierDossierProgramme();

// A file or folder of the program's folder: P + "/" + relative path. Throws std::logic_error when
// no program runs.
QString cheminProgramme(const QString& relatif);
