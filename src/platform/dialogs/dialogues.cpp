#include "platform/dialogs/dialogues.h"

#include "platform/controls/controles.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Not owned: the object given to définir must outlive its use, and null brings the Qt dialogs
// back.
Dialogues* gCourants = nullptr;

QString titreProgramme() { return QStringLiteral("TAVREL - Artisanat"); }
}  // namespace

Dialogues& Dialogues::courants()
{
    static DialoguesQt parDéfaut;
    return gCourants ? *gCourants : parDéfaut;
}

void Dialogues::définir(Dialogues* d) { gCourants = d; }

void DialoguesQt::MsgBox(const QString& texte)
{
    QMessageBox boîte(QMessageBox::NoIcon, titreProgramme(), texte, QMessageBox::Ok, QApplication::activeWindow());
    boîte.exec();
}

QString DialoguesQt::InputBox(const QString& question, const QString& titre, const QString& défaut)
{
    bool ok = false;
    const QString réponse = QInputDialog::getText(QApplication::activeWindow(), titre.isEmpty() ? titreProgramme() : titre,
                                                  question, QLineEdit::Normal, défaut, &ok);
    // Cancel and an accepted empty answer both give isEmpty() true.
    return ok ? réponse : QString();
}

std::optional<int> DialoguesQt::ChoisirCouleur(int initiale)
{
    const QColor c = QColorDialog::getColor(couleurDepuisNuméro(initiale), QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    return numéroDeCouleur(c);
}

QString DialoguesScriptés::InputBox(const QString& question, const QString& titre, const QString& défaut)
{
    questions.push_back({question, titre, défaut});
    if (réponses.empty()) {
        ++questionsSansRéponse;
        return QString();
    }
    // An entry from annuler() holds no value and becomes empty text, without counting in
    // questionsSansRéponse.
    const auto r = réponses.front();
    réponses.pop_front();
    return r.value_or(QString());
}

std::optional<int> DialoguesScriptés::ChoisirCouleur(int initiale)
{
    couleursInitiales.push_back(initiale);
    if (couleurs.empty())
        return std::nullopt;
    const auto c = couleurs.front();
    couleurs.pop_front();
    return c;
}
