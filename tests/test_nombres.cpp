// Numbers: amounts in fixed point, 16-bit counts, doubles written in the French locale.
#include "impression.h"
#include "platform/numbers/nombres.h"

#include <gtest/gtest.h>

#include <limits>

using nombres::Montant;

// Checks the number rules as tables of input and expected result: reading text, exact arithmetic,
// narrowing to 16 bits, writing doubles and refusing what is out of range. Amounts are held as
// whole ten-thousandths, so 76,29 is 762900, and ties in rounding go to the even neighbour. An
// empty optional stands for a refusal throughout.
TEST(Nombres, LectureDesMontants)
{
    struct Cas {
        const char* texte;
        std::optional<int64_t> dixMillièmes;
    };
    // Digits past the fourth decimal decide the rounding: 1,00005 is 10000.5 and goes down to
    // 10000, 1,00015 is 10001.5 and goes up to 10002, while 1,000050001 is past the tie and gives
    // 10001.
    const Cas cas[] = {
        {"76,29", 762900},         {"0", 0},                 {" 12 ", 120000},
        {"-3,5", -35000},          {"+2", 20000},            {",5", 5000},
        {"1,00005", 10000},        {"1,00015", 10002},       {"1,000050001", 10001},
        {"-1,00005", -10000},      {"0,00004", 0},           {"1,5E+3", 15000000},
        {"2,5E-4", 2},             {"3,5E-4", 4},            {"", std::nullopt},
        {"abc", std::nullopt},     {"76.29", std::nullopt},  {"1 000", std::nullopt},
        {"12,", 120000},           {"-", std::nullopt},      {"99999999999999999999", std::nullopt},
    };
    for (const Cas& c : cas) {
        const auto m = Montant::depuisTexte(QString::fromUtf8(c.texte));
        // Stops the test on a mismatch, so the comparison below never dereferences an empty
        // optional.
        ASSERT_EQ(m.has_value(), c.dixMillièmes.has_value()) << c.texte;
        if (m)
            EXPECT_EQ(m->dixMillièmes(), *c.dixMillièmes) << c.texte;
    }
}

TEST(Nombres, CalculsExactsEtTexte)
{
    const Montant a = *Montant::depuisTexte("76,29");
    const Montant b = *Montant::depuisTexte("0,1");
    Montant somme;
    // Ten tenths are 10 × 1000 = 10000 ten-thousandths, exactly 1; the same loop on doubles ends
    // just short of 1.
    for (int i = 0; i < 10; ++i)
        somme += b;
    EXPECT_EQ(somme.texte(), "1");
    EXPECT_EQ((a + b).texte(), "76,39");
    EXPECT_EQ((a - *Montant::depuisTexte("100")).texte(), "-23,71");
    EXPECT_EQ((a * 3).texte(), "228,87");
    // Amount times amount keeps four decimals, halves to even.
    EXPECT_EQ((*Montant::depuisTexte("0,0050") * *Montant::depuisTexte("1,5")).texte(), "0,0075");
    // 1 × 5000 / 10000 is 0.5, a tie that goes to 0; with 0,0003 it is 1.5 and goes to 2, and the
    // negative case mirrors it.
    EXPECT_EQ((*Montant::depuisTexte("0,0001") * *Montant::depuisTexte("0,5")).texte(), "0");
    EXPECT_EQ((*Montant::depuisTexte("0,0003") * *Montant::depuisTexte("0,5")).texte(), "0,0002");
    EXPECT_EQ((*Montant::depuisTexte("-0,0003") * *Montant::depuisTexte("0,5")).texte(), "-0,0002");
    EXPECT_EQ(Montant::depuisRéel(76.29)->texte(), "76,29");
    EXPECT_EQ(Montant::depuisRéel(0.1 + 0.2)->texte(), "0,3");
    EXPECT_EQ(Montant().texte(), "0");
    // The minus sign must survive a zero whole part, and the zeros after the comma must be filled
    // in.
    EXPECT_EQ(Montant::depuisDixMillièmes(-5).texte(), "-0,0005");
}

TEST(Nombres, Entiers16)
{
    struct Cas {
        const char* texte;
        std::optional<int16_t> valeur;
    };
    // The range applies to the rounded value: 32767,4 becomes 32767 and fits, 32767,5 becomes
    // 32768 and is refused.
    const Cas cas[] = {
        {"12", 12},        {"12,5", 12},       {"13,5", 14},        {"-2,5", -2},        {"0,5", 0},
        {"1,5", 2},        {"32767", 32767},   {"32767,4", 32767},  {"32767,5", std::nullopt},
        {"-32768", -32768}, {"-32768,6", std::nullopt}, {"40000", std::nullopt}, {"", std::nullopt},
        {"dix", std::nullopt},
    };
    for (const Cas& c : cas) {
        const auto n = nombres::entier16(QString::fromUtf8(c.texte));
        ASSERT_EQ(n.has_value(), c.valeur.has_value()) << c.texte;
        if (n)
            EXPECT_EQ(*n, *c.valeur) << c.texte;
    }
    EXPECT_EQ(nombres::entier16(2.5), 2);
    EXPECT_EQ(nombres::entier16(3.5), 4);
    EXPECT_FALSE(nombres::entier16(std::numeric_limits<double>::infinity()));
}

