#include "platform/controls/explorerbar.h"

#include "platform/controls/evenements.h"
#include "platform/controls/form.h"
#include "platform/controls/imagelist.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A group's title bar: a click folds or unfolds the group when it can be folded.
class TitreGroupe : public QLabel {
public:
    TitreGroupe(ExplorerBarGroup* g, QWidget* parent) : QLabel(parent), m_groupe(g) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Folding on a visible bar replaces the content that holds this very label; it survives
        // the call because dessiner() discards old content with deleteLater().
        if (e->button() == Qt::LeftButton && m_groupe->pliable())
            m_groupe->setDéplié(!m_groupe->déplié());
    }

private:
    ExplorerBarGroup* m_groupe;
};

// Turns a colour number into the #rrggbb text style sheets take: 255, which is pure red, gives
// #ff0000.
QString css(int numéro) { return couleurDepuisNuméro(numéro).name(); }

}  // namespace

void ExplorerBarItem::setToolTipText(const QString& t)
{
    m_infobulle = t;
    // An item reaches its bar through its group; before both links are set, the text is only
    // stored and the next drawing picks it up.
    if (m_groupe && m_groupe->m_barre)
        m_groupe->m_barre->redessiner();
}

ExplorerBarItem* ExplorerBarGroup::ajouterÉlément(const QString& clé, const QString& caption, int icône)
{
    auto e = std::make_unique<ExplorerBarItem>();
    e->m_groupe = this;
    e->m_clé = clé;
    e->m_caption = caption;
    e->m_icône = icône;
    m_éléments.push_back(std::move(e));
    if (m_barre)
        m_barre->redessiner();
    // The items are held by unique_ptr, so the returned pointer stays valid when the vector grows.
    return m_éléments.back().get();
}

// A group has no bar until ajouterGroupe() links it, hence the test; without one the setters just
// store their values.
#define EXPLORER_REDESSINER() \
    if (m_barre)              \
    m_barre->redessiner()

void ExplorerBarGroup::setPliable(bool v) { m_pliable = v; EXPLORER_REDESSINER(); }
void ExplorerBarGroup::setCouleurs(int titreTexte, int titreFond, int fond, int texte)
{
    m_couleurs[0] = titreTexte;
    m_couleurs[1] = titreFond;
    m_couleurs[2] = fond;
    m_couleurs[3] = texte;
    EXPLORER_REDESSINER();
}
void ExplorerBarGroup::setDescription(const QString& d) { m_description = d; EXPLORER_REDESSINER(); }
void ExplorerBarGroup::setSpécial(int v) { m_spécial = v; EXPLORER_REDESSINER(); }
void ExplorerBarGroup::setFiligrane(int mode, int position)
{
    m_filigraneMode = mode;
    m_filigranePosition = position;
    EXPLORER_REDESSINER();
}
void ExplorerBarGroup::setPicture(const QPixmap& p) { m_image = p; EXPLORER_REDESSINER(); }
void ExplorerBarGroup::setDéplié(bool v) { m_déplié = v; EXPLORER_REDESSINER(); }

#undef EXPLORER_REDESSINER

ExplorerBar::ExplorerBar(Form* f, const QString& nom, int left, int top, int width, int height)
    : QScrollArea(f), Contrôle(this, f, nom, left, top, width, height)
{
    // The content follows the width of the viewport, which suits a menu without a horizontal
    // scroll bar.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    redessiner();
}

ExplorerBar::~ExplorerBar() = default;

// Switching Redraw off around a series of additions saves one rebuild per call on a visible bar;
// switching it on draws everything once.
void ExplorerBar::setRedraw(bool v)
{
    m_redessiner = v;
    if (v)
        redessiner();
}

void ExplorerBar::setImageListSmall(qint32 handle) { m_petites = handle; redessiner(); }
void ExplorerBar::setImageListLarge(qint32 handle) { m_grandes = handle; redessiner(); }

ExplorerBarGroup* ExplorerBar::ajouterGroupe(const QString& clé, const QString& titre)
{
    auto g = std::make_unique<ExplorerBarGroup>();
    g->m_barre = this;
    g->m_clé = clé;
    g->m_titre = titre;
    m_groupes.push_back(std::move(g));
    redessiner();
    return m_groupes.back().get();
}

// Keys are compared exactly, group by group in order of adding. With a duplicate key the first
// item wins; an unknown key gives nullptr.
ExplorerBarItem* ExplorerBar::élément(const QString& clé) const
{
    for (const auto& g : m_groupes)
        for (const auto& e : g->Items())
            if (e->Key() == clé)
                return e.get();
    return nullptr;
}

void ExplorerBar::redessiner()
{
    // Nothing is marked for drawing here, so changes made meanwhile appear only through the redraw
    // that setRedraw(true) starts.
    if (!m_redessiner)
        return;
    // A bar not shown draws its groups when it is shown or its buttons are asked for.
    m_àDessiner = true;
    if (isVisible()) {
        dessiner();
        placerContenu();
    }
}

