#pragma once

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace kovira::sample {

/// A test that draws, for which Qt wants an application.
class GuiTest : public testing::Test {
private:
    static int& offscreen(int& argumentCount) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argumentCount;
    }

    int argumentCount_ = 0;
    QGuiApplication application_{offscreen(argumentCount_), nullptr};
};

}  // namespace kovira::sample
