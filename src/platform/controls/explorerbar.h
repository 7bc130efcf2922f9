#pragma once
// The side menu: groups with a title, each holding items with a 16 × 16 icon, a caption and a
// tooltip. A click on an item delivers the item to ItemClick. A click on a group's title folds or
// unfolds it.
#include "platform/controls/controles.h"

#include <QScrollArea>
#include <QToolButton>

#include <memory>

class ExplorerBar;
class ExplorerBarGroup;
class QVBoxLayout;

class ExplorerBarItem {
public:
    QString Key() const { return m_clé; }
    QString Caption() const { return m_caption; }
    int IconIndex() const { return m_icône; }
    QString ToolTipText() const { return m_infobulle; }
    void setToolTipText(const QString& t);
    ExplorerBarGroup* group() const { return m_groupe; }

private:
    friend class ExplorerBarGroup;
    ExplorerBarGroup* m_groupe = nullptr;
    QString m_clé, m_caption, m_infobulle;
    int m_icône = -1;
};

class ExplorerBarGroup {
public:
    QString Key() const { return m_clé; }
    QString Title() const { return m_titre; }
    // Items: key, caption, icon index counted from 0 in the bar's small-icon list.
    ExplorerBarItem* ajouterÉlément(const QString& clé, const QString& caption, int icône);
    const std::vector<std::unique_ptr<ExplorerBarItem>>& Items() const { return m_éléments; }

    // Look: whether the group can be folded, the title text and title background colours, the
    // body background and item text colours, a description shown as the title's tooltip, a
    // special (highlighted) title, and a watermark picture with its mode and position.
    void setPliable(bool v);
    void setCouleurs(int titreTexte, int titreFond, int fond, int texte);
    void setDescription(const QString& d);
    void setSpécial(int v);
    void setFiligrane(int mode, int position);
    void setPicture(const QPixmap& p);
    bool pliable() const { return m_pliable; }
    bool déplié() const { return m_déplié; }
    void setDéplié(bool v);
    QString description() const { return m_description; }
    QPixmap Picture() const { return m_image; }

private:
    friend class ExplorerBar;
    friend class ExplorerBarItem;
    ExplorerBar* m_barre = nullptr;
    QString m_clé, m_titre, m_description;
    std::vector<std::unique_ptr<ExplorerBarItem>> m_éléments;
    bool m_pliable = false, m_déplié = true;
    int m_couleurs[4] = {0, 0xFFFFFF, 0xFFFFFF, 0x646464};
    int m_spécial = 0, m_filigraneMode = 0, m_filigranePosition = 0;
    QPixmap m_image;
};

class ExplorerBar : public QScrollArea, public Contrôle {
public:
    ExplorerBar(Form* f, const QString& nom, int left, int top, int width, int height);
    ~ExplorerBar() override;
    Genre genre() const override { return Genre::ExplorerBar; }
    // The bar is drawn to its font: margins, title bars, icons and watermarks grow with it.
    void setFontSize(double points) override;

    // While Redraw is off the bar is not redrawn; switching it on draws the groups.
    void setRedraw(bool v);
    bool Redraw() const { return m_redessiner; }
    void setAnimation(bool v) { m_animation = v; }
    void setImageListSmall(qint32 handle);
    void setImageListLarge(qint32 handle);

    ExplorerBarGroup* ajouterGroupe(const QString& clé, const QString& titre);
    const std::vector<std::unique_ptr<ExplorerBarGroup>>& Groups() const { return m_groupes; }
    ExplorerBarItem* élément(const QString& clé) const;

    std::function<void(ExplorerBarItem&)> ItemClick;

    void redessiner();
    // The button of an item, the groups drawn first if they are not yet.
    QToolButton* bouton(const QString& clé);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The groups drawn while the bar is not shown go in when it is first shown: placing them
    // measures every title and button.
    void dessiner();
    void placerContenu();
    QWidget* m_enAttente = nullptr;
    bool m_àDessiner = false;
    std::vector<std::unique_ptr<ExplorerBarGroup>> m_groupes;
    bool m_redessiner = true, m_animation = false;
    qint32 m_petites = 0, m_grandes = 0;
    QWidget* m_contenu = nullptr;
};
