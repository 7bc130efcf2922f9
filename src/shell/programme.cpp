#include "shell/programme.h"

#include "basket/frm_Panier.h"
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "platform/controls/evenements.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialogues.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"
#include "shell/frm_News.h"
#include "shell/frm_Statut.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {
Programme* gCourant = nullptr;
}

Programme::Programme(const QString& dossier, Dialogues* dialogues)
    : m_dossier(dossier), m_fenêtres(std::make_unique<Fenêtres>()), m_dialogues(dialogues)
{
    if (gCourant)
        throw std::logic_error("one program at a time");
    gCourant = this;
    Dialogues::définir(dialogues);
}

Programme::~Programme()
{
    // Screens go before the window bookkeeping, then the dialogs are released.
    m_news.reset();
    m_armesLégendaires.reset();
    m_statut.reset();
    m_panier.reset();
    m_artisanatsSecondaires.reset();
    m_artisanatsMagiques.reset();
    m_archerie.reset();
    m_artisanatsManuels.reset();
    m_configuration.reset();
    m_accueil.reset();
    m_fenêtres.reset();
    db::oublierLiaisonsDeSession();
    Dialogues::définir(nullptr);
    gCourant = nullptr;
}

Programme& Programme::courant()
{
    if (!gCourant)
        throw std::logic_error("no program running");
    return *gCourant;
}

int Programme::versionMajeure() { return TAVREL_VERSION_MAJEURE; }
int Programme::versionMineure() { return TAVREL_VERSION_MINEURE; }

template <class F>
F& Programme::écran(std::unique_ptr<F>& place)
{
    if (!place) {
        place = std::make_unique<F>();
        place->charger();
    }
    return *place;
}

frm_Accueil& Programme::Accueil() { return écran(m_accueil); }
frm_Configuration& Programme::Configuration() { return écran(m_configuration); }
frm_ArtisanatsManuels& Programme::ArtisanatsManuels() { return écran(m_artisanatsManuels); }
frm_Archerie& Programme::Archerie() { return écran(m_archerie); }
frm_ArtisanatsMagiques& Programme::ArtisanatsMagiques() { return écran(m_artisanatsMagiques); }
frm_ArtisanatsSecondaires& Programme::ArtisanatsSecondaires() { return écran(m_artisanatsSecondaires); }
frm_Panier& Programme::Panier() { return écran(m_panier); }
frm_Statut& Programme::Statut() { return écran(m_statut); }
frm_ArmesLégendaires& Programme::ArmesLégendaires() { return écran(m_armesLégendaires); }
frm_News& Programme::News() { return écran(m_news); }

bool Programme::démarrer()
{
    const bool ok = evenements::exécuter([this] { Accueil(); });
    if (!ok || m_terminé) {
        terminer();
        return false;
    }
    m_accueil->Show();
    // Each control made asked Qt to style it at the next turn of the event loop. The home screen
    // is styled by being shown; the other screens' controls are styled when their screen is
    // first shown, as Qt does for any control not yet styled.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    return true;
}

void Programme::terminer()
{
    m_terminé = true;
    for (Form* f : m_fenêtres->chargées())
        f->QWidget::hide();
    QCoreApplication::exit(0);
}

QString cheminProgramme(const QString& relatif) { return Programme::courant().dossier() + u'/' + relatif; }
