// The tests run the real screens headless, with the French locale pinned.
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
