#include "display/mise_en_page.h"

#include "display/habillage.h"

#include "platform/controls/controles.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"
#include "platform/numbers/nombres.h"

#include <cmath>

// The position of a name here is also its index in m_v, so the order has to stay in step with the
// Colonne values.
const QStringList& LigneRésolution::nomsColonnes()
{
    static const QStringList noms = {
        QStringLiteral("NomControl"),   QStringLiteral("ChangeLeftTop"), QStringLiteral("Left"),
        QStringLiteral("Top"),          QStringLiteral("ChangeWidth"),   QStringLiteral("Width"),
        QStringLiteral("ChangeHeight"), QStringLiteral("Height"),        QStringLiteral("ChangeFontSize"),
        QStringLiteral("FontSize"),     QStringLiteral("ChangeColor"),   QStringLiteral("Color"),
    };
    return noms;
}

// Only the text "O" in upper case counts; null, a number or "o" all mean no.
bool LigneRésolution::drapeau(Colonne c) const
{
    const QVariant& v = (*this)[c];
    return v.typeId() == QMetaType::QString && v.toString() == u"O";
}

// A figure may arrive as a number or as text, and both are accepted. Null and other types give no
// value, which callers take as leaving that property alone.
std::optional<double> LigneRésolution::nombre(Colonne c) const
{
    const QVariant& v = (*this)[c];
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QString:
        return nombres::réel(v.toString());
    default:
        return std::nullopt;
    }
}

LigneRésolution LigneRésolution::lire(const db::Recordset& rs)
{
    LigneRésolution l;
    const QStringList présents = rs.nomsChamps();
    // A column that the table lacks stays null, so it later reads as flag off and no figure.
    for (int i = 0; i < kNombreColonnes; ++i)
        if (présents.contains(nomsColonnes()[i], Qt::CaseInsensitive))
            l.m_v[size_t(i)] = rs.Fields(nomsColonnes()[i]).brut();
    return l;
}

// Finds the place of each column once, so that lignesParNom need not search the names again for
// every row. An exact match is preferred, then the first that differs only in case; -1 marks an
// absent column.
LigneRésolution::Places LigneRésolution::places(const QStringList& noms)
{
    Places p;
    for (int i = 0; i < kNombreColonnes; ++i) {
        const QString& colonne = nomsColonnes()[i];
        int k = int(noms.indexOf(colonne));
        for (int j = 0; k < 0 && j < noms.size(); ++j)
            if (noms[j].compare(colonne, Qt::CaseInsensitive) == 0)
                k = j;
        p[size_t(i)] = k;
    }
    return p;
}

// The places must come from the same query as the values, because they index the vector directly.
LigneRésolution LigneRésolution::depuis(const std::vector<QVariant>& valeurs, const Places& places)
{
    LigneRésolution l;
    for (int i = 0; i < kNombreColonnes; ++i)
        if (places[size_t(i)] >= 0)
            l.m_v[size_t(i)] = valeurs[size_t(places[size_t(i)])];
    return l;
}

