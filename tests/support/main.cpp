/*
 * Runs every test under one off-screen application, kept alive until they have finished.
 */
#include <QApplication>

#include <gmock/gmock.h>

#include "desktop/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto application = kovira::desktop::startApplication(kovira::desktop::Output::OffScreen);
    return RUN_ALL_TESTS();
}
