// Every screen at every size of the settings, in every skin: each caption fits its control in the
// font the control has, and the layout of a larger size puts no control over another, or across
// the frame or the window that holds it, where the design size does not.
#include "../tools/scenario_magiques.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "outils.h"
#include "basket/frm_Panier.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"
#include "shell/frm_News.h"
#include "shell/frm_Statut.h"

#include <QFontMetrics>
#include <QStyle>

#include <map>

namespace {

// A control's place in pixels of its screen.
QRect place(const Contrôle& c) { return {pixels(c.Left()), pixels(c.Top()), pixels(c.Width()), pixels(c.Height())}; }

bool compte(const Contrôle& c)
{
    const Genre g = c.genre();
    return g != Genre::Line && g != Genre::ImageList;
}

// The gap between two places in pixels: along the axis that parts them, negative when they
// overlap.
int écart(const QRect& a, const QRect& b)
{
    const int h = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int v = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(h, v);
}

// The margin of a place inside another: its least distance to the other's edges.
int marge(const QRect& dehors, const QRect& dedans)
{
    return std::min({dedans.left() - dehors.left(), dedans.top() - dehors.top(), dehors.right() - dedans.right(),
                     dehors.bottom() - dedans.bottom()});
}

// "<screen>.<control>" (or "<screen>") → its place, and whether it shows.
struct Place {
    QRect r;
    bool montré;
};
using Places = std::map<QString, Place>;

int largeurTexte(const QWidget& w, const QString& texte) { return QFontMetrics(w.font()).horizontalAdvance(texte); }

}  // namespace

class TaillesÉcran : public TestProgramme {
protected:
    bool démarrerÀ(const QString& skin, const QString& taille)
    {
        exécuterSql(base("Config.mdb"), "UPDATE DernièreSkin SET Nom = ?", {skin});
        exécuterSql(base("Config.mdb"), "UPDATE DernièreRésolution SET Nom = ?", {taille});
        return démarrer();
    }

