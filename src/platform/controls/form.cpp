#include "platform/controls/form.h"

#include "platform/controls/evenements.h"
#include "platform/pictures/images.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {
// Set by the Fenêtres constructor and cleared by the destructor of that same object, so a later
// manager is not unset by an earlier one's end.
Fenêtres* gCourantes = nullptr;

// Brings a screen to the front; headless there is no window stack to change.
void devant(QWidget* w)
{
    if (QGuiApplication::platformName() != u"offscreen")
        w->raise();
}
}  // namespace

// ----- Form -----

Form::Form(const QString& nom) : QWidget(nullptr)
{
    setObjectName(nom);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The screen paints its whole background itself (see paintEvent).
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The screen is settled once: a window not yet made would look for its screen again at every
    // font given to one of its controls.
    setScreen(screen());
    // The controls' default size, which they inherit: none of them has to be given it one by one.
    QFont police = font();
    police.setPointSizeF(kPoliceParDéfaut);
    setFont(police);
    resize(pixels(m_largeur), pixels(m_hauteur));
}

Form::~Form()
{
    // The controls are deleted with the window; they no longer need to unregister.
    for (Contrôle* c : m_contrôles)
        c->m_form = nullptr;
    if (gCourantes)
        gCourantes->oublier(this);
}

void Form::enregistrer(Contrôle* c)
{
    m_contrôles.push_back(c);
    m_parNom.insert(c->Name(), c);
}

void Form::oublier(Contrôle* c)
{
    m_contrôles.erase(std::remove(m_contrôles.begin(), m_contrôles.end(), c), m_contrôles.end());
    // With duplicate names the map holds the control registered last; removing another of that
    // name must leave its entry in place.
    if (m_parNom.value(c->Name()) == c)
        m_parNom.remove(c->Name());
}

void Form::setPicture(const QPixmap& p)
{
    m_fond = p;
    m_fichierFond = ImageÀLire();
    update();
}

bool Form::setPictureFichier(const QString& chemin)
{
    if (!QFileInfo(chemin).isFile())
        return false;
    m_fond = QPixmap();
    m_fichierFond = ImageÀLire(chemin);
    update();
    return true;
}

QPixmap Form::Picture() const
{
    if (!m_fichierFond.vide())
        m_fond = m_fichierFond.lire();
    return m_fond;
}

void Form::lireImagesDAvance()
{
    m_fichierFond.lireDAvance();
    for (Contrôle* c : m_contrôles)
        if (c->genre() == Genre::CommandButton)
            static_cast<CommandButton*>(c)->lireImageDAvance();
}

void Form::setWidth(int twips)
{
    m_largeur = twips;
    resize(pixels(m_largeur), pixels(m_hauteur));
}

void Form::setHeight(int twips)
{
    m_hauteur = twips;
    resize(pixels(m_largeur), pixels(m_hauteur));
}

void Form::charger()
{
    if (m_chargée)
        return;
    // Set before Form_Load runs, so a Show() of this screen from inside that handler does not load
    // it again.
    m_chargée = true;
    if (gCourantes)
        gCourantes->enregistrerChargée(this);
    evenements::exécuter([this] { Form_Load(); });
}

void Form::Show()
{
    charger();
    if (gCourantes)
        gCourantes->afficher(this);
    else
        QWidget::show();
}

void Form::Hide()
{
    if (gCourantes)
        gCourantes->masquer(this);
    else
        QWidget::hide();
}

bool Form::estActive() const { return gCourantes && gCourantes->active() == this; }

void Form::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the window open; what happens next is up to fermetureDemandée().
    e->ignore();
    evenements::exécuter([this] { fermetureDemandée(); });
}

