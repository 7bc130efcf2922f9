#include "platform/controls/controles.h"

#include <QDateTime>
#include <QKeyEvent>

#include "platform/controls/evenements.h"
#include "platform/controls/form.h"
#include "platform/numbers/nombres.h"
#include "platform/pictures/images.h"

#include <QApplication>
#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QKeyEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <vector>

// Rounds to the nearest pixel, halves away from zero. Each coordinate is rounded on its own, so a
// right edge can differ by a pixel from the rounded sum of left and width.
int pixels(int twips) { return int(std::lround(double(twips) / kTwipsParPixel)); }

// Red is the lowest byte, then green, then blue: 255 is pure red and 65280 pure green. Bits above
// the third byte are dropped.
QColor couleurDepuisNuméro(int numéro)
{
    return QColor(numéro & 0xFF, (numéro >> 8) & 0xFF, (numéro >> 16) & 0xFF);
}

// The inverse of couleurDepuisNuméro(), without the alpha: red 10, green 20, blue 30 give 10 +
// 5120 + 1966080 = 1971210.
int numéroDeCouleur(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

namespace {
// Gives a colour role of a widget's palette a colour; a colour it already has changes nothing.
void colorer(QWidget* w, QPalette::ColorRole rôle, int numéro)
{
    const QColor couleur = couleurDepuisNuméro(numéro);
    const QPalette& actuelle = w->palette();
    if (actuelle.color(rôle) == couleur)
        return;
    // The screens give hundreds of controls the same few colours: each palette made once is
    // shared by every control that takes it.
    struct Clé {
        qint64 palette;
        int rôle, numéro;
        bool operator==(const Clé&) const = default;
    };
    struct HacheClé {
        size_t operator()(const Clé& c) const { return qHashMulti(0, c.palette, c.rôle, c.numéro); }
    };
    static std::unordered_map<Clé, QPalette, HacheClé> faites;
    const Clé clé{actuelle.cacheKey(), int(rôle), numéro};
    auto it = faites.find(clé);
    if (it == faites.end()) {
        if (faites.size() > 256)
            faites.clear();
        QPalette p = actuelle;
        p.setColor(rôle, couleur);
        it = faites.emplace(clé, p).first;
    }
    w->setPalette(it->second);
}
}  // namespace

namespace {
// Changes a copy of the widget's current font, so family and style stay. Child widgets without a
// size of their own inherit it, which is how a box's field follows the box.
void appliquerPolice(QWidget* w, double points)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}
// A caption in a font: the width of its text and the height of a line, in pixels. Measured once
// for each text, font and resolution: many labels of the screens share their captions, and a
// change of screen size gives back fonts already seen.
struct CléMesure {
    QString texte;
    QFont police;
    int dpi;
    bool operator==(const CléMesure&) const = default;
};

// Hashes the same three members that operator== compares, as QHash needs equal keys to have equal
// hashes. A member added to the key belongs here too.
size_t qHash(const CléMesure& c, size_t graine = 0) { return qHashMulti(graine, c.texte, c.police, c.dpi); }

// Takes the font as a parameter rather than reading the label's, because actualiserTaille() also
// measures fonts the label has since left.
QSize mesurer(const QLabel& l, const QFont& police)
{
    static QHash<CléMesure, QSize> mesures;
    CléMesure clé{l.text(), police, l.logicalDpiY()};
    const auto trouvée = mesures.constFind(clé);
    if (trouvée != mesures.cend())
        return *trouvée;
    const QFontMetrics m(police, &l);
    const QSize mesure(m.horizontalAdvance(clé.texte), m.height());
    // The key is moved only now: the measurement above still reads its text.
    mesures.insert(std::move(clé), mesure);
    return mesure;
}

}  // namespace

// ----- Contrôle -----