    // The screens with a recipe on each, as a person leaves them after a few choices: the first
    // moment shows the manual, archery, legendary, alchemy and recycling figures, the second the
    // spellcraft and saddlery ones.
    void premierMoment()
    {
        Programme& p = *prog;
        p.Accueil().cmd_Configuration_Click();
        p.Configuration().Hide();
        p.Accueil().cmd_ArtisanatsManuels_Click();
        montrerArmeÀObjetNécessaire(p.ArtisanatsManuels());
        p.ArtisanatsManuels().txt_NbEssais->setText(QStringLiteral("2"));
        p.Accueil().cmd_ArtisanatsMagiques_Click();
        montrerEffetÀObjetNécessaire(p.ArtisanatsMagiques());
        p.Accueil().cmd_ArtisanatsSecondaires_Click();
        frm_ArtisanatsSecondaires& s = p.ArtisanatsSecondaires();
        s.Bar_Menus_ItemClick(*s.Bar_Menus->élément(QStringLiteral("Maroquinerie")));
        choisirEntrée(s.cbo_ObjetSecondaire, QStringLiteral("Ceinturon de cuir"));
        choisirEntrée(s.cbo_Degré, QStringLiteral("en cuir bouilli"));
        frm_Archerie& a = p.Archerie();
        a.Show();
        choisirEntrée(a.cbo_Type, QStringLiteral("Flèches de guerre"));
        choisirEntrée(a.cbo_Objet, QStringLiteral("Flèches barbelées"));
        frm_ArmesLégendaires& l = p.ArmesLégendaires();
        l.Show();
        choisirEntrée(l.cbo_Arme, QStringLiteral("Lame légendaire d'Avalon"));
        choisirEntrée(l.cbo_Type, QStringLiteral("Feu"));
        p.Panier().Show();
        p.Statut().Show();
        p.News().Show();
    }
    void secondMoment()
    {
        montrerGemmeÀGemmeNécessaire(prog->ArtisanatsMagiques());
        frm_ArtisanatsSecondaires& s = prog->ArtisanatsSecondaires();
        s.Bar_Menus_ItemClick(*s.Bar_Menus->élément(QStringLiteral("Bardes")));
        choisirEntrée(s.cbo_Degré, QStringLiteral("barde"));
        choisirEntrée(s.cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
    }

    Places places() const
    {
        Places p;
        for (Form* f : prog->fenêtres().chargées()) {
            p[f->Name()] = {QRect(0, 0, pixels(f->Width()), pixels(f->Height())), true};
            for (Contrôle* c : f->Controls())
                if (compte(*c))
                    p[f->Name() + u'.' + c->Name()] = {place(*c), c->widget()->isVisibleTo(f)};
        }
        return p;
    }

    // The captions, entries and texts shown that do not fit their control.
    QStringList coupés() const
    {
        QStringList fautes;
        for (Form* f : prog->fenêtres().chargées())
            for (Contrôle* c : f->Controls()) {
                QWidget* w = c->widget();
                if (!w->isVisibleTo(f))
                    continue;
                const QString nom = f->Name() + u'.' + c->Name();
                const int largeur = pixels(c->Width());
                int besoin = 0;
                QString texte;
                if (auto* l = dynamic_cast<Label*>(c); l && !l->wordWrap()) {
                    texte = l->Caption();
                    besoin = largeurTexte(*l, texte);
                } else if (auto* l = dynamic_cast<Label*>(c)) {
                    // A wrapped caption fits when its lines fit the height.
                    texte = l->Caption();
                    const QRect r = QFontMetrics(l->font()).boundingRect(QRect(0, 0, largeur, 100000), Qt::TextWordWrap, texte);
                    if (r.width() > largeur || r.height() > pixels(c->Height()))
                        fautes << QStringLiteral("%1 « %2 » : %3 × %4 px pour %5 × %6")
                                      .arg(nom, texte)
                                      .arg(r.width())
                                      .arg(r.height())
                                      .arg(largeur)
                                      .arg(pixels(c->Height()));
                    continue;
                } else if (auto* b = dynamic_cast<CommandButton*>(c); b && b->Picture().isNull()) {
                    texte = b->Caption();
                    besoin = largeurTexte(*b, texte) + 8;
                } else if (auto* cb = dynamic_cast<ComboBox*>(c)) {
                    // The text shown in its field, the arrow beside it.
                    QLineEdit* champ = cb->lineEdit();
                    if (const int l = largeurTexte(*champ, cb->Text()) + 4; l > champ->width())
                        fautes << QStringLiteral("%1 « %2 » : %3 px pour %4").arg(nom, cb->Text()).arg(l).arg(champ->width());
                    continue;
                } else if (auto* t = dynamic_cast<TextBox*>(c)) {
                    texte = t->Text();
                    besoin = largeurTexte(*t, texte) + 6;
                }
                if (besoin > largeur)
                    fautes << QStringLiteral("%1 « %2 » : %3 px pour %4").arg(nom, texte).arg(besoin).arg(largeur);
            }
        return fautes;
    }

    // The controls that the size puts over one another, across a frame that holds them or out of
    // their window, where the design size does not: two places apart, or touching, at the design
    // size stay as far apart at the size, by two pixels at most; a control held by a frame or by
    // its window keeps its margin inside it the same way. Places that overlap by more than a few
    // pixels at the design size are meant to.
    static QStringList chevauchements(const Places& dessin, const Places& taille, const std::map<QString, bool>& cadres)
    {
        QStringList fautes;
        const auto garde = [](int e0, int e) { return e0 < -3 || e >= std::min(e0, 2); };
        for (auto a = taille.begin(); a != taille.end(); ++a) {
            const QString écran = a->first.section(u'.', 0, 0);
            if (!a->first.contains(u'.') || !a->second.montré)
                continue;
            const QRect a0 = dessin.at(a->first).r, a1 = a->second.r;
            if (const int m0 = marge(dessin.at(écran).r, a0), m = marge(taille.at(écran).r, a1); !garde(m0, m))
                fautes << QStringLiteral("%1 : %2 px de marge dans sa fenêtre pour %3").arg(a->first).arg(m).arg(m0);
            for (auto b = std::next(a); b != taille.end() && b->first.startsWith(écran + u'.'); ++b) {
                if (!b->second.montré)
                    continue;
                const QRect b0 = dessin.at(b->first).r, b1 = b->second.r;
                const bool cadreA = cadres.at(a->first), cadreB = cadres.at(b->first);
                if (cadreA && cadreB)
                    continue;
                if (cadreA || cadreB) {
                    const auto& [cadre, cadre0, autre, autre0] =
                        cadreA ? std::tuple(a1, a0, b1, b0) : std::tuple(b1, b0, a1, a0);
                    if (!cadre0.contains(autre0.center()))
                        continue;
                    if (const int m0 = marge(cadre0, autre0), m = marge(cadre, autre); !garde(m0, m))
                        fautes << QStringLiteral("%1 et le cadre %2 : %3 px de marge pour %4")
                                      .arg((cadreA ? b : a)->first, (cadreA ? a : b)->first)
                                      .arg(m)
                                      .arg(m0);
                    continue;
                }
                if (const int e0 = écart(a0, b0), e = écart(a1, b1); !garde(e0, e))
                    fautes << QStringLiteral("%1 et %2 : %3 px d'écart pour %4").arg(a->first, b->first).arg(e).arg(e0);
            }
        }
        return fautes;
    }

    std::map<QString, bool> cadres() const
    {
        std::map<QString, bool> c;
        for (Form* f : prog->fenêtres().chargées())
            for (Contrôle* x : f->Controls())
                if (compte(*x))
                    c[f->Name() + u'.' + x->Name()] = x->genre() == Genre::Shape;
        return c;
    }
};

TEST_F(TaillesÉcran, RienNEstCoupéNiRecouvertÀAucuneTaille)
{
    const QStringList tailles = lignesSql(base("Config.mdb"), "SELECT Nom FROM RésolutionsListe ORDER BY Num");
    const QStringList skins = lignesSql(base("Config.mdb"), "SELECT Nom FROM SkinsListe ORDER BY Num");
    ASSERT_GE(tailles.size(), 2);
    ASSERT_EQ(tailles.front(), "800 x 600");
    for (const QString& skin : skins) {
        std::vector<Places> dessin;
        for (const QString& taille : tailles) {
            ASSERT_TRUE(démarrerÀ(skin, taille)) << dialogues->messages.join(u'\n').toStdString();
            ASSERT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
            const std::string où = (skin + " / " + taille).toStdString();
            const auto cadresÉcran = cadres();
            std::vector<Places> moments;
            premierMoment();
            EXPECT_EQ(coupés(), QStringList()) << où;
            moments.push_back(places());
            secondMoment();
            EXPECT_EQ(coupés(), QStringList()) << où;
            moments.push_back(places());
            if (dessin.empty()) {
                dessin = moments;
                continue;
            }
            for (size_t m = 0; m < moments.size(); ++m)
                EXPECT_EQ(chevauchements(dessin[m], moments[m], cadresÉcran), QStringList()) << où << ", moment " << m + 1;
        }
    }
}
