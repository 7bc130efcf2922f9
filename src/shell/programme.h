#pragma once
// The running program: its folder, its program-wide variables and its ten screens, each made
// and loaded the first time it is used, by its accessor or by its name, and never closed.
#include "etat/variables.h"
#include "platform/dossier/dossier_programme.h"

#include <QString>

#include <memory>

class Dialogues;
class Form;
class Fenêtres;
class frm_Accueil;
class frm_Configuration;
class frm_ArtisanatsManuels;
class frm_Archerie;
class frm_ArtisanatsMagiques;
class frm_ArtisanatsSecondaires;
class frm_Panier;
class frm_Statut;
class frm_ArmesLégendaires;
class frm_News;

class Programme {
public:
    // dossier: the program's folder P, holding the databases and the picture folders.
    explicit Programme(const QString& dossier, Dialogues* dialogues = nullptr);
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    static Programme& courant();

    // Loads the home screen, whose load handler is the start-up, and shows it. On a failure the
    // person is told what is missing and the program ends: returns false.
    bool démarrer();
    // Ends the program at once: the screens go, nothing is saved.
    void terminer();
    bool terminé() const { return m_terminé; }

    QString dossier() const { return m_dossier; }
    Variables& variables() { return m_variables; }
    Fenêtres& fenêtres() { return *m_fenêtres; }

    frm_Accueil& Accueil();
    frm_Configuration& Configuration();
    frm_ArtisanatsManuels& ArtisanatsManuels();
    frm_Archerie& Archerie();
    frm_ArtisanatsMagiques& ArtisanatsMagiques();
    frm_ArtisanatsSecondaires& ArtisanatsSecondaires();
    frm_Panier& Panier();
    frm_Statut& Statut();
    frm_ArmesLégendaires& ArmesLégendaires();
    frm_News& News();

    // The program's version, shown by the news screen.
    static int versionMajeure();
    static int versionMineure();

private:
    template <class F>
    F& écran(std::unique_ptr<F>& place);
    // The screen of that name, made and loaded if it was not yet; none for another name.
    Form* écranNommé(const QString& nom);

    QString m_dossier;
    Variables m_variables;
    std::unique_ptr<Fenêtres> m_fenêtres;
    Dialogues* m_dialogues;
    bool m_terminé = false;
    std::unique_ptr<frm_Accueil> m_accueil;
    std::unique_ptr<frm_Configuration> m_configuration;
    std::unique_ptr<frm_ArtisanatsManuels> m_artisanatsManuels;
    std::unique_ptr<frm_Archerie> m_archerie;
    std::unique_ptr<frm_ArtisanatsMagiques> m_artisanatsMagiques;
    std::unique_ptr<frm_ArtisanatsSecondaires> m_artisanatsSecondaires;
    std::unique_ptr<frm_Panier> m_panier;
    std::unique_ptr<frm_Statut> m_statut;
    std::unique_ptr<frm_ArmesLégendaires> m_armesLégendaires;
    std::unique_ptr<frm_News> m_news;
};

// Shortcut for the shell's code. variables() and cheminProgramme() come with this header.
inline Programme& programme() { return Programme::courant(); }