Contrôle::Contrôle(QWidget* w, Form* f, const QString& nom, int left, int top, int width, int height)
    : m_w(w), m_form(f), m_left(left), m_top(top), m_width(width), m_height(height)
{
    w->setObjectName(nom);
    // A screen's controls take its font, of the default size (see Form).
    if (w->font().pointSizeF() != kPoliceParDéfaut)
        appliquerPolice(w, kPoliceParDéfaut);
    placer();
    // Shown unless hidden: a control of a hidden screen still counts as visible. Qt already counts
    // a control made on a screen not yet shown as such, and styles it when the screen is shown.
    if (w->isHidden())
        w->setVisible(true);
    if (f)
        f->enregistrer(this);
}

Contrôle::~Contrôle()
{
    if (m_form)
        m_form->oublier(this);
}

QString Contrôle::Name() const { return m_w->objectName(); }

// isHidden() reads the control's own flag; isVisible() would also be false whenever the screen is
// not shown.
bool Contrôle::Visible() const { return !m_w->isHidden(); }

void Contrôle::setLeft(int twips)
{
    m_left = twips;
    placer();
}

void Contrôle::setTop(int twips)
{
    m_top = twips;
    placer();
}

void Contrôle::setWidth(int twips)
{
    m_width = twips;
    placer();
}

void Contrôle::setHeight(int twips)
{
    m_height = twips;
    placer();
}

double Contrôle::FontSize() const { return m_w->font().pointSizeF(); }

void Contrôle::setFontSize(double points) { appliquerPolice(m_w, points); }

// Groups can nest: only the one that brings the count back to 0 places the control, and only if
// placer() was asked for meanwhile. Several changes of place thus cost one move of the widget.
Contrôle::PlacementGroupé::~PlacementGroupé()
{
    if (--m_c.m_groupement == 0 && m_c.m_àPlacer)
        m_c.placer();
}

// Inside a group the twips are already up to date and only the widget waits. Outside,
// setGeometry() gets sizes held at 0 or more, and a change of size reaches resizeEvent(), where a
// box resizes its field.
void Contrôle::placer()
{
    if (m_groupement > 0) {
        m_àPlacer = true;
        return;
    }
    m_àPlacer = false;
    m_w->setGeometry(pixels(m_left), pixels(m_top), std::max(0, pixels(m_width)), std::max(0, pixels(m_height)));
}

// ----- TextBox -----

namespace {
// What a line edit keeps of a text it is given.
constexpr int kLongueurMaxSaisie = 32767;

// A box's Qt field, made late, takes the box's whole place, its place in the order of the Tab
// key, and the focus given to the box.
void installerChamp(QWidget* boîte, QWidget* champ, bool avaitFocus)
{
    champ->setGeometry(boîte->rect());
    QWidget::setTabOrder(boîte, champ);
    boîte->setFocusProxy(champ);
    // A child made after its parent was shown stays hidden until it is shown explicitly.
    champ->setVisible(true);
    // The focus proxy serves only focus given from now on; focus the box already held has to be
    // handed over.
    if (avaitFocus)
        champ->setFocus();
}

// The keys and clicks sent to a box itself (its field covers it on screen) go to its field. What
// the field leaves comes back to the box on its way to the screen, and goes on from there:
// `relais` tells the box so. Empty when the event is not one of those.
template <class Champ>
std::optional<bool> relayer(QEvent* e, bool& relais, Champ champ)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    default:
        return std::nullopt;
    }
    // Qt passes an event the field ignores up to its parent, the box. Without this test the box
    // would send it back to the field endlessly; an empty answer lets QWidget::event() treat it
    // and pass it on to the screen.
    if (relais)
        return std::nullopt;
    // The field comes from a callable so that it is made only once an event really has to reach
    // it.
    QWidget* c = champ();
    relais = true;
    const bool pris = QCoreApplication::sendEvent(c, e);
    relais = false;
    return pris;
}
}  // namespace

