#pragma once

#include "core/board.h"
#include "core/game.h"
#include "graphics/boardview.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "hiscores/hiscores.h"
#include "settings/registryio.h"
#include "ui/display.h"
#include "ui/forms.h"
#include "ui/mainform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tubix {

// Starts the program's windows against an empty settings store, hiscore folder and state folder
// of their own.
class MainFormTest : public ::testing::Test {
  protected:
    QTemporaryDir config;
    QTemporaryDir hiscoreFolder;
    QTemporaryDir state;
    std::optional<Forms> forms;

    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(state.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        SetHiscoreDirectory(hiscoreFolder.path());
        ResetBoard();
        ResetGame();
    }

    void TearDown() override {
        forms.reset();
        ResetGame();
        ResetBoard();
    }

    void Start() { forms.emplace(); }

    void Restart() {
        forms.reset();
        ResetGame();
        ResetBoard();
        forms.emplace();
    }

    static int StoredInteger(const char* name, int fallback = -999) {
        return ReadRegInteger(SettingsKey, QString::fromLatin1(name), fallback);
    }
    static void StoreInteger(const char* name, int value) {
        WriteRegInteger(SettingsKey, QString::fromLatin1(name), value);
    }

    // The board as the display paints it from `view`, at the display's picture scale: what a
    // screen between two scales shows scaled down.
    static QImage PaintedBoard(const BoardView& view) {
        const int scale = MainForm->PictureScale();
        QImage picture(MainForm->Display->size() * scale, QImage::Format_RGB32);
        picture.setDevicePixelRatio(scale);
        QPainter painter(&picture);
        PaintBoard(painter, MainForm->Display->rect(), view, MainForm->Images());
        return picture;
    }

    // Runs `action` on the modal window that the next blocking call opens, once it is open.
    static void WhenModal(std::function<void(QWidget*)> action) {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            action(modal);
        });
        timer->start();
    }
};

} // namespace tubix
