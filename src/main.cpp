// The program: the screens run from the program's own folder, which holds its databases and
// pictures.
#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "shell/programme.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAVREL - Artisanat"));
    QApplication::setQuitOnLastWindowClosed(false);
    nombres::définirLocale(QLocale::system());
    DialoguesQt dialogues;
    Programme programme(QCoreApplication::applicationDirPath(), &dialogues);
    if (!programme.démarrer())
        return 1;
    return app.exec();
}