// The text is cut as a line edit would cut it, so text() reads the same before and after the field
// exists.
TextBox::TextBox(Form* f, const QString& nom, int left, int top, int width, int height, const QString& texte)
    : QWidget(f), Contrôle(this, f, nom, left, top, width, height), m_texte(texte.left(kLongueurMaxSaisie))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // On a screen already shown, the Show event comes while the base classes are being built, when
    // TextBox::event() cannot yet receive it. The field is therefore made here.
    if (isVisible())
        saisie();
}

// Makes the field on first need, with the text, read-only state and alignment kept so far; later
// calls return the same one.
QLineEdit* TextBox::saisie()
{
    if (m_saisie)
        return m_saisie;
    // Read before the field exists, for installerChamp() to pass the focus on.
    const bool avaitFocus = QApplication::focusWidget() == this;
    m_saisie = new QLineEdit(m_texte, this);
    m_saisie->setReadOnly(m_lecture);
    m_saisie->setAlignment(m_alignement);
    // From here the field alone holds the text, and text() and setText() go to it.
    m_texte.clear();
    // textEdited comes only from the user's typing, not from QLineEdit::setText(), so setText()
    // raises Change itself and neither path raises it twice.
    connect(m_saisie, &QLineEdit::textEdited, this, [this] { evenements::exécuter(Change); });
    installerChamp(this, m_saisie, avaitFocus);
    return m_saisie;
}

QString TextBox::text() const { return m_saisie ? m_saisie->text() : m_texte; }

// Giving the text already there raises no Change.
void TextBox::setText(const QString& t)
{
    if (t == text())
        return;
    if (m_saisie)
        m_saisie->setText(t);
    else
        m_texte = t.left(kLongueurMaxSaisie);
    evenements::exécuter(Change);
}

bool TextBox::isReadOnly() const { return m_saisie ? m_saisie->isReadOnly() : m_lecture; }

// The box keeps the value even when it has a field or none yet, as saisie() copies it into the
// field it makes. setAlignment() does the same.
void TextBox::setReadOnly(bool v)
{
    m_lecture = v;
    if (m_saisie)
        m_saisie->setReadOnly(v);
}

Qt::Alignment TextBox::alignment() const { return m_saisie ? m_saisie->alignment() : m_alignement; }

void TextBox::setAlignment(Qt::Alignment a)
{
    m_alignement = a;
    if (m_saisie)
        m_saisie->setAlignment(a);
}

// Being shown makes the field; keys and clicks sent to the box before that make it too, through
// relayer().
bool TextBox::event(QEvent* e)
{
    if (e->type() == QEvent::Show)
        saisie();
    else if (const auto pris = relayer(e, m_relais, [this] { return saisie(); }))
        return *pris;
    return QWidget::event(e);
}

void TextBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_saisie)
        m_saisie->setGeometry(rect());
}

int TextBox::BackColor() const { return numéroDeCouleur(palette().color(QPalette::Base)); }

// Set on the box's palette; the field takes the colour by inheritance, whether it exists already
// or is made later.
void TextBox::setBackColor(int numéro) { colorer(this, QPalette::Base, numéro); }

int TextBox::ForeColor() const { return numéroDeCouleur(palette().color(QPalette::Text)); }

void TextBox::setForeColor(int numéro) { colorer(this, QPalette::Text, numéro); }

void TextBox::setCentré(bool centré) { setAlignment(centré ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter); }

// ----- ComboBox -----

