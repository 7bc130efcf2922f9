#pragma once
// What the tests of the five calculators share: opening a screen from home as a person does,
// its side menu, showing the basket over it and coming back (a new activation), the lines of
// the basket and the texts of a set of boxes.
#include "outils.h"
#include "outils_calculateurs.h"

#include "basket/frm_Panier.h"
#include "platform/controls/explorerbar.h"
#include "shell/frm_Accueil.h"

#include <QToolButton>

class TestCalculateur : public TestProgramme {
protected:
    // Starts the program in a realm (written as the last one chosen).
    void démarrerEn(const QString& royaume)
    {
        exécuterSql(base(QStringLiteral("Config.mdb")), QStringLiteral("UPDATE DernierRoyaume SET Nom = ?"), {royaume});
        ASSERT_TRUE(démarrer());
    }
    Form& accueil() { return prog->Accueil(); }
    // A control of the settings screen (a settings box, a picture list), reached by its name as
    // the calculators reach it.
    template <class T>
    T* réglage(const QString& nom)
    {
        return c<T>(écranNommé(QStringLiteral("frm_Configuration")), nom);
    }
    // A named control of a screen.
    template <class T = Contrôle>
    T* c(const Form& f, const QString& nom)
    {
        T* x = dynamic_cast<T*>(f.contrôle(nom));
        EXPECT_NE(x, nullptr) << nom.toStdString();
        return x;
    }
    void cliquerSur(const Form& f, const QString& bouton) { cliquer(c<CommandButton>(f, bouton)); }
    void choisirDans(const Form& f, const QString& choix, const QString& entrée) { choisir(c<ComboBox>(f, choix), entrée); }
    void taperDans(const Form& f, const QString& boîte, const QString& texte) { taper(c<TextBox>(f, boîte), texte); }
    // An item of the screen's side menu, by its key.
    void menu(const Form& f, const QString& clé)
    {
        auto* bouton = c<ExplorerBar>(f, QStringLiteral("Bar_Menus"))->bouton(clé);
        ASSERT_NE(bouton, nullptr) << clé.toStdString();
        cliquer(bouton);
    }
    // The basket shown over the screen and hidden again: the screen is active anew.
    void réactiver(Form& f)
    {
        prog->Panier().Show();
        prog->Panier().Hide();
        ASSERT_TRUE(f.estActive());
    }
    // The realm chosen on the home screen: every screen is hidden, home is shown.
    void changerDeRoyaume(const QString& royaume)
    {
        for (Form* f : Fenêtres::courantes()->chargées())
            if (f != &accueil() && f->isVisible())
                f->Hide();
        prog->Accueil().Show();
        cliquer(c<Image>(accueil(), QStringLiteral("img_") + royaume));
    }
    QStringList panier() const { return lignesDuPanier(base(QStringLiteral("Panier.mdb"))); }
    QStringList textes(const Form& f, const QStringList& boîtes)
    {
        QStringList t;
        for (const QString& b : boîtes)
            t << c<TextBox>(f, b)->Text();
        return t;
    }
};
