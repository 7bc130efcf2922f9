#include "platform/numbers/nombres.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace nombres {

namespace {

QLocale& localeCourante()
{
    static QLocale l = QLocale::system();
    return l;
}

// A decimal number as read from text: value = chiffres × 10^exposant.
struct Décimal {
    bool négatif = false;
    std::string chiffres;  // at least one digit
    int64_t exposant = 0;
};

// Reads sign, digits, the given decimal separator, digits and an optional exponent; blanks
// around the number are allowed, nothing else.
std::optional<Décimal> lireDécimal(const QString& texte, QChar séparateur)
{
    const QString t = texte.trimmed();
    Décimal d;
    int i = 0;
    const int n = int(t.size());
    if (i < n && (t[i] == u'-' || t[i] == u'+')) {
        d.négatif = t[i] == u'-';
        ++i;
    }
    bool unChiffre = false;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        d.chiffres += char(t[i].unicode());
        unChiffre = true;
        ++i;
    }
    if (i < n && t[i] == séparateur) {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            d.chiffres += char(t[i].unicode());
            --d.exposant;
            unChiffre = true;
            ++i;
        }
    }
    if (!unChiffre)
        return std::nullopt;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        bool expNégatif = false;
        if (i < n && (t[i] == u'-' || t[i] == u'+')) {
            expNégatif = t[i] == u'-';
            ++i;
        }
        int64_t e = 0;
        bool chiffreExp = false;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            e = e * 10 + (t[i].unicode() - '0');
            if (e > 100000)
                return std::nullopt;
            chiffreExp = true;
            ++i;
        }
        if (!chiffreExp)
            return std::nullopt;
        d.exposant += expNégatif ? -e : e;
    }
    if (i != n)
        return std::nullopt;
    return d;
}

// round(chiffres × 10^(exposant + décalage)), halves to even; none on overflow of 64 bits.
std::optional<int64_t> arrondir(const Décimal& d, int décalage)
{
    const int64_t e = d.exposant + décalage;
    std::string gardés = d.chiffres;
    std::string ôtés;
    if (e >= 0) {
        if (e > 40)
            return d.chiffres.find_first_not_of('0') == std::string::npos ? std::optional<int64_t>(0)
                                                                           : std::nullopt;
        gardés.append(size_t(e), '0');
    } else {
        const size_t k = size_t(-e);
        if (k >= gardés.size()) {
            ôtés = std::string(k - gardés.size(), '0') + gardés;
            gardés.clear();
        } else {
            ôtés = gardés.substr(gardés.size() - k);
            gardés.resize(gardés.size() - k);
        }
    }
    __int128 v = 0;
    const __int128 limite = std::numeric_limits<int64_t>::max();
    for (char c : gardés) {
        v = v * 10 + (c - '0');
        if (v > limite)
            return std::nullopt;
    }
    if (!ôtés.empty()) {
        const char premier = ôtés.front();
        const bool resteNul = ôtés.find_first_not_of('0', 1) == std::string::npos;
        const bool monter = premier > '5' || (premier == '5' && (!resteNul || (v % 2) == 1));
        if (monter)
            ++v;
        if (v > limite)
            return std::nullopt;
    }
    return int64_t(d.négatif ? -v : v);
}

}  // namespace

const QLocale& locale() { return localeCourante(); }

void définirLocale(const QLocale& l) { localeCourante() = l; }

QChar séparateurDécimal()
{
    const QString s = locale().decimalPoint();
    return s.isEmpty() ? QChar(u'.') : s.front();
}

// A decimal text rounded to ten-thousandths.
static std::optional<Montant> montantDepuis(const QString& texte, QChar séparateur)
{
    const auto d = lireDécimal(texte, séparateur);
    if (!d)
        return std::nullopt;
    const auto n = arrondir(*d, 4);
    if (!n)
        return std::nullopt;
    const Montant m = Montant::depuisDixMillièmes(*n);
    if (!m.valide())
        return std::nullopt;
    return m;
}

std::optional<Montant> Montant::depuisTexte(const QString& texte) { return montantDepuis(texte, séparateurDécimal()); }

std::optional<Montant> Montant::depuisRéel(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    // Most values are already amounts of four decimals (money read back from a database): when
    // n / 10000 gives v again, n is the answer (below 1E9 every other decimal that reads as v lies
    // within 1E-7 of n / 10000, so rounding it to four decimals gives n as well).
    if (std::fabs(v) < 1.0e9) {
        const double n = std::nearbyint(v * 10000.0);
        if (n / 10000.0 == v)
            return depuisDixMillièmes(int64_t(n));  // inside the range
    }
    // The shortest text that reads back as v, then rounded as a decimal: 76.29 is 76,29.
    char tampon[64];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    return montantDepuis(QString::fromLatin1(tampon, int(r.ptr - tampon)), u'.');
}