namespace {
// The height a combo box that can be typed into takes in a font, asked once per font of one
// hidden combo box kept for that.
int hauteurListe(const QFont& police, int dpi)
{
    static QHash<QPair<QFont, int>, int> hauteurs;
    static QPointer<QComboBox> sonde;
    const QPair<QFont, int> clé(police, dpi);
    const auto trouvée = hauteurs.constFind(clé);
    if (trouvée != hauteurs.cend())
        return *trouvée;
    if (!sonde) {
        sonde = new QComboBox;
        sonde->setEditable(true);
        sonde->setInsertPolicy(QComboBox::NoInsert);
        sonde->setCompleter(nullptr);
        qAddPostRoutine([] { delete sonde.data(); });
    }
    sonde->setFont(police);
    const int hauteur = sonde->sizeHint().height();
    hauteurs.insert(clé, hauteur);
    return hauteur;
}

// The mouse wheel over a combo box that does not have the keyboard focus is not for it: it goes on
// to the screen beneath, as over any other control, and does not give the box the focus. With the
// focus, the wheel steps through the entries, a choice like any other.
class RouletteAuFocus : public QObject {
public:
    RouletteAuFocus(QWidget* boîte, QWidget* liste) : QObject(liste), m_boîte(boîte)
    {
        liste->setFocusPolicy(Qt::StrongFocus);
        liste->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel)
            return false;
        const QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == m_boîte || m_boîte->isAncestorOf(focus)))
            return false;
        e->ignore();
        return true;
    }

private:
    QWidget* m_boîte;
};
}  // namespace

ComboBox::ComboBox(Form* f, const QString& nom, int left, int top, int width, bool trié)
    : QWidget(f), Contrôle(this, f, nom, left, top, width, 315), m_trié(trié)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    if (isVisible()) {
        actualiserTaille();
        saisie();
    }
}

QComboBox* ComboBox::saisie()
{
    if (m_liste)
        return m_liste;
    const bool avaitFocus = QApplication::focusWidget() == this;
    m_liste = new QComboBox(this);
    m_liste->setEditable(true);
    m_liste->setInsertPolicy(QComboBox::NoInsert);
    m_liste->setCompleter(nullptr);
    m_liste->setMaxVisibleItems(12);
    new RouletteAuFocus(this, m_liste);
    {
        const QSignalBlocker bloqueur(m_liste);
        m_liste->insertItems(0, m_entrées);
    }
    montrer();
    connect(m_liste, &QComboBox::activated, this, [this](int i) { choisi(i); });
    connect(m_liste->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        // Typing changes only the text; the next click or button reads it.
        m_texte = t;
        m_index = -1;
    });
    m_liste->lineEdit()->setReadOnly(!m_saisieLibre);
    m_liste->lineEdit()->installEventFilter(this);
    installerChamp(this, m_liste, avaitFocus);
    return m_liste;
}

void ComboBox::setSaisieLibre(bool libre)
{
    m_saisieLibre = libre;
    if (m_liste)
        m_liste->lineEdit()->setReadOnly(!libre);
}

// Without free text, letters typed within the keyboard's interval make one prefix; the same
// letter again steps to the next entry it begins. Case and accents of capitals are ignored.
bool ComboBox::chercherEntrée(const QString& frappe)
{
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
    if (maintenant - m_dernièreFrappe > QApplication::keyboardInputInterval())
        m_recherche.clear();
    m_dernièreFrappe = maintenant;
    const bool mêmeLettre = m_recherche.size() == 1 && frappe.compare(m_recherche, Qt::CaseInsensitive) == 0;
    if (!mêmeLettre)
        m_recherche += frappe;
    const int n = ListCount();
    // A new prefix is looked for from the chosen entry itself, a repeated letter from the next;
    // a prefix that begins no entry starts again from the letter just typed.
    for (int essai = 0; essai < 2; ++essai) {
        const int départ = m_index < 0 ? 0 : (mêmeLettre ? m_index + 1 : m_index);
        for (int k = 0; k < n; ++k) {
            const int i = (départ + k) % n;
            if (m_entrées[i].startsWith(m_recherche, Qt::CaseInsensitive)) {
                if (m_liste)
                    m_liste->setCurrentIndex(i);
                choisi(i);
                return true;
            }
        }
        if (m_recherche == frappe)
            break;
        m_recherche = frappe;
    }
    return false;
}

