#pragma once
// Numbers of the program: money amounts in fixed point, 16-bit counts, double-precision sale
// prices, and their plain text form in the user's locale (decimal comma in French).
#include <QLocale>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace nombres {

// The locale whose decimal separator is read and written. The program takes the system's at
// start-up; tests pin the French one.
const QLocale& locale();
void définirLocale(const QLocale& l);
QChar séparateurDécimal();

// The amounts the program accepts lie strictly between -10^11 and 10^11 (at most
// 99999999999,9999): far above any price of the game, and every one of them is stored and read
// back exactly. The bound is exclusive, in ten-thousandths.
constexpr int64_t LimiteMontantDixMillièmes = 1'000'000'000'000'000;

// A money amount: a 64-bit count of ten-thousandths.
class Montant {
public:
    constexpr Montant() = default;
    static constexpr Montant depuisDixMillièmes(int64_t n) { Montant m; m.m_n = n; return m; }
    static constexpr Montant depuisEntier(int64_t n) { return depuisDixMillièmes(n * 10000); }
    // Rounds to four decimals, halves to the even ten-thousandth; none outside the range.
    static std::optional<Montant> depuisRéel(double v);
    // Text in the locale: optional sign, digits, optional decimal separator and digits; blanks
    // around are ignored. Rounded to four decimals (halves to even). Empty or other text, or an
    // amount outside the range: none.
    static std::optional<Montant> depuisTexte(const QString& texte);

    // Inside the range of accepted amounts.
    constexpr bool valide() const { return m_n > -LimiteMontantDixMillièmes && m_n < LimiteMontantDixMillièmes; }

    constexpr int64_t dixMillièmes() const { return m_n; }
    double réel() const { return double(m_n) / 10000.0; }
    // Plain text: no thousands separator, no trailing zeros ("76,29", "0", "-0,5").
    QString texte() const;

    constexpr Montant operator+(Montant o) const { return depuisDixMillièmes(m_n + o.m_n); }
    constexpr Montant operator-(Montant o) const { return depuisDixMillièmes(m_n - o.m_n); }
    constexpr Montant operator-() const { return depuisDixMillièmes(-m_n); }
    Montant& operator+=(Montant o) { m_n += o.m_n; return *this; }
    Montant& operator-=(Montant o) { m_n -= o.m_n; return *this; }
    // Amount times a count: exact.
    constexpr Montant operator*(int64_t n) const { return depuisDixMillièmes(m_n * n); }
    // Amount times amount: rounded to four decimals, halves to even.
    Montant operator*(Montant o) const;
    constexpr auto operator<=>(const Montant&) const = default;

private:
    int64_t m_n = 0;
};

// Checked arithmetic: none when the exact result leaves the range of accepted amounts (or
// an operand lies outside it). Nothing wraps.
std::optional<Montant> somme(Montant a, Montant b);
std::optional<Montant> différence(Montant a, Montant b);
std::optional<Montant> produit(Montant a, int64_t n);
// Rounded to four decimals, halves to even, as operator* does.
std::optional<Montant> produit(Montant a, Montant b);

// The range as a person reads it in messages: "de -99999999999,9999 à 99999999999,9999".
QString plageDesMontants();

// Halves to the even whole number; none when outside -32768..32767 or not finite.
std::optional<int16_t> entier16(double v);
// A text of the locale read as a number, then rounded as above.
std::optional<int16_t> entier16(const QString& texte);
// The locale's number reading: sign, digits, decimal separator, digits, optional exponent.
std::optional<double> réel(const QString& texte);

// A double written with up to 15 significant digits, in plain form from 0,0001 up to below
// 1E+15 and in exponent form outside ("1,5E+15", "1E-05"); no trailing zeros.
QString texteRéel(double v);
QString texteEntier(int64_t v);

}  // namespace nombres