QToolButton* ExplorerBar::bouton(const QString& clé)
{
    if (m_àDessiner)
        dessiner();
    // Pending content comes first because it is the newest; after a draw on a hidden bar,
    // m_contenu may still point to content already due for deletion. Items of a folded group have
    // no button, so their key gives nullptr.
    QWidget* contenu = m_enAttente ? m_enAttente : m_contenu;
    return contenu ? contenu->findChild<QToolButton*>(clé) : nullptr;
}

void ExplorerBar::setFontSize(double points)
{
    if (points == FontSize())
        return;
    Contrôle::setFontSize(points);
    redessiner();
}

void ExplorerBar::dessiner()
{
    // Lengths drawn for the default font, grown with the bar's font; icons larger than the small
    // list's are reduced from the large list's pictures.
    const double f = FontSize() / kPoliceParDéfaut;
    const auto px = [f](int n) { return int(std::lround(n * f)); };
    const ImageList* grandes = ImageList::depuisHandle(m_grandes);
    m_àDessiner = false;
    // The previous content may hold the button being clicked: it goes once the click is over.
    if (QWidget* ancien = takeWidget())
        ancien->deleteLater();
    if (m_enAttente)
        m_enAttente->deleteLater();
    auto* contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("%1_contenu").arg(Name()));
    if (f != 1)
        contenu->setFont(font());
    auto* colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(px(8), px(8), px(8), px(8));
    colonne->setSpacing(px(10));
    const ImageList* petites = ImageList::depuisHandle(m_petites);
    for (const auto& g : m_groupes) {
        auto* titre = new TitreGroupe(g.get(), contenu);
        titre->setText(g->Title());
        titre->setToolTip(g->description());
        titre->setMinimumHeight(px(24));
        titre->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; font-weight: bold; padding: %4px %5px;"
                                            " border-top-left-radius: %6px; border-top-right-radius: %6px; %3 }")
                                 .arg(css(g->m_couleurs[0]), css(g->m_couleurs[1]),
                                      g->m_spécial ? QStringLiteral("border: 1px solid #8098c0;") : QString())
                                 .arg(px(3))
                                 .arg(px(6))
                                 .arg(px(5)));
        colonne->addWidget(titre);
        if (!g->déplié())
            continue;
        auto* corps = new QWidget(contenu);
        corps->setObjectName(QStringLiteral("groupe_%1").arg(g->Key()));
        corps->setAutoFillBackground(true);
        QPalette p = corps->palette();
        p.setColor(QPalette::Window, couleurDepuisNuméro(g->m_couleurs[2]));
        corps->setPalette(p);
        auto* lignes = new QVBoxLayout(corps);
        lignes->setContentsMargins(px(6), px(4), px(6), px(6));
        lignes->setSpacing(px(1));
        if (!g->Picture().isNull()) {
            auto* filigrane = new QLabel(corps);
            filigrane->setPixmap(f == 1 ? g->Picture()
                                        : g->Picture().scaled(g->Picture().size() * f, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation));
            filigrane->setAlignment(Qt::AlignRight);
            lignes->addWidget(filigrane);
        }
        for (const auto& e : g->Items()) {
            auto* bouton = new QToolButton(corps);
            bouton->setObjectName(e->Key());
            bouton->setText(e->Caption());
            bouton->setToolTip(e->ToolTipText());
            bouton->setAutoRaise(true);
            bouton->setCursor(Qt::PointingHandCursor);
            bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            bouton->setStyleSheet(QStringLiteral("QToolButton { color: %1; text-align: left; }").arg(css(g->m_couleurs[3])));
            if (petites) {
                const QSize côté = petites->taille() * f;
                QPixmap icône = petites->ListImages(e->IconIndex() + 1);
                if (côté.width() > petites->taille().width() && grandes && !grandes->ListImages(e->IconIndex() + 1).isNull())
                    icône = grandes->ListImages(e->IconIndex() + 1).scaled(côté, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                bouton->setIcon(QIcon(icône));
                bouton->setIconSize(f == 1 ? QSize(16, 16) : côté);
            }
            ExplorerBarItem* élément = e.get();
            connect(bouton, &QToolButton::clicked, this, [this, élément] {
                evenements::exécuter([this, élément] {
                    if (ItemClick)
                        ItemClick(*élément);
                });
            });
            lignes->addWidget(bouton);
        }
        colonne->addWidget(corps);
    }
    colonne->addStretch(1);
    contenu->setParent(viewport());
    contenu->hide();
    m_enAttente = contenu;
}

void ExplorerBar::placerContenu()
{
    if (!m_enAttente)
        return;
    m_contenu = m_enAttente;
    m_enAttente = nullptr;
    // dessiner() has already taken the old widget out, so setWidget() finds none to delete while
    // one of its buttons may still be handling a click.
    setWidget(m_contenu);
}

void ExplorerBar::showEvent(QShowEvent* e)
{
    // Drawing and placing come before the base handler, so the bar appears with its current
    // groups.
    if (m_àDessiner)
        dessiner();
    placerContenu();
    QScrollArea::showEvent(e);
}