// Fills the new record between AddNew and Update. Null values are skipped, so those columns are
// not set at all.
void LigneRésolution::ajouter(db::Recordset& rs) const
{
    rs.AddNew();
    for (int i = 0; i < kNombreColonnes; ++i) {
        const QVariant& v = m_v[size_t(i)];
        if (v.isNull())
            continue;
        QString texte;
        // Numbers are turned into text by the nombres functions, according to their type, because
        // setField is given text here.
        if (v.typeId() == QMetaType::Double)
            texte = nombres::texteRéel(v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            texte = nombres::texteEntier(v.toLongLong());
        else
            texte = v.toString();
        rs.setField(nomsColonnes()[i], texte);
    }
    rs.Update();
}

namespace {

const QString kOui = QStringLiteral("O");
const QString kNon = QStringLiteral("N");

// A size that is not asked for leaves its flag null, which drapeau reads as no.
void positionEtTaille(LigneRésolution& l, const Contrôle& c, bool largeur, bool hauteur)
{
    l[Colonne::ChangeLeftTop] = kOui;
    l[Colonne::Left] = c.Left();
    l[Colonne::Top] = c.Top();
    if (largeur) {
        l[Colonne::ChangeWidth] = kOui;
        l[Colonne::Width] = c.Width();
    }
    if (hauteur) {
        l[Colonne::ChangeHeight] = kOui;
        l[Colonne::Height] = c.Height();
    }
}

void couleur(LigneRésolution& l, int numéro)
{
    l[Colonne::ChangeColor] = kOui;
    l[Colonne::Color] = numéro;
}

void police(LigneRésolution& l, const Contrôle& c)
{
    l[Colonne::ChangeFontSize] = kOui;
    l[Colonne::FontSize] = c.FontSize();
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int twips(double v) { return int(std::lround(v)); }

}  // namespace

// Gives one row per control, in the form's order, followed by the row of the screen itself; hence
// the extra place reserved. Which properties are recorded depends on the kind of control.
std::vector<LigneRésolution> capturerMiseEnPage(const Form& écran)
{
    std::vector<LigneRésolution> lignes;
    lignes.reserve(écran.Controls().size() + 1);
    for (Contrôle* c : écran.Controls()) {
        LigneRésolution l;
        l[Colonne::NomControl] = c->Name();
        switch (c->genre()) {
        // A line has two ends and no size, so its columns change meaning: Left holds X1, Top X2,
        // Width Y1 and Height Y2. A line from (100, 50) to (400, 70) is stored as Left 100, Top
        // 400, Width 50, Height 70. The size flags are "N" because ChangeLeftTop alone governs all
        // four.
        case Genre::Line: {
            const auto* t = static_cast<const Line*>(c);
            l[Colonne::ChangeLeftTop] = kOui;
            l[Colonne::Left] = t->X1();
            l[Colonne::Top] = t->X2();
            couleur(l, t->BorderColor());
            l[Colonne::ChangeWidth] = kNon;
            l[Colonne::Width] = t->Y1();
            l[Colonne::ChangeHeight] = kNon;
            l[Colonne::Height] = t->Y2();
            break;
        }
        case Genre::Shape:
            positionEtTaille(l, *c, true, true);
            couleur(l, static_cast<const Shape*>(c)->BorderColor());
            break;
        case Genre::Label:
            positionEtTaille(l, *c, true, true);
            couleur(l, static_cast<const Label*>(c)->ForeColor());
            police(l, *c);
            break;
        // The colour is recorded for text boxes and combo boxes too, although appliquerLigne sets
        // it only on labels and shapes.
        case Genre::TextBox:
            positionEtTaille(l, *c, true, true);
            couleur(l, static_cast<const TextBox*>(c)->ForeColor());
            police(l, *c);
            break;
        // Only the width is recorded, so applying the row leaves the height of a combo box alone.
        case Genre::ComboBox:
            positionEtTaille(l, *c, true, false);
            couleur(l, static_cast<const ComboBox*>(c)->ForeColor());
            police(l, *c);
            break;
        case Genre::PictureBox:
        case Genre::Image:
            positionEtTaille(l, *c, false, false);
            break;
        case Genre::CommandButton:
            positionEtTaille(l, *c, true, true);
            break;
        default:
            // List boxes, the side menu, picture lists, the colour dialog: the name only.
            break;
        }
        lignes.push_back(std::move(l));
    }
    // The screen's own row carries its name and size only, which is what AppliquerRésolution reads
    // back.
    LigneRésolution propre;
    propre[Colonne::NomControl] = écran.Name();
    propre[Colonne::ChangeWidth] = kOui;
    propre[Colonne::Width] = écran.Width();
    propre[Colonne::ChangeHeight] = kOui;
    propre[Colonne::Height] = écran.Height();
    lignes.push_back(std::move(propre));
    return lignes;
}

// Sets only what is both flagged and readable, so a partly filled row changes just part of the
// control.
void appliquerLigne(Contrôle& c, const LigneRésolution& l)
{
    // Kept alive to the end of the function, so that all the setters below run while it exists.
    const Contrôle::PlacementGroupé groupe(c);
    const Genre g = c.genre();
    if (l.drapeau(Colonne::ChangeLeftTop)) {
        const auto gauche = l.nombre(Colonne::Left), haut = l.nombre(Colonne::Top);
        if (g == Genre::Line) {
            const auto y1 = l.nombre(Colonne::Width), y2 = l.nombre(Colonne::Height);
            // The four figures are needed together, since moving one end without the other would
            // distort the line.
            if (gauche && haut && y1 && y2) {
                auto& t = static_cast<Line&>(c);
                t.setX1(twips(*gauche));
                t.setX2(twips(*haut));
                t.setY1(twips(*y1));
                t.setY2(twips(*y2));
            }
        } else {
            // For other controls left and top are independent, and one may be missing.
            if (gauche)
                c.setLeft(twips(*gauche));
            if (haut)
                c.setTop(twips(*haut));
        }
    }
    // Lines are kept out because their Width and Height columns hold vertical positions. A size of
    // 0 is accepted here, unlike for the window itself.
    if (g != Genre::Line) {
        if (const auto v = l.nombre(Colonne::Width); v && *v >= 0 && l.drapeau(Colonne::ChangeWidth))
            c.setWidth(twips(*v));
        if (const auto v = l.nombre(Colonne::Height); v && *v >= 0 && l.drapeau(Colonne::ChangeHeight))
            c.setHeight(twips(*v));
    }
    // These kinds skip the font size even when their row flags one.
    const bool sansPolice = g == Genre::Line || g == Genre::Shape || g == Genre::Image || g == Genre::PictureBox
                            || g == Genre::ImageList;
    if (!sansPolice && l.drapeau(Colonne::ChangeFontSize))
        if (const auto v = l.nombre(Colonne::FontSize); v && *v > 0)
            c.setFontSize(*v);
    if (l.drapeau(Colonne::ChangeColor) && (g == Genre::Label || g == Genre::Shape)) {
        const auto v = l.nombre(Colonne::Color);
        // Limits the colour to 24 bits, 0 to 16777215; a figure outside that range leaves the
        // colour unchanged.
        if (v && *v >= 0 && *v <= 0xFFFFFF) {
            if (g == Genre::Label)
                static_cast<Label&>(c).setForeColor(int(*v));
            else
                static_cast<Shape&>(c).setBorderColor(int(*v));
        }
    }
}

QHash<QString, LigneRésolution> lignesParNom(db::Database& base, const QString& table)
{
    QHash<QString, LigneRésolution> lignes;
    // Worked out at the first row, when the column names are known, then reused for the following
    // ones.
    std::optional<LigneRésolution::Places> places;
    base.Parcourir(QStringLiteral("SELECT * FROM %1 ORDER BY Num").arg(db::identifiant(table)), {},
                   [&](const QStringList& noms, const std::vector<QVariant>& valeurs) {
                       if (!places)
                           places = LigneRésolution::places(noms);
                       LigneRésolution l = LigneRésolution::depuis(valeurs, *places);
                       const QString nom = l.nom();
                       // Rows arrive by rising Num and the first of a name is kept: with Num 4 and
                       // 9 for one control, row 4 wins. Names are compared with their case, so the
                       // table must spell them as the form does.
                       if (!lignes.contains(nom))
                           lignes.insert(nom, std::move(l));
                   });
    return lignes;
}

std::future<TablesLues> lireTablesDAvance(const QString& cheminBase, const QString& taille)
{
    return std::async(std::launch::async, [cheminBase, taille] {
        TablesLues tables;
        try {
            auto base = db::Database::OpenDatabase(cheminBase);
            const db::Lecture lecture(*base);
            for (const Habillage::ÉcranHabillé& e : Habillage::écrans()) {
                const auto table = Habillage::tableDeLÉcran(*base, e.nom, taille);
                if (table && !tables.contains(*table))
                    tables.insert(*table, base->existeTable(*table) ? std::optional(lignesParNom(*base, *table)) : std::nullopt);
            }
        } catch (...) {
            return TablesLues();
        }
        return tables;
    });
}
