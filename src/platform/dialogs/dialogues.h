#pragma once
// The program's dialogs: a message with an OK button, a text question, a colour choice. One
// implementation shows Qt dialogs; the scripted one records the messages and answers from a
// script, for the tests.
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class Dialogues {
public:
    virtual ~Dialogues() = default;
    // A message with an OK button; its window title is the program's title.
    virtual void MsgBox(const QString& texte) = 0;
    // A text question; Cancel answers the empty text.
    virtual QString InputBox(const QString& question, const QString& titre = QString(),
                             const QString& défaut = QString()) = 0;
    // A colour number (red + 256 × green + 65 536 × blue), none when cancelled.
    virtual std::optional<int> ChoisirCouleur(int initiale) = 0;

    // The dialogs in use by the running program.
    static Dialogues& courants();
    static void définir(Dialogues* d);
};

class DialoguesQt : public Dialogues {
public:
    void MsgBox(const QString& texte) override;
    QString InputBox(const QString& question, const QString& titre, const QString& défaut) override;
    std::optional<int> ChoisirCouleur(int initiale) override;
};

class DialoguesScriptés : public Dialogues {
public:
    struct Question {
        QString question, titre, défaut;
    };

    void MsgBox(const QString& texte) override { messages << texte; }
    QString InputBox(const QString& question, const QString& titre, const QString& défaut) override;
    std::optional<int> ChoisirCouleur(int initiale) override;

    // Answers, in order. An answer of none is Cancel. A question with no answer left is
    // recorded in questionsSansRéponse and answered by Cancel.
    void répondre(const QString& texte) { réponses.push_back(texte); }
    void annuler() { réponses.push_back(std::nullopt); }
    void choisirCouleur(std::optional<int> c) { couleurs.push_back(c); }

    QStringList messages;
    std::vector<Question> questions;
    int questionsSansRéponse = 0;
    std::deque<std::optional<QString>> réponses;
    std::deque<std::optional<int>> couleurs;
    // The colour each colour question opened on, in order.
    std::vector<int> couleursInitiales;
};
