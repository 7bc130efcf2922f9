#pragma once
// A screen of the program: a top-level window holding its controls in the order they were made.
// Which screen is active is decided by the program, not by the window manager: showing a screen
// makes it active, hiding the active screen gives activity back to the one active before it (when
// still shown), and a click into another shown screen makes that one active. Each time a screen
// becomes active its activation handler runs.
#include "platform/controls/controles.h"
#include "platform/pictures/images.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& nom);
    ~Form() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& c) { setWindowTitle(c); }
    QIcon Icon() const { return windowIcon(); }
    void setIcon(const QIcon& i) { setWindowIcon(i); }
    QPixmap Picture() const;
    void setPicture(const QPixmap& p);
    // The background from a picture file, read when it is first drawn or asked for; false (and
    // the background left as it was) when there is no such file.
    bool setPictureFichier(const QString& chemin);
    // Starts reading, on other threads, the pictures of this screen not read yet (its
    // background and its buttons'), for a screen about to be shown.
    void lireImagesDAvance();

    int Width() const { return m_largeur; }
    int Height() const { return m_hauteur; }
    void setWidth(int twips);
    void setHeight(int twips);

    // The controls in the order they were made; by name (exact).
    const std::vector<Contrôle*>& Controls() const { return m_contrôles; }
    Contrôle* contrôle(const QString& nom) const { return m_parNom.value(nom); }

    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
    bool estActive() const;

    // Runs the load handler once, the first time the screen is used.
    void charger();
    bool chargée() const { return m_chargée; }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

protected:
    // The window's own close button; by default it hides the screen.
    virtual void fermetureDemandée() { Hide(); }
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    friend class Contrôle;
    void enregistrer(Contrôle* c);
    void oublier(Contrôle* c);
    std::vector<Contrôle*> m_contrôles;
    QHash<QString, Contrôle*> m_parNom;
    mutable QPixmap m_fond;
    mutable ImageÀLire m_fichierFond;
    int m_largeur = 9600, m_hauteur = 7200;
    bool m_chargée = false;
};

// The screens of the running program: the collection of loaded screens in the order of loading,
// and which one is active.
class Fenêtres : public QObject {
public:
    Fenêtres();
    ~Fenêtres() override;
    static Fenêtres* courantes();

    const std::vector<Form*>& chargées() const { return m_chargées; }
    Form* active() const { return m_active; }

    // The screen of that name: the loaded one, else the one the program makes and loads for it;
    // none when the program makes no screen of that name.
    Form* écran(const QString& nom);
    // How the program makes and loads a screen by its name, the first time it is used.
    using Fabrique = std::function<Form*(const QString& nom)>;
    void définirFabrique(Fabrique fabrique) { m_fabrique = std::move(fabrique); }

    void afficher(Form* f);
    void masquer(Form* f);
    void activer(Form* f);
    void enregistrerChargée(Form* f);
    void oublier(Form* f);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<Form*> m_chargées;
    std::vector<Form*> m_historique;
    Form* m_active = nullptr;
    Fabrique m_fabrique;
};

// The screen of that name in the running program, found as Fenêtres::écran finds it: how a layer
// reaches a screen made by a layer above it. Throws std::logic_error when no program runs or it
// has no screen of that name.
Form& écranNommé(const QString& nom);
template <class F>
F& écranNommé(const QString& nom)
{
    return dynamic_cast<F&>(écranNommé(nom));
}