void Form::paintEvent(QPaintEvent* e)
{
    // The window colour goes only where the background picture does not cover the screen.
    const QPixmap fond = Picture();
    QRegion reste = e->region();
    // A picture with an alpha channel lets the window colour show through, so then the whole
    // region is filled.
    if (!fond.isNull() && !fond.hasAlphaChannel())
        reste -= QRect(QPoint(0, 0), fond.deviceIndependentSize().toSize());
    QPainter p(this);
    for (const QRect& r : reste)
        p.fillRect(r, palette().brush(backgroundRole()));
    if (!fond.isNull())
        p.drawPixmap(0, 0, fond);
}

// ----- Fenêtres -----

Fenêtres::Fenêtres()
{
    gCourantes = this;
    qApp->installEventFilter(this);
}

Fenêtres::~Fenêtres()
{
    qApp->removeEventFilter(this);
    if (gCourantes == this)
        gCourantes = nullptr;
}

Fenêtres* Fenêtres::courantes() { return gCourantes; }

Form* Fenêtres::écran(const QString& nom)
{
    for (Form* f : m_chargées)
        if (f->Name() == nom)
            return f;
    return m_fabrique ? m_fabrique(nom) : nullptr;
}

Form& écranNommé(const QString& nom)
{
    Fenêtres* fenêtres = Fenêtres::courantes();
    Form* f = fenêtres ? fenêtres->écran(nom) : nullptr;
    if (!f)
        throw std::logic_error("no screen " + nom.toStdString());
    return *f;
}

void Fenêtres::enregistrerChargée(Form* f)
{
    if (std::find(m_chargées.begin(), m_chargées.end(), f) == m_chargées.end())
        m_chargées.push_back(f);
}

void Fenêtres::oublier(Form* f)
{
    // The lists hold plain pointers, so a screen being destroyed must leave them all.
    m_chargées.erase(std::remove(m_chargées.begin(), m_chargées.end(), f), m_chargées.end());
    m_historique.erase(std::remove(m_historique.begin(), m_historique.end(), f), m_historique.end());
    if (m_active == f)
        m_active = nullptr;
}

void Fenêtres::afficher(Form* f)
{
    if (!f->isVisible())
        f->QWidget::show();
    devant(f);
    activer(f);
}

void Fenêtres::masquer(Form* f)
{
    if (!f->isVisible())
        return;
    f->QWidget::hide();
    if (m_active != f)
        return;
    m_active = nullptr;
    // The hidden screen leaves the history first; the search then runs from the most recent
    // activation backwards.
    m_historique.erase(std::remove(m_historique.begin(), m_historique.end(), f), m_historique.end());
    // The screen that was active before, and is still shown, becomes active again.
    for (auto it = m_historique.rbegin(); it != m_historique.rend(); ++it)
        if ((*it)->isVisible()) {
            Form* précédente = *it;
            devant(précédente);
            activer(précédente);
            return;
        }
}

// Moves the screen to the end of the history, which stays free of duplicates: activating A in [A,
// B, C] gives [B, C, A], and hiding A then returns to C if it is visible.
void Fenêtres::activer(Form* f)
{
    if (m_active == f)
        return;
    // Recorded before Form_Activate runs, so showing the same screen from that handler stops at
    // the test above.
    m_active = f;
    m_historique.erase(std::remove(m_historique.begin(), m_historique.end(), f), m_historique.end());
    m_historique.push_back(f);
    if (QGuiApplication::platformName() != u"offscreen")
        f->activateWindow();
    evenements::exécuter([f] { f->Form_Activate(); });
}

bool Fenêtres::eventFilter(QObject* o, QEvent* e)
{
    // The filter sees the whole application's events; the clicked widget may be any child, so
    // window() finds its screen. Activation happens before the click is delivered.
    if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) {
        // A click into another shown screen of the program makes it the active one.
        if (auto* f = qobject_cast<Form*>(static_cast<QWidget*>(o)->window()))
            if (f != m_active && f->isVisible() && std::find(m_chargées.begin(), m_chargées.end(), f) != m_chargées.end())
                activer(f);
    }
    // The base version returns false, so the click still reaches its widget.
    return QObject::eventFilter(o, e);
}