TEST(Nombres, TexteDesRéels)
{
    struct Cas {
        double v;
        const char* texte;
    };
    // At most fifteen significant digits are written. The exponent form starts at 1E+15 and is
    // also used for 0.00001, while 0.0001 stays plain; negative zero loses its sign.
    const Cas cas[] = {
        {0, "0"},
        {-0.0, "0"},
        {76.29, "76,29"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1,23456789012346E+15"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {-91.5508, "-91,5508"},
        {76.29 * 1.2, "91,548"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(nombres::texteRéel(c.v), QString::fromUtf8(c.texte)) << c.v;
    EXPECT_EQ(nombres::réel("91,548"), 91.548);
    // The sixteenth digit was lost in writing, so 1234567890123456 comes back as 1234567890123460.
    EXPECT_EQ(nombres::réel("1,23456789012346E+15"), 1234567890123460.0);
    EXPECT_FALSE(nombres::réel("1,2,3"));
}

// Accepted amounts stop just below 10^11: the edge is refused on reading, and a sum or product
// that would leave the range gives nothing rather than a wrapped figure.
TEST(Nombres, PlageDesMontants)
{
    // Rounding comes before the range check: 99999999999,99995 is a tie whose even neighbour is
    // 10^11 itself, so it is refused, while 99999999999,99994 rounds down and passes.
    const struct {
        const char* texte;
        bool accepté;
    } lectures[] = {
        {"99999999999,9999", true},  {"-99999999999,9999", true}, {"100000000000", false},
        {"-100000000000", false},     {"99999999999,99995", false}, {"99999999999,99994", true},
        {"922337203685477,5807", false}, {"1E+11", false},        {"9,99999999999999E+10", true},
    };
    for (const auto& c : lectures)
        EXPECT_EQ(Montant::depuisTexte(QString::fromUtf8(c.texte)).has_value(), c.accepté) << c.texte;
    EXPECT_TRUE(Montant::depuisRéel(99999999999.0));
    EXPECT_FALSE(Montant::depuisRéel(1e11));
    EXPECT_FALSE(Montant::depuisRéel(-1e11));
    EXPECT_FALSE(Montant::depuisRéel(922337203685477.5807));

    const Montant max = Montant::depuisDixMillièmes(nombres::LimiteMontantDixMillièmes - 1);
    const Montant un = Montant::depuisDixMillièmes(1);
    EXPECT_TRUE(max.valide());
    // Building from ten-thousandths does not refuse an out-of-range figure; valide() has to be
    // asked.
    EXPECT_FALSE(Montant::depuisDixMillièmes(nombres::LimiteMontantDixMillièmes).valide());
    EXPECT_FALSE(Montant::depuisDixMillièmes(-nombres::LimiteMontantDixMillièmes).valide());
    EXPECT_EQ(nombres::somme(max, -un)->dixMillièmes(), nombres::LimiteMontantDixMillièmes - 2);
    EXPECT_FALSE(nombres::somme(max, un));
    EXPECT_FALSE(nombres::différence(-max, un));
    EXPECT_EQ(nombres::différence(max, max), Montant());
    // Two lines of 900000000000000 each, as a wrapped 64-bit sum would show them negative.
    const Montant énorme = Montant::depuisDixMillièmes(9'000'000'000'000'000'000LL);
    EXPECT_FALSE(nombres::somme(énorme, énorme));
    // Lands exactly on 10^11, which is already outside; two negative factors reach the same edge
    // below.
    EXPECT_FALSE(nombres::produit(*Montant::depuisTexte("50000000000"), 2));
    EXPECT_FALSE(nombres::produit(*Montant::depuisTexte("-50000000000"), -2));
    EXPECT_EQ(nombres::produit(*Montant::depuisTexte("33333333333,3333"), 3)->texte(), "99999999999,9999");
    // The result fits in 64 bits but not in the range of amounts, so checking for overflow alone
    // would let it through.
    EXPECT_FALSE(nombres::produit(un, std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(nombres::produit(*Montant::depuisTexte("0,0003"), *Montant::depuisTexte("0,5"))->texte(), "0,0002");
    // In ten-thousandths the raw product is near 10^19, more than a signed 64-bit integer holds,
    // though the final amount is in range. One ten-thousandth more on each factor passes 10^11.
    EXPECT_EQ(nombres::produit(*Montant::depuisTexte("316227,7660"), *Montant::depuisTexte("316227,7660"))->texte(),
              "99999999989,3508");
    EXPECT_FALSE(nombres::produit(*Montant::depuisTexte("316227,7661"), *Montant::depuisTexte("316227,7661")));
    EXPECT_FALSE(nombres::produit(max, max));
}
