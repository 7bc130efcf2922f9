#pragma once
// Layout rows: what a skin's layout table says of one control (or of the screen itself), how a
// screen's current layout is captured into such rows, and how a row is applied to a control.
// Lengths in twips, font sizes in points, colours as colour numbers.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <future>
#include <optional>
#include <vector>

class Contrôle;
class Form;

namespace db {
class Database;
class Recordset;
}

// The columns of a layout row, in the order of the tables.
enum class Colonne {
    NomControl,
    ChangeLeftTop,
    Left,
    Top,
    ChangeWidth,
    Width,
    ChangeHeight,
    Height,
    ChangeFontSize,
    FontSize,
    ChangeColor,
    Color,
};
constexpr int kNombreColonnes = 12;

// One row of a layout table (or of Temp). A column not written holds Null. For a line, Left, Top,
// Width and Height hold X1, X2, Y1 and Y2.
class LigneRésolution {
public:
    static const QStringList& nomsColonnes();

    QVariant& operator[](Colonne c) { return m_v[size_t(c)]; }
    const QVariant& operator[](Colonne c) const { return m_v[size_t(c)]; }
    // Whether the flag column holds exactly the capital "O".
    bool drapeau(Colonne c) const;
    // The value of a number column; none for Null or a non-number.
    std::optional<double> nombre(Colonne c) const;
    QString nom() const { return m_v[size_t(Colonne::NomControl)].toString(); }

    // The current row of a record set over a layout table.
    static LigneRésolution lire(const db::Recordset& rs);
    // Where each layout column stands among a table's columns (-1: absent), found as a record
    // set finds a field: the exact name, else the name in any case.
    using Places = std::array<int, kNombreColonnes>;
    static Places places(const QStringList& noms);
    // A row of a layout table from its values.
    static LigneRésolution depuis(const std::vector<QVariant>& valeurs, const Places& places);
    // Adds the row to a record set that takes new rows: the columns written, then saved.
    void ajouter(db::Recordset& rs) const;

private:
    std::array<QVariant, kNombreColonnes> m_v;
};

// The rows of the current layout of a screen: one per control, in the order of its controls, with
// the columns that its kind carries, then the row of the screen itself (its width and height).
std::vector<LigneRésolution> capturerMiseEnPage(const Form& écran);

// Applies a row to a control in the order left and top (a line's four coordinates), width,
// height, font size, colour (labels and shapes only). A property the control lacks (the size or
// font of a line, the height of a combo box, the font of a shape or a picture) is left alone, and
// so is a value that is not a number.
void appliquerLigne(Contrôle& c, const LigneRésolution& ligne);

// The rows of a layout table by control name, each name taking its row of the lowest Num.
QHash<QString, LigneRésolution> lignesParNom(db::Database& base, const QString& table);

// The layout tables of the ten screens at one size, read ahead from a skin database on another
// thread while the screens are dressed: by table name, its rows by control name, or none when the
// file has no such table. It only reads. A table it does not hold (all of them when the reading
// failed) is read where it is needed, which says what fails.
using TablesLues = QHash<QString, std::optional<QHash<QString, LigneRésolution>>>;
std::future<TablesLues> lireTablesDAvance(const QString& cheminBase, const QString& taille);
