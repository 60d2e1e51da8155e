#pragma once

#include "settings/keypath.h"
#include "settings/registryio.h"

#include "qtprinters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tubix {

// Gives each test an empty per-user configuration directory of its own, so that no test reads or
// writes the real user's settings. The directory itself does not exist until something is
// written: the store has to create it.
class ConfigDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir()));
    }

    void TearDown() override {
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // The folder that holds the configuration directory and nothing else.
    QString rootDir() const { return m_root.path(); }
    QString configDir() const { return m_root.filePath(QStringLiteral("config")); }
    QString settingsFile() const { return configDir() + QStringLiteral("/Quillfen/Tubix.conf"); }

    static void writeFile(const QString& path, const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The message of the RegistryError that `call` throws.
    template <typename Call> static std::string errorOf(Call call) {
        try {
            call();
        } catch (const RegistryError& error) {
            return error.what();
        }
        return "no error";
    }

  private:
    QTemporaryDir m_root;
    bool m_hadConfigHome = false;
    QByteArray m_savedConfigHome;
};

} // namespace tubix
