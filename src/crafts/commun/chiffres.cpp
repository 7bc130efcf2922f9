#include "crafts/commun/chiffres.h"

#include "display/affichage.h"
#include "platform/controls/controles.h"

#include <cmath>

namespace commun {

Compte LireRéglage(const TextBox* boîte) { return nombres::entier16(boîte->Text()); }

Chiffre LireMontant(const QString& texte) { return Montant::depuisTexte(texte); }

Chiffre LireMontant(const TextBox* boîte) { return LireMontant(boîte->Text()); }

Compte LireCompte(const QString& texte) { return nombres::entier16(texte); }

Compte LireCompte(const TextBox* boîte) { return LireCompte(boîte->Text()); }

Compte LireEntierAuMoins(const QString& texte, int minimum)
{
    const std::optional<double> v = nombres::réel(texte);
    if (!v || !std::isfinite(*v) || *v != std::floor(*v) || *v < minimum || *v > 32767)
        return std::nullopt;
    return int16_t(*v);
}

Compte LireNombreObjets(const TextBox* boîte) { return LireEntierAuMoins(boîte->Text(), 1); }

Compte LireEssais(const TextBox* boîte) { return LireEntierAuMoins(boîte->Text(), 0); }

Chiffre LirePrixSaisi(const TextBox* boîte)
{
    const Chiffre m = LireMontant(boîte);
    if (!m || *m < Montant())
        return std::nullopt;
    return m;
}

bool dansLaPlage(Montant m) { return m.valide(); }

Chiffre somme(Chiffre a, Chiffre b)
{
    if (!a || !b)
        return std::nullopt;
    return nombres::somme(*a, *b);
}

Chiffre différence(Chiffre a, Chiffre b)
{
    if (!a || !b)
        return std::nullopt;
    return nombres::différence(*a, *b);
}

Chiffre produit(Chiffre a, std::optional<int64_t> n)
{
    if (!a || !n)
        return std::nullopt;
    return nombres::produit(*a, *n);
}

Chiffre produit(Chiffre a, Compte n)
{
    if (!n)
        return std::nullopt;
    // The count is widened and wrapped by hand to pick the int64_t overload; passing n itself
    // would call this function again without end.
    return produit(a, std::optional<int64_t>(*n));
}

Chiffre produit(Chiffre a, Chiffre b)
{
    if (!a || !b)
        return std::nullopt;
    return nombres::produit(*a, *b);
}

std::optional<double> avecMarge(Chiffre a, Compte pourcent)
{
    if (!a || !pourcent)
        return std::nullopt;
    // The division is done in double, so 15 percent gives 0.15 and not 0: an amount of 200 becomes
    // about 230. Nothing is rounded to four decimals here.
    return a->réel() * (1.0 + double(*pourcent) / 100.0);
}

std::optional<double> somme(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return std::nullopt;
    return *a + *b;
}

Chiffre arrondi(std::optional<double> v)
{
    if (!v)
        return std::nullopt;
    const auto m = Montant::depuisRéel(*v);
    return m && dansLaPlage(*m) ? m : std::nullopt;
}

QString texte(Chiffre m) { return m ? m->texte() : QString(); }

// An infinite or NaN result is written as an empty text, like a missing one.
QString texte(std::optional<double> v) { return v && std::isfinite(*v) ? nombres::texteRéel(*v) : QString(); }

void Écrire(TextBox* boîte, Chiffre m) { boîte->setText(texte(m)); }

void Écrire(TextBox* boîte, std::optional<double> v) { boîte->setText(texte(v)); }

void AfficherBadge(const QString& niveau, Compte niveauArtisan, Image* badge)
{
    // Without a crafter's level the picture is cleared, so the badge of the previous recipe does
    // not stay on screen.
    if (!niveauArtisan) {
        badge->setPicture(QPixmap());
        return;
    }
    Affichage::AfficherCouleurNiveau(niveau, *niveauArtisan, badge);
}

}  // namespace commun
