// Test entry point: one QApplication for the whole run, so widget tests and plain tests share it.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/desktop/DisplayPlatform.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    PrepareDisplay();  // the screen scale as the program sets it up
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
