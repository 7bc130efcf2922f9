#pragma once
// The controls of the screens. Each control has its name (the Qt object name), a Visible flag of
// its own, a position and size in twips (15 twips a pixel), a font size in points and colours as
// colour numbers (red + 256 × green + 65 536 × blue).
//
// Change and click rules: setting a text box's text to a different text, from code or by typing,
// runs its change handler at once; setting the same text runs nothing. Choosing an entry of a
// list, by the person or by code setting the selected index, runs its click handler only when the
// selection changes. Setting a combo box's text from code, adding entries and clearing run nothing.
#include "platform/pictures/images.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Form;

constexpr int kTwipsParPixel = 15;
// The font size of a control until it is given one.
constexpr double kPoliceParDéfaut = 8.25;
int pixels(int twips);

QColor couleurDepuisNuméro(int numéro);
int numéroDeCouleur(const QColor& c);

enum class Genre { TextBox, ComboBox, ListBox, Label, Image, PictureBox, CommandButton, Shape, Line, ExplorerBar,
                   ImageList, CommonDialog };

class Contrôle {
public:
    Contrôle(QWidget* w, Form* f, const QString& nom, int left, int top, int width, int height);
    virtual ~Contrôle();
    virtual Genre genre() const = 0;

    QString Name() const;
    Form* form() const { return m_form; }
    QWidget* widget() const { return m_w; }

    // The control's own flag, whatever the screen's state; set it with setVisible.
    bool Visible() const;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const
    {
        actualiserTaille();
        return m_width;
    }
    int Height() const
    {
        actualiserTaille();
        return m_height;
    }
    virtual void setLeft(int twips);
    virtual void setTop(int twips);
    virtual void setWidth(int twips);
    virtual void setHeight(int twips);

    double FontSize() const;
    virtual void setFontSize(double points);

    // While it lives, the changes of position and size made to the control place it once, at
    // its end (a layout row sets up to four of them).
    class PlacementGroupé {
    public:
        explicit PlacementGroupé(Contrôle& c) : m_c(c) { ++m_c.m_groupement; }
        ~PlacementGroupé();
        PlacementGroupé(const PlacementGroupé&) = delete;
        PlacementGroupé& operator=(const PlacementGroupé&) = delete;

    private:
        Contrôle& m_c;
    };

protected:
    friend class Form;
    // A control whose size follows its text or font measures it when its size is first needed
    // (read, or the control shown), not at each change: screens not yet shown measure nothing.
    virtual void actualiserTaille() const {}
    void placer();
    QWidget* m_w;
    Form* m_form;
    int m_left, m_top, m_width, m_height;

private:
    int m_groupement = 0;
    bool m_àPlacer = false;
};

// A text box. Its editing field is made the first time the box is shown, typed or clicked into,
// or asked for: the screens are all loaded at start-up, and hundreds of boxes of screens not yet
// shown cost no editing field. Until then the box keeps its text, lock and alignment itself.
class TextBox : public QWidget, public Contrôle {
public:
    TextBox(Form* f, const QString& nom, int left, int top, int width, int height, const QString& texte = {});
    Genre genre() const override { return Genre::TextBox; }

    QString Text() const { return text(); }
    QString text() const;
    // A different text runs the change handler inside this call; the same text runs nothing.
    void setText(const QString& t);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool v) { setReadOnly(v); }
    bool isReadOnly() const;
    void setReadOnly(bool v);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment a);
    int BackColor() const;
    void setBackColor(int numéro);
    int ForeColor() const;
    void setForeColor(int numéro);
    void setCentré(bool centré);

    // The editing field, made now if it is not yet.
    QLineEdit* saisie();
    bool saisieFaite() const { return m_saisie != nullptr; }

    std::function<void()> Change;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLineEdit* m_saisie = nullptr;
    QString m_texte;
    bool m_lecture = false;
    Qt::Alignment m_alignement = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_relais = false;
};

// A combo box that can be typed into. Its drop-down is made the first time the box is shown,
// typed or clicked into, or asked for; until then the box keeps its entries, selection and text
// itself, and they stay the truth afterwards.
class ComboBox : public QWidget, public Contrôle {
public:
    ComboBox(Form* f, const QString& nom, int left, int top, int width, bool trié);
    Genre genre() const override { return Genre::ComboBox; }

    QString Text() const;
    void setText(const QString& t);  // runs nothing
    void AddItem(const QString& entrée);  // runs nothing; a sorted list keeps its order
    // Many entries in one step, as AddItem one by one would; a sorted list sorts them once
    // (thousands of buyers fill the basket's chooser at once).
    void AddItems(const QStringList& entrées);
    void Clear();                          // runs nothing; empties the text too
    int ListCount() const { return int(m_entrées.size()); }
    QString List(int i) const { return m_entrées.value(i); }
    int findText(const QString& t) const { return int(m_entrées.indexOf(t)); }
    int ListIndex() const { return m_index; }
    // Selects entry i (-1: none) and runs the click handler when the selection changes.
    void setListIndex(int i);
    bool Sorted() const { return m_trié; }
    int ForeColor() const;
    void setForeColor(int numéro);
    void setHeight(int) override {}  // a combo box's height follows its font
    void setFontSize(double points) override;

    // A chooser without free text: the person picks an entry with the mouse or the keyboard, and
    // typing letters jumps to the next entry they begin (as in any list); the text part only
    // shows the entry chosen or the text the program wrote. Free text is the default.
    void setSaisieLibre(bool libre);
    bool SaisieLibre() const { return m_saisieLibre; }

