#include "platform/controls/evenements.h"

#include "platform/dialogs/dialogues.h"
#include "platform/pictures/images.h"

#include <QScopeGuard>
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
        // What the action read ahead on other threads is read when it ends, failed or not.
        const auto fin = qScopeGuard(attendreLecturesDAvance);
        Niveau n;
        gestionnaire();
    } catch (const std::exception& e) {
        signaler(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

}  // namespace evenements