bool ComboBox::eventFilter(QObject* objet, QEvent* e)
{
    if (m_saisieLibre || !m_liste || objet != m_liste->lineEdit())
        return QWidget::eventFilter(objet, e);
    if (e->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(e);
        const QString t = touche->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            chercherEntrée(t);
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonPress) {
        // The text part opens the list, as the arrow does.
        m_liste->showPopup();
        return true;
    } else if (e->type() == QEvent::InputMethod) {
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

// Does the measurement left pending by a font change, and nothing otherwise. The height is a whole
// number of pixels turned into twips, so placer() finds the same pixels again.
void ComboBox::actualiserTaille() const
{
    if (!m_hauteurÀMesurer)
        return;
    m_hauteurÀMesurer = false;
    auto* moi = const_cast<ComboBox*>(this);
    moi->m_height = hauteurListe(font(), logicalDpiY()) * kTwipsParPixel;
    moi->placer();
}

bool ComboBox::event(QEvent* e)
{
    if (e->type() == QEvent::Show) {
        actualiserTaille();
        saisie();
    } else if (const auto pris = relayer(e, m_relais, [this] { return saisie(); })) {
        return *pris;
    }
    return QWidget::event(e);
}

void ComboBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_liste)
        m_liste->setGeometry(rect());
}

QString ComboBox::Text() const { return m_texte; }

// Copies the box's state to the list without raising an event. The index goes first because
// setCurrentIndex() rewrites the edit line: for index -1 and text "abc" it empties the line, then
// the text is put back.
void ComboBox::montrer()
{
    if (!m_liste)
        return;
    const QSignalBlocker bloqueur(m_liste);
    if (m_liste->currentIndex() != m_index)
        m_liste->setCurrentIndex(m_index);
    if (m_liste->lineEdit()->text() != m_texte)
        m_liste->lineEdit()->setText(m_texte);
}

// Drops the chosen entry even if the text equals one, and raises no event, unlike
// TextBox::setText().
void ComboBox::setText(const QString& t)
{
    m_texte = t;
    m_index = -1;
    montrer();
}

void ComboBox::AddItem(const QString& entrée) { AddItems(QStringList{entrée}); }

// Adds entries without changing the text or which entry is chosen, and without a Click. Unsorted
// entries go at the end, so the index holds; sorted ones can move the chosen entry, whose index is
// then found again.
void ComboBox::AddItems(const QStringList& entrées)
{
    if (entrées.isEmpty())
        return;
    const int avant = int(m_entrées.size());
    if (!m_trié) {
        m_entrées << entrées;
        if (m_liste) {
            const QSignalBlocker bloqueur(m_liste);
            m_liste->insertItems(avant, entrées);
        }
        montrer();
        return;
    }
    // The entries there and the new ones, in a stable sort: an entry goes after those equal to
    // it, as when added one by one. One sort key per entry, then byte comparisons.
    QStringList toutes;
    toutes.reserve(avant + entrées.size());
    toutes << m_entrées << entrées;
    QCollator ordre(nombres::locale());
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> clés;
    clés.reserve(size_t(toutes.size()));
    for (const QString& t : toutes)
        clés.push_back(ordre.sortKey(t));
    // Positions are sorted instead of strings, to trace the chosen entry. With b, D (index 1) and
    // the new A, d, the positions become 2, 0, 1, 3: the list reads A, b, D, d and the index
    // becomes 2.
    std::vector<int> rangs(size_t(toutes.size()));
    std::iota(rangs.begin(), rangs.end(), 0);
    std::stable_sort(rangs.begin(), rangs.end(), [&clés](int a, int b) { return clés[size_t(a)].compare(clés[size_t(b)]) < 0; });
    QStringList triées;
    triées.reserve(toutes.size());
    int choisi = -1;
    for (size_t k = 0; k < rangs.size(); ++k) {
        triées << toutes[rangs[k]];
        if (rangs[k] == m_index)
            choisi = int(k);
    }
    m_entrées = std::move(triées);
    if (m_liste) {
        const QSignalBlocker bloqueur(m_liste);
        m_liste->clear();
        m_liste->insertItems(0, m_entrées);
    }
    m_index = choisi;
    montrer();
}

