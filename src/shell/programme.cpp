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
    définirDossierProgramme(dossier);
    etat::définirVariables(&m_variables);
    m_fenêtres->définirFabrique([this](const QString& nom) { return écranNommé(nom); });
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
    etat::définirVariables(nullptr);
    oublierDossierProgramme();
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
        // Stored before loading, so a load handler that asks for its own screen gets this object
        // instead of building another.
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

Form* Programme::écranNommé(const QString& nom)
{
    static const std::pair<const char16_t*, Form& (*)(Programme&)> écrans[] = {
        {u"frm_Accueil", [](Programme& p) -> Form& { return p.Accueil(); }},
        {u"frm_Configuration", [](Programme& p) -> Form& { return p.Configuration(); }},
        {u"frm_ArtisanatsManuels", [](Programme& p) -> Form& { return p.ArtisanatsManuels(); }},
        {u"frm_Archerie", [](Programme& p) -> Form& { return p.Archerie(); }},
        {u"frm_ArtisanatsMagiques", [](Programme& p) -> Form& { return p.ArtisanatsMagiques(); }},
        {u"frm_ArtisanatsSecondaires", [](Programme& p) -> Form& { return p.ArtisanatsSecondaires(); }},
        {u"frm_Panier", [](Programme& p) -> Form& { return p.Panier(); }},
        {u"frm_Statut", [](Programme& p) -> Form& { return p.Statut(); }},
        {u"frm_ArmesLégendaires", [](Programme& p) -> Form& { return p.ArmesLégendaires(); }},
        {u"frm_News", [](Programme& p) -> Form& { return p.News(); }},
    };
    for (const auto& [n, écran] : écrans)
        if (nom == QStringView(n))
            return &écran(*this);
    return nullptr;
}

bool Programme::démarrer()
{
    const bool ok = evenements::exécuter([this] { Accueil(); });
    // The load can succeed and still have called terminer, hence both tests.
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
    // Without a running event loop exit does nothing, so a failed start is reported by démarrer's
    // false result.
    QCoreApplication::exit(0);
}
