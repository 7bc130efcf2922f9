/*
 * Runs screen handlers and counts their nesting in one shared depth. The outermost call alone
 * catches, shows the message and returns false.
 */
#include "platform/controls/evenements.h"

#include "platform/dialogs/dialogues.h"

#include <QString>

#include <exception>

namespace evenements {

namespace {
int gProfondeur = 0;
}

bool enCours() { return gProfondeur > 0; }

void signaler(const QString& message) { Dialogues::courants().MsgBox(message); }

bool exécuter(const std::function<void()>& gestionnaire)
{
    if (!gestionnaire)
        return true;
    // Unwinding lowers the depth before the catch block runs, so enCours() is already false while
    // the message shows.
    struct Niveau {
        Niveau() { ++gProfondeur; }
        ~Niveau() { --gProfondeur; }
    };
    if (gProfondeur > 0) {
        Niveau n;
        gestionnaire();
        return true;
    }
    try {
        Niveau n;
        gestionnaire();
    } catch (const std::exception& e) {
        signaler(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

}  // namespace evenements