// Also empties the text, typed or chosen, and raises no Click.
void ComboBox::Clear()
{
    m_entrées.clear();
    if (m_liste) {
        const QSignalBlocker bloqueur(m_liste);
        m_liste->clear();
    }
    m_index = -1;
    m_texte.clear();
    montrer();
}

// An index out of range means no entry. A real change replaces the text and raises Click, even
// towards -1; an unchanged index leaves all as it is, so asking for -1 keeps a typed text.
void ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= ListCount())
        i = -1;
    if (i == m_index)
        return;
    m_index = i;
    m_texte = i >= 0 ? m_entrées[i] : QString();
    montrer();
    evenements::exécuter(Click);
}

// The user's side of setListIndex(). Picking the entry already chosen only puts its text back,
// without a Click.
void ComboBox::choisi(int i)
{
    if (i == m_index) {
        m_texte = m_entrées.value(i);
        montrer();
        return;
    }
    m_index = i;
    m_texte = i >= 0 ? m_entrées.value(i) : QString();
    montrer();
    evenements::exécuter(Click);
}

// The font is set first because the measurement reads it. Off screen the height is only marked as
// due, so several font changes in a row cost one measurement.
void ComboBox::setFontSize(double points)
{
    Contrôle::setFontSize(points);
    m_hauteurÀMesurer = true;
    if (isVisible())
        actualiserTaille();
}

int ComboBox::ForeColor() const { return numéroDeCouleur(palette().color(QPalette::Text)); }

void ComboBox::setForeColor(int numéro) { colorer(this, QPalette::Text, numéro); }

// ----- ListBox -----

ListBox::ListBox(Form* f, const QString& nom, int left, int top, int width, int height)
    : QListView(f), Contrôle(this, f, nom, left, top, width, height), m_modèle(new QStringListModel(this))
{
    setModel(m_modèle);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // The selected row is the one the list shows selected. The current row alone is not: the Tab
    // key makes a row current and selects nothing.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList choisies = selectionModel()->selectedIndexes();
        choisi(choisies.isEmpty() ? -1 : choisies.first().row());
    });
}

// An index out of range gives an empty string, since the model then returns an invalid index.
QString ListBox::List(int i) const { return m_modèle->data(m_modèle->index(i), Qt::DisplayRole).toString(); }

// Shows m_index in the view without coming back through choisi(). The blocked signals are also
// those that tell the view to repaint, hence the explicit update.
void ListBox::montrerSélection()
{
    const QSignalBlocker bloqueur(selectionModel());
    if (m_index < 0)
        selectionModel()->clear();
    else
        selectionModel()->setCurrentIndex(m_modèle->index(m_index), QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

void ListBox::AddItem(const QString& entrée) { AddItems(QStringList{entrée}); }

void ListBox::AddItems(const QStringList& entrées)
{
    if (entrées.isEmpty())
        return;
    {
        const QSignalBlocker bloqueur(selectionModel());
        // An empty list takes all its strings in one reset; otherwise rows are added after those
        // there. montrerSélection() then restores the selection from m_index.
        if (m_modèle->rowCount() == 0) {
            m_modèle->setStringList(entrées);
        } else {
            const int début = m_modèle->rowCount();
            m_modèle->insertRows(début, int(entrées.size()));
            for (int k = 0; k < entrées.size(); ++k)
                m_modèle->setData(m_modèle->index(début + k), entrées[k]);
        }
    }
    montrerSélection();
}

void ListBox::Clear()
{
    {
        const QSignalBlocker bloqueur(selectionModel());
        m_modèle->setStringList({});
    }
    m_index = -1;
    montrerSélection();
}

// As in the combo box, an index out of range means none and only a change raises Click.
void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= ListCount())
        i = -1;
    if (i == m_index)
        return;
    m_index = i;
    montrerSélection();
    evenements::exécuter(Click);
}

// The view already shows the new row, so only the index is stored before Click.
void ListBox::choisi(int i)
{
    if (i == m_index)
        return;
    m_index = i;
    evenements::exécuter(Click);
}

