// Runs the main window's tests inside the program's own application object, on Qt's offscreen
// platform unless the environment asks for another.
#include "ui/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    tubix::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
