#pragma once
// The magic crafts screen opened from home as a person does, with the gestures its tests share.
#include "calculateurs.h"

#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "shell/frm_Configuration.h"

class TestMagie : public TestCalculateur {
protected:
    // Starts the program in a realm and opens the screen from home.
    void ouvrir(const QString& royaume = QStringLiteral("Albion"))
    {
        démarrerEn(royaume);
        prog->Accueil().cmd_ArtisanatsMagiques_Click();
        ASSERT_TRUE(m().estActive());
    }
    frm_ArtisanatsMagiques& m() { return prog->ArtisanatsMagiques(); }
    frm_Configuration& réglages() { return prog->Configuration(); }

    // The basket shown from the side menu and hidden again: the screen becomes active anew.
    void réactiver()
    {
        menu(QStringLiteral("OuvrirPanier"));
        prog->Panier().cmd_Retour_Click();
        ASSERT_TRUE(m().estActive());
    }
    void menu(const QString& clé) { TestCalculateur::menu(m(), clé); }

    void objet(const QString& produit, const QString& détail, const QString& nom)
    {
        choisir(m().cbo_Produit, produit);
        choisir(m().cbo_ProduitDétaillé, détail);
        choisir(m().cbo_Objet, nom);
    }
    // A gem chosen on the gem side.
    void gemme(const QString& type, const QString& sousType, const QString& degré)
    {
        menu(QStringLiteral("Arcanes"));
        choisir(m().cbo_TypeGemmes, type);
        choisir(m().cbo_SousTypeGemmes, sousType);
        choisir(m().cbo_DegréGemmes, degré);
    }

    static QStringList entrées(const ComboBox* c) { return entréesListe(c); }
    template <std::size_t N>
    static QStringList textes(const std::array<TextBox*, N>& boîtes)
    {
        QStringList t;
        for (const TextBox* b : boîtes)
            t << b->Text();
        return t;
    }
    template <std::size_t N>
    static QList<bool> visibles(const std::array<TextBox*, N>& boîtes)
    {
        QList<bool> v;
        for (const TextBox* b : boîtes)
            v << b->Visible();
        return v;
    }

    QString alchimie() const { return base(QStringLiteral("Artisanat_Alchimie.mdb")); }
    QString royaume(const QString& r = QStringLiteral("Albion")) const
    {
        return base(QStringLiteral("Artisanat_%1.mdb").arg(r));
    }
};