// ----- Label -----

Label::Label(Form* f, const QString& nom, const QString& caption, int left, int top, int width, int height)
    : QLabel(caption, f), Contrôle(this, f, nom, left, top, width < 0 ? 0 : width, height < 0 ? 0 : height),
      m_auto(width < 0)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A negative width asks for a label as wide as its caption, on one line; with a given width
    // the caption wraps inside it.
    setWordWrap(!m_auto);
    // A starting height: measuring fonts can only raise it.
    if (height < 0)
        m_height = 255;
    ajuster();
}

void Label::setCaption(const QString& c)
{
    setText(c);
    ajuster();
}

// For a label sized by its caption, notes the font and measures only if on screen. The width
// follows the last font alone, the height the tallest font noted: set to 18 then 8 points while
// hidden, it gets the width of 8 and the height of 18.
void Label::ajuster()
{
    if (m_auto) {
        m_policeLargeur = font();
        if (std::find(m_policesHauteur.begin(), m_policesHauteur.end(), font()) == m_policesHauteur.end())
            m_policesHauteur.push_back(font());
        if (!isVisible())
            return;
        actualiserTaille();
    }
    placer();
}

// m_policeLargeur doubles as the sign that a measurement is due. If setHeight() has emptied the
// list of fonts, the width is still measured and the height set stays.
void Label::actualiserTaille() const
{
    if (!m_policeLargeur)
        return;
    auto* moi = const_cast<Label*>(this);
    moi->m_width = (mesurer(*this, *m_policeLargeur).width() + 4) * kTwipsParPixel;
    for (const QFont& p : m_policesHauteur)
        moi->m_height = std::max(m_height, mesurer(*this, p).height() * kTwipsParPixel);
    m_policeLargeur.reset();
    m_policesHauteur.clear();
    moi->placer();
}

bool Label::event(QEvent* e)
{
    if (e->type() == QEvent::Show)
        actualiserTaille();
    return QLabel::event(e);
}

void Label::setWidth(int twips)
{
    Contrôle::setWidth(twips);
    // A label sized by its caption stays so: its next caption or font gives it its width again.
    if (m_auto)
        ajuster();
}

void Label::setHeight(int twips)
{
    // The height set replaces what the fonts given before would have made it.
    m_policesHauteur.clear();
    Contrôle::setHeight(twips);
}

int Label::ForeColor() const { return numéroDeCouleur(palette().color(QPalette::WindowText)); }

void Label::setForeColor(int numéro) { colorer(this, QPalette::WindowText, numéro); }

void Label::setCentré(bool centré) { setAlignment(centré ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop); }

void Label::setFontFamily(const QString& famille) { setFontFamilies({famille}); }

// A new font changes the caption's measurements, hence ajuster(), as in setFontSize().
void Label::setFontFamilies(const QStringList& familles)
{
    QFont p = font();
    p.setFamilies(familles);
    setFont(p);
    ajuster();
}

void Label::setFontSize(double points)
{
    Contrôle::setFontSize(points);
    ajuster();
}

// ----- Image -----

Image::Image(Form* f, const QString& nom, int left, int top, int width, int height)
    : QLabel(f), Contrôle(this, f, nom, left, top, width, height)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

// Without stretching the control takes the picture's size. A null picture leaves the size alone
// and draws nothing.
void Image::setPicture(const QPixmap& p)
{
    m_image = p;
    if (!m_étiré && !p.isNull()) {
        m_width = p.width() * kTwipsParPixel;
        m_height = p.height() * kTwipsParPixel;
        placer();
    }
    update();
}

// Turning stretching off does not resize the control; the next picture set does.
void Image::setStretch(bool v)
{
    m_étiré = v;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    if (m_étiré)
        p.drawPixmap(rect(), m_image);
    else
        p.drawPixmap(0, 0, m_image);
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt sends the release to the widget that was pressed, even when the pointer has left it; such
    // a release raises no Click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        evenements::exécuter(Click);
}

