// The tests run the real screens headless, with the French locale pinned.
#include "platform/db/database.h"
#include "platform/numbers/nombres.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QLocale français(QLocale::French, QLocale::France);
    QLocale::setDefault(français);
    nombres::définirLocale(français);
    // A file held by another program is given up on quickly: the tests hold some on purpose.
    db::définirAttenteVerrou(100);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