QString Montant::texte() const
{
    // Written from the right into a buffer, one text made at the end: long baskets show
    // thousands of amounts.
    const bool négatif = m_n < 0;
    unsigned long long absolu = négatif ? 0ULL - static_cast<unsigned long long>(m_n)
                                        : static_cast<unsigned long long>(m_n);
    char16_t tampon[32];
    char16_t* const fin = tampon + 32;
    char16_t* p = fin;
    unsigned long long fraction = absolu % 10000ULL;
    absolu /= 10000ULL;
    if (fraction != 0) {
        int chiffres = 4;
        for (; fraction % 10 == 0; fraction /= 10)
            --chiffres;
        for (; chiffres > 0; --chiffres, fraction /= 10)
            *--p = char16_t(u'0' + fraction % 10);
        *--p = séparateurDécimal().unicode();
    }
    do {
        *--p = char16_t(u'0' + absolu % 10);
        absolu /= 10;
    } while (absolu != 0);
    if (négatif)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), qsizetype(fin - p));
}

namespace {

// An exact result checked against the range.
std::optional<Montant> dansLaPlage(__int128 n)
{
    if (n <= -LimiteMontantDixMillièmes || n >= LimiteMontantDixMillièmes)
        return std::nullopt;
    return Montant::depuisDixMillièmes(int64_t(n));
}

// a × b in ten-thousandths, rounded to four decimals (halves to even). Both operands lie below
// 2^63, so the product fits 128 bits.
__int128 produitArrondi(int64_t a, int64_t b)
{
    const __int128 p = static_cast<__int128>(a) * b;
    __int128 q = p / 10000;
    __int128 r = p % 10000;
    if (r < 0) {
        r = -r;
        if (r > 5000 || (r == 5000 && (q % 2) != 0))
            --q;
    } else if (r > 5000 || (r == 5000 && (q % 2) != 0)) {
        ++q;
    }
    return q;
}

}  // namespace

Montant Montant::operator*(Montant o) const { return depuisDixMillièmes(int64_t(produitArrondi(m_n, o.m_n))); }

std::optional<Montant> somme(Montant a, Montant b)
{
    if (!a.valide() || !b.valide())
        return std::nullopt;
    return dansLaPlage(static_cast<__int128>(a.dixMillièmes()) + b.dixMillièmes());
}

std::optional<Montant> différence(Montant a, Montant b)
{
    if (!a.valide() || !b.valide())
        return std::nullopt;
    return dansLaPlage(static_cast<__int128>(a.dixMillièmes()) - b.dixMillièmes());
}

std::optional<Montant> produit(Montant a, int64_t n)
{
    if (!a.valide())
        return std::nullopt;
    return dansLaPlage(static_cast<__int128>(a.dixMillièmes()) * n);
}

std::optional<Montant> produit(Montant a, Montant b)
{
    if (!a.valide() || !b.valide())
        return std::nullopt;
    return dansLaPlage(produitArrondi(a.dixMillièmes(), b.dixMillièmes()));
}

QString plageDesMontants()
{
    const Montant plusGrand = Montant::depuisDixMillièmes(LimiteMontantDixMillièmes - 1);
    return QStringLiteral("de %1 à %2").arg((-plusGrand).texte(), plusGrand.texte());
}

std::optional<int16_t> entier16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);  // the default rounding mode takes halves to even
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return int16_t(r);
}

std::optional<int16_t> entier16(const QString& texte)
{
    const auto d = lireDécimal(texte, séparateurDécimal());
    if (!d)
        return std::nullopt;
    const auto n = arrondir(*d, 0);
    if (!n || *n < -32768 || *n > 32767)
        return std::nullopt;
    return int16_t(*n);
}

std::optional<double> réel(const QString& texte)
{
    const auto d = lireDécimal(texte, séparateurDécimal());
    if (!d)
        return std::nullopt;
    const std::string s = (d->négatif ? "-" : "") + d->chiffres + "e" + std::to_string(d->exposant);
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString texteRéel(double v)
{
    if (!std::isfinite(v))
        return QString();
    if (v == 0)
        return QStringLiteral("0");
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.15g", v);
    QString s = QString::fromLatin1(tampon);
    s.replace(u'.', séparateurDécimal());
    s.replace(u'e', u'E');
    return s;
}

QString texteEntier(int64_t v) { return QString::number(v); }

}  // namespace nombres