// ----- PictureBox -----

PictureBox::PictureBox(Form* f, const QString& nom, int left, int top, int width, int height)
    : QWidget(f), Contrôle(this, f, nom, left, top, width, height)
{
}

// The picture is drawn at its own size from the top left corner; the box never takes its size.
void PictureBox::setPicture(const QPixmap& p)
{
    m_image = p;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_image.isNull())
        p.drawPixmap(0, 0, m_image);
}

// ----- CommandButton -----

CommandButton::CommandButton(Form* f, const QString& nom, int left, int top, int width, int height,
                             const QString& caption)
    : QPushButton(caption, f), Contrôle(this, f, nom, left, top, width, height)
{
    connect(this, &QPushButton::clicked, this, [this] { evenements::exécuter(Click); });
}

void CommandButton::setPicture(const QPixmap& p)
{
    m_image = p;
    m_fichier = ImageÀLire();
    update();
}

bool CommandButton::setPictureFichier(const QString& chemin)
{
    if (!QFileInfo(chemin).isFile())
        return false;
    m_image = QPixmap();
    m_fichier = ImageÀLire(chemin);
    update();
    return true;
}

QPixmap CommandButton::Picture() const
{
    if (!m_fichier.vide())
        m_image = m_fichier.lire();
    return m_image;
}

void CommandButton::paintEvent(QPaintEvent* e)
{
    const QPixmap image = Picture();
    if (image.isNull()) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = rect();
    // The picture is stretched over the whole button, hiding the caption, and moves one pixel
    // right and down while pressed.
    p.drawPixmap(isDown() ? r.translated(1, 1) : r, image);
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DotLine));
        // A one-pixel outline covers one pixel more than the rectangle's width and height. On a
        // button of 100 by 30 it runs from 2 to 97 and from 2 to 27, two pixels inside each edge.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

// ----- Shape -----

Shape::Shape(Form* f, const QString& nom, int left, int top, int width, int height)
    : QWidget(f), Contrôle(this, f, nom, left, top, width, height)
{
    // Clicks pass through to what lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBorderColor(int numéro)
{
    m_couleur = numéro;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(couleurDepuisNuméro(m_couleur));
    // One pixel less each way keeps the right and bottom edges inside the widget: for 40 by 20,
    // the outline covers 0 to 39 and 0 to 19.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ----- Line -----

Line::Line(Form* f, const QString& nom, int x1, int y1, int x2, int y2)
    : QWidget(f), Contrôle(this, f, nom, 0, 0, 0, 0), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The base class got an empty place; the real one comes from the two ends.
    recadrer();
}

void Line::setX1(int v) { m_x1 = v; recadrer(); }
void Line::setY1(int v) { m_y1 = v; recadrer(); }
void Line::setX2(int v) { m_x2 = v; recadrer(); }
void Line::setY2(int v) { m_y2 = v; recadrer(); }

void Line::setBorderColor(int numéro)
{
    m_couleur = numéro;
    update();
}

// Derives the place from the ends, in whichever order they come: X1 = 300 and X2 = 100 give a left
// of 100 and a width of 200 plus one pixel. Without that pixel a horizontal or vertical line would
// have a widget of no thickness.
void Line::recadrer()
{
    m_left = std::min(m_x1, m_x2);
    m_top = std::min(m_y1, m_y2);
    m_width = std::abs(m_x2 - m_x1) + kTwipsParPixel;
    m_height = std::abs(m_y2 - m_y1) + kTwipsParPixel;
    placer();
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(couleurDepuisNuméro(m_couleur));
    // The ends are rounded as screen positions and then shifted by the corner that placer() used,
    // so they fall on the same pixels as controls placed at the same twips.
    const QPoint origine(pixels(m_left), pixels(m_top));
    p.drawLine(QPoint(pixels(m_x1), pixels(m_y1)) - origine, QPoint(pixels(m_x2), pixels(m_y2)) - origine);
}