    // The drop-down and its editing field, made now if they are not yet.
    QComboBox* saisie();
    QLineEdit* lineEdit() { return saisie()->lineEdit(); }
    bool saisieFaite() const { return m_liste != nullptr; }

    std::function<void()> Click;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void actualiserTaille() const override;

private:
    void choisi(int i);
    void montrer();
    bool chercherEntrée(const QString& frappe);
    QComboBox* m_liste = nullptr;
    bool m_saisieLibre = true;
    QString m_recherche;
    qint64 m_dernièreFrappe = 0;
    QStringList m_entrées;
    bool m_trié;
    int m_index = -1;
    QString m_texte;
    mutable bool m_hauteurÀMesurer = true;
    bool m_relais = false;
};

// A list of texts in the order of adding. It keeps its entries in a string model, so that lists
// of thousands of lines fill and empty at once.
class ListBox : public QListView, public Contrôle {
public:
    ListBox(Form* f, const QString& nom, int left, int top, int width, int height);
    Genre genre() const override { return Genre::ListBox; }

    void AddItem(const QString& entrée);
    // Many entries at the end in one step, as AddItem one by one would (for long lists).
    void AddItems(const QStringList& entrées);
    void Clear();
    int ListCount() const { return m_modèle->rowCount(); }
    QString List(int i) const;
    // The row the list shows selected, -1 when it shows none (a row made current by the Tab key
    // and not selected is none).
    int ListIndex() const { return m_index; }
    void setListIndex(int i);
    // The selected entry's text, or the empty text.
    QString Text() const { return m_index >= 0 ? List(m_index) : QString(); }
    // Where row i stands in the list's viewport, for a click.
    QRect rectangleLigne(int i) const { return visualRect(m_modèle->index(i)); }

    std::function<void()> Click;

private:
    void choisi(int i);
    void montrerSélection();
    QStringListModel* m_modèle;
    int m_index = -1;
};

class Label : public QLabel, public Contrôle {
public:
    // Without a width the label takes the width of its caption, and keeps doing so when its
    // caption, its font or its width changes.
    Label(Form* f, const QString& nom, const QString& caption, int left, int top, int width = -1, int height = -1);
    Genre genre() const override { return Genre::Label; }

    QString Caption() const { return text(); }
    void setCaption(const QString& c);
    int ForeColor() const;
    void setForeColor(int numéro);
    void setCentré(bool centré);
    void setFontFamily(const QString& famille);
    // The first family of the list that the machine has.
    void setFontFamilies(const QStringList& familles);
    void setFontSize(double points) override;
    void setWidth(int twips) override;
    void setHeight(int twips) override;

protected:
    bool event(QEvent* e) override;
    void actualiserTaille() const override;

private:
    void ajuster();
    bool m_auto;
    // Not yet measured: the font of the caption's width, and the fonts given since the height
    // was last set, the tallest of which the height grows to, as if each had been measured in
    // turn.
    mutable std::optional<QFont> m_policeLargeur;
    mutable std::vector<QFont> m_policesHauteur;
};

// A picture without frame. Without Stretch it takes the size of its picture.
class Image : public QLabel, public Contrôle {
public:
    Image(Form* f, const QString& nom, int left, int top, int width, int height);
    Genre genre() const override { return Genre::Image; }

    QPixmap Picture() const { return m_image; }
    void setPicture(const QPixmap& p);
    bool Stretch() const { return m_étiré; }
    void setStretch(bool v);

    std::function<void()> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_image;
    bool m_étiré = false;
};

class PictureBox : public QWidget, public Contrôle {
public:
    PictureBox(Form* f, const QString& nom, int left, int top, int width, int height);
    Genre genre() const override { return Genre::PictureBox; }
    QPixmap Picture() const { return m_image; }
    void setPicture(const QPixmap& p);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_image;
};

// A button with a caption, or a graphical button that shows a picture and no caption.
class CommandButton : public QPushButton, public Contrôle {
public:
    CommandButton(Form* f, const QString& nom, int left, int top, int width, int height, const QString& caption = {});
    Genre genre() const override { return Genre::CommandButton; }
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { QPushButton::setText(c); }
    QPixmap Picture() const;
    void setPicture(const QPixmap& p);
    // The picture from a file, read when it is first drawn or asked for; false (and the picture
    // left as it was) when there is no such file.
    bool setPictureFichier(const QString& chemin);
    // Starts reading the picture file on another thread, when it is not read yet.
    void lireImageDAvance() { m_fichier.lireDAvance(); }

    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    mutable QPixmap m_image;
    mutable ImageÀLire m_fichier;
};

// A rectangle frame.
class Shape : public QWidget, public Contrôle {
public:
    Shape(Form* f, const QString& nom, int left, int top, int width, int height);
    Genre genre() const override { return Genre::Shape; }
    int BorderColor() const { return m_couleur; }
    void setBorderColor(int numéro);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_couleur = 0;
};

// A straight line from (X1, Y1) to (X2, Y2), in twips of its container.
class Line : public QWidget, public Contrôle {
public:
    Line(Form* f, const QString& nom, int x1, int y1, int x2, int y2);
    Genre genre() const override { return Genre::Line; }
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void setX1(int v);
    void setY1(int v);
    void setX2(int v);
    void setY2(int v);
    int BorderColor() const { return m_couleur; }
    void setBorderColor(int numéro);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void recadrer();
    int m_x1, m_y1, m_x2, m_y2;
    int m_couleur = 0;
};
