#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tubix::testing {

// Gives each test an empty per-user configuration directory of its own, so that no placement is
// read from or written to the real user's settings.
class TempConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.path()));
    }

    void TearDown() override {
        if (hadConfigHome_)
            qputenv("XDG_CONFIG_HOME", savedConfigHome_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

  private:
    QTemporaryDir root_;
    bool hadConfigHome_ = false;
    QByteArray savedConfigHome_;
};

} // namespace tubix::testing
