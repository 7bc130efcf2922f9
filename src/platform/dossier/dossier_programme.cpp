#include "platform/dossier/dossier_programme.h"

#include <optional>
#include <stdexcept>

namespace {
std::optional<QString> gDossier;
}

void définirDossierProgramme(const QString& dossier) { gDossier = dossier; }

void oublierDossierProgramme() { gDossier.reset(); }

QString cheminProgramme(const QString& relatif)
{
    if (!gDossier)
        throw std::logic_error("no program running");
    return *gDossier + u'/' + relatif;
}
