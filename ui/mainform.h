#pragma once

#include "core/game.h"
#include "graphics/boardview.h"
#include "graphics/graphicshost.h"
#include "hiscores/hiscoreflow.h"
#include "hiscores/hiscoretable.h"
#include "ui/boardcursor.h"
#include "ui/gamekeeper.h"

#include <QMainWindow>
#include <QTime>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTimer;

namespace tubix {

class ClickSound;
class FrameWatch;
class RadioGroup;
class TDisplay;
class TFormEnhance;

// The main window: the menus, the board's display surface in its scroll box, the status bar
// and the clock's timer. Building it is the program's start-up. It supplies the operations that
// the game flow, the graphics and the hiscore steps need of the window.
class TMainForm : public QMainWindow,
                  public GameHost,
                  public GraphicsHost,
                  public HiscoreDialogs {
    Q_OBJECT

  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The menu items, named by their menu: mg Game, ms Size, mt Tiles, mo Options, mh Help.
    QMenu* mGame;
    QAction* mgNew;
    QAction* mgMarkEnds;
    QAction* mgHiscores;
    QAction* mgExit;
    QMenu* mSize;
    QAction* ms5;
    QAction* ms10;
    QAction* ms15;
    QAction* msCustom;
    QMenu* mGraphics;
    QAction* mt3DCubes;
    QAction* mtAnts;
    QAction* mtElectronics;
    QAction* mtGraffiti;
    QAction* mtMarbles;
    QAction* mtMini;
    QAction* mtPipes;
    QAction* mtQuads;
    QAction* mtRoads;
    QAction* mtTypewriter;
    QAction* mtCustom;
    QMenu* Preferences1;
    QAction* moSwitchMouse;
    QAction* moSound;
    QMenu* mHelp;
    QAction* mhInstructions;
    QAction* mhAbout;

    QScrollArea* ScrollBox;
    TDisplay* Display;
    QLabel* StatusPanels[3];
    QTimer* Timer;
    TFormEnhance* FormEnhance;

    // The Tiles menu item of a built-in tile set, by its index 0..9.
    QAction* TileSetItem(int index) const;

    // Replaces the clock that the game reads its time of day from; for tests.
    void SetClock(std::function<QTime()> clock) { clock_ = std::move(clock); }

    // Menu commands.
    void mgNewClick();
    void mgMarkEndsClick();
    void mgHiscoresClick();
    void mgExitClick();
    void ms5Click();
    void ms10Click();
    void ms15Click();
    void msCustomClick();
    void mtCustomClick();
    void moSwitchMouseClick();
    void moSoundClick();
    void mhInstructionsClick();
    void mhAboutClick();

    // GameHost
    void SetClockText(const std::string& text) override;
    void ClockRunningChanged(bool running) override;
    bool MarksShown() override;
    void SetMarksShown(bool shown) override;
    void DrawMap() override;
    void NewBoardStarted() override;
    void DrawTile(int column, int row, int mask) override;
    void FitDisplay(int width, int height) override;
    bool SwitchMouseButtons() override;
    bool PlaySounds() override;
    void PlayClickSound() override;
    int TileWidth() override;
    int TileHeight() override;
    void WriteRegInteger(const std::string& name, int value) override;
    void RunHiscoreFlow(const std::string& finalTime) override;
    TimeOfDay CurrentTimeOfDay() override;
    void GameChanged() override;

    // GraphicsHost
    TileImages& Images() override { return images_; }
    BoardView& View() override { return view_; }
    int PictureScale() override;
    void SetDisplaySize(int width, int height) override;
    void SetSizeText(const QString& text) override;
    QSize ScrollBoxClientSize() override;
    QSize WindowSize() override;
    void ResizeWindow(int width, int height) override;
    void MoveWindow(int left, int top) override;
    QSize ScreenSize() override;
    void SetMaxWindowSize(int width, int height) override;
    void CheckTileSetItem(int index) override;
    void ShowErrorMessage(const QString& text, const QString& caption) override;

    // HiscoreDialogs
    std::string AskName(const std::string& defaultName, const std::string& time) override;
    void ShowHiscoreList(const QString& caption, const HiscoreTable& table,
                         int newEntry) override;
    void ShowTooBad(const std::string& time) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateMenus();
    void CreateStatusBar();
    void CreateBoardArea();
    void StartUp();
    void CheckSizeItem(int width, int height);
    void ChooseSize(QAction* item, int size);
    void SelectTileSetItem(QAction* item, int index);
    void FormClose();
    void DisplayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    bool BoardKeyDown(const QKeyEvent& event);
    void ScrollToFrame();
    void ToggleLock(QPoint cell);
    bool TurnRefused(QPoint cell);
    QSize FrameExtra() const;
    void RefitWhenTheFrameChanged();
    void PlaceBoardOnDevicePixels(bool keepBoardRoom);

    RadioGroup* sizeGroup_;
    RadioGroup* tileGroup_;
    ClickSound* clickSound_;
    TileImages images_;
    BoardView view_;
    HiscoreTable hiscores_;
    std::function<QTime()> clock_;
    QSize fittedFrame_;
    QSize placedSize_; // the size the window had when it was last shown
    std::unique_ptr<FrameWatch> frameWatch_;
    bool refitPending_ = false;
    int boardStrip_ = 0; // logical pixels of the strip above the board
    std::unique_ptr<GameKeeper> keeper_;
};

} // namespace tubix
