#include "mainform.h"

#include "clicksound.h"
#include "customsizeform.h"
#include "display.h"
#include "fonts.h"
#include "formenh.h"
#include "forms.h"
#include "framewatch.h"
#include "helpform.h"
#include "hiform.h"
#include "aboutform.h"
#include "nameform.h"
#include "radiogroup.h"
#include "statuspanel.h"
#include "suckform.h"
#include "windowsystem.h"
#include "wrappingmenubar.h"

#include "core/board.h"
#include "graphics/devicescale.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"
#include "settings/registryio.h"
#include "settings/statefolder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

#include <cstdlib>
#include <ctime>

#include <qpa/qplatformscreen.h>

namespace tubix {

namespace {

QAction* AddCommand(QMenu* menu, const char* name, const QString& caption,
                    const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

// The board's scroll box, whose viewport may keep a strip free above it (PlaceBoardOnDevicePixels).
// The strip is painted in the window's own colour, as the menu bar above it is: black, it would
// read as a line drawn between the menu bar and the board. The room beyond the board, in the
// viewport, stays black.
class BoardScrollBox : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    using QScrollArea::setViewportMargins;

  protected:
    bool event(QEvent* event) override {
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::Paint && viewportMargins().top() > 0) {
            QPainter painter(this);
            painter.fillRect(0, 0, width(), viewportMargins().top(), window()->palette().window());
        }
        return handled;
    }
};

void MakeDefaultItem(QAction* item) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), sizeGroup_(new RadioGroup(this)), tileGroup_(new RadioGroup(this)),
      clickSound_(new ClickSound(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tubix"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tubix.png")));
    setFont(SansSerifFont(11));
    clickSound_->setObjectName(QStringLiteral("ClickSound"));

    setMenuBar(new WrappingMenuBar);
    CreateMenus();
    CreateBoardArea();
    CreateStatusBar();

    FormEnhance = new TFormEnhance(this);
    FormEnhance->SetAcceptFiles(false);
    FormEnhance->BringToFront = false;
    FormEnhance->SavePlacement = false;
    FormEnhance->MinSize->SetSize(100, 150);
    FormEnhance->Loaded();

    resize(236, 245);
    frameWatch_ = std::make_unique<FrameWatch>(this, [this] { RefitWhenTheFrameChanged(); });

    // The timer runs only while the clock does (see ClockRunningChanged): at other times it
    // would have nothing to show, yet wake the program a hundred times a second.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(10);
    connect(Timer, &QTimer::timeout, this, [] { UpdateClock(); });

    keeper_ = std::make_unique<GameKeeper>(view_, PlayerStateDirectory());
    StartUp();
}

// However the program ends (Game -> Exit, the window closed, a signal to end), the main window
// goes last, and the game in progress is kept then.
TMainForm::~TMainForm() {
    keeper_->KeepAtClose();
    clickSound_->WaitUntilLoaded();
    SetGameHost(nullptr);
    SetGraphicsHost(nullptr);
}

void TMainForm::CreateMenus() {
    mGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mGame->setObjectName(QStringLiteral("mGame"));
    mgNew = AddCommand(mGame, "mgNew", QStringLiteral("&New"), Qt::Key_F2);
    MakeDefaultItem(mgNew);
    mGame->addSeparator();
    mgMarkEnds = AddCommand(mGame, "mgMarkEnds", QStringLiteral("&Mark ends"), Qt::Key_F3);
    mgMarkEnds->setCheckable(true);
    mgHiscores = AddCommand(mGame, "mgHiscores", QStringLiteral("&Hiscores..."), Qt::Key_F4);
    mGame->addSeparator();
    mgExit = AddCommand(mGame, "mgExit", QStringLiteral("E&xit"));

    mSize = menuBar()->addMenu(QStringLiteral("&Size"));
    mSize->setObjectName(QStringLiteral("mSize"));
    ms5 = AddCommand(mSize, "ms5", QStringLiteral("5 x 5"));
    MakeDefaultItem(ms5);
    ms10 = AddCommand(mSize, "ms10", QStringLiteral("10 x 10"));
    ms15 = AddCommand(mSize, "ms15", QStringLiteral("15 x 15"));
    mSize->addSeparator();
    msCustom = AddCommand(mSize, "msCustom", QStringLiteral("Custom..."));
    sizeGroup_->Add(ms5, [this] { ms5Click(); });
    sizeGroup_->Add(ms10, [this] { ms10Click(); });
    sizeGroup_->Add(ms15, [this] { ms15Click(); });
    sizeGroup_->Add(msCustom, [this] { msCustomClick(); });
    sizeGroup_->Check(ms5);

    mGraphics = menuBar()->addMenu(QStringLiteral("&Tiles"));
    mGraphics->setObjectName(QStringLiteral("mGraphics"));
    mt3DCubes = AddCommand(mGraphics, "mt3DCubes", QStringLiteral("&3D Cubes"));
    mtAnts = AddCommand(mGraphics, "mtAnts", QStringLiteral("&Ants"));
    mtElectronics = AddCommand(mGraphics, "mtElectronics", QStringLiteral("&Electronics"));
    mtGraffiti = AddCommand(mGraphics, "mtGraffiti", QStringLiteral("&Graffiti"));
    mtMarbles = AddCommand(mGraphics, "mtMarbles", QStringLiteral("&Marbles"));
    mtMini = AddCommand(mGraphics, "mtMini", QStringLiteral("M&ini"));
    mtPipes = AddCommand(mGraphics, "mtPipes", QStringLiteral("&Pipes"));
    MakeDefaultItem(mtPipes);
    mtQuads = AddCommand(mGraphics, "mtQuads", QStringLiteral("&Quads"));
    mtRoads = AddCommand(mGraphics, "mtRoads", QStringLiteral("&Roads"));
    mtTypewriter = AddCommand(mGraphics, "mtTypewriter", QStringLiteral("&Typewriter"));
    mGraphics->addSeparator();
    mtCustom = AddCommand(mGraphics, "mtCustom", QStringLiteral("Custom..."));
    for (int index = 0; index < TileSetCount; ++index) {
        QAction* item = TileSetItem(index);
        tileGroup_->Add(item, [this, item, index] { SelectTileSetItem(item, index); });
    }
    tileGroup_->Add(mtCustom, [this] { mtCustomClick(); });
    tileGroup_->Check(mtPipes);

    Preferences1 = menuBar()->addMenu(QStringLiteral("&Options"));
    Preferences1->setObjectName(QStringLiteral("Preferences1"));
    moSwitchMouse = AddCommand(Preferences1, "moSwitchMouse", QStringLiteral("Switch &mousebuttons"));
    moSwitchMouse->setCheckable(true);
    moSound = AddCommand(Preferences1, "moSound", QStringLiteral("Play &sounds"));
    moSound->setCheckable(true);
    moSound->setChecked(true);

    mHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mHelp->setObjectName(QStringLiteral("mHelp"));
    mhInstructions =
        AddCommand(mHelp, "mhInstructions", QStringLiteral("&Instructions..."), Qt::Key_F1);
    mHelp->addSeparator();
    mhAbout = AddCommand(mHelp, "mhAbout", QStringLiteral("&About..."),
                         QKeySequence(Qt::SHIFT | Qt::Key_F1));

    connect(mgNew, &QAction::triggered, this, &TMainForm::mgNewClick);
    connect(mgMarkEnds, &QAction::triggered, this, [this] {
        // The command itself decides the check mark.
        mgMarkEnds->setChecked(!mgMarkEnds->isChecked());
        mgMarkEndsClick();
    });
    connect(mgHiscores, &QAction::triggered, this, &TMainForm::mgHiscoresClick);
    connect(mgExit, &QAction::triggered, this, &TMainForm::mgExitClick);
    connect(moSwitchMouse, &QAction::triggered, this, &TMainForm::moSwitchMouseClick);
    connect(moSound, &QAction::triggered, this, &TMainForm::moSoundClick);
    connect(mhInstructions, &QAction::triggered, this, &TMainForm::mhInstructionsClick);
    connect(mhAbout, &QAction::triggered, this, &TMainForm::mhAboutClick);
}

void TMainForm::CreateBoardArea() {
    ScrollBox = new BoardScrollBox(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->setWidgetResizable(false);
    QPalette black = ScrollBox->palette();
    black.setColor(QPalette::Window, Qt::black);
    ScrollBox->setPalette(black);
    ScrollBox->setAutoFillBackground(true);
    ScrollBox->viewport()->setPalette(black);
    ScrollBox->viewport()->setAutoFillBackground(true);
    ScrollBox->horizontalScrollBar()->setSingleStep(16);
    ScrollBox->verticalScrollBar()->setSingleStep(16);

    Display = new TDisplay;
    Display->ShowBoard(view_, images_);
    view_.Changed = [this](const QRect& cells) { Display->AreaChanged(CellsArea(cells)); };
    // Once the board is on the screen the sound module is loaded in the background, so that the
    // first click plays without waiting for it.
    Display->OnFirstFrame = [this] {
        if (PlaySounds()) clickSound_->Prepare();
    };
    // A custom set too large for the new screen's scale is reported once the paint is over.
    Display->OnScaleChange = [this] {
        const QString failure = ScaleTileSetImages();
        if (!failure.isEmpty())
            QTimer::singleShot(0, this, [failure] { FallBackToPipes(failure); });
    };
    Display->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                  QPoint pos) { DisplayMouseDown(button, modifiers, pos); };
    ScrollBox->setWidget(Display);
    setCentralWidget(ScrollBox);

    // The board's keys reach the board wherever the focus is in the scroll box; the scroll
    // box would otherwise scroll with the arrow keys.
    ScrollBox->installEventFilter(this);
    for (QWidget* part : ScrollBox->findChildren<QWidget*>())
        part->installEventFilter(this);
}

void TMainForm::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(17);
    // The clock's longest text is a whole elapsed time, the size's that of the largest board.
    StatusPanels[0] =
        new StatusPanel(64, true, QStringLiteral("---"), QStringLiteral("00:00:00.00"));
    StatusPanels[1] = new StatusPanel(48, true, QStringLiteral("5 x 5"), QStringLiteral("00 x 00"));
    StatusPanels[2] = new StatusPanel(50, false, QStringLiteral("Tubix"), QStringLiteral("Tubix"));
    auto* row = new StatusPanelRow;
    row->setObjectName(QStringLiteral("StatusPanelRow"));
    for (QLabel* panel : StatusPanels)
        row->Add(static_cast<StatusPanel*>(panel));
    bar->addWidget(row, 1);
}

void TMainForm::StartUp() {
    // Every board of the run comes from this one seed.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    images_ = TileImages{};
    SetGameHost(this);
    SetGraphicsHost(this);

    moSwitchMouse->setChecked(ReadRegBool(SettingsKey, QStringLiteral("SwitchMousebuttons"), false));
    moSound->setChecked(ReadRegBool(SettingsKey, QStringLiteral("PlaySounds"), true));
    RestoreTileSet();

    const int width = ReadRegInteger(SettingsKey, QStringLiteral("TileMapWidth"), 5);
    const int height = ReadRegInteger(SettingsKey, QStringLiteral("TileMapHeight"), 5);
    // An unfinished game kept from the last run comes back instead of a new board, at its size.
    if (keeper_->TakeBack()) {
        CheckSizeItem(MapWidth, MapHeight);
        ScrollToFrame();
        return;
    }
    CheckSizeItem(width, height);
    SetMapSize(width, height);
}

void TMainForm::CheckSizeItem(int width, int height) {
    if (width == 5 && height == 5)
        sizeGroup_->Check(ms5);
    else if (width == 10 && height == 10)
        sizeGroup_->Check(ms10);
    else if (width == 15 && height == 15)
        sizeGroup_->Check(ms15);
    else
        sizeGroup_->Check(msCustom);
}

QAction* TMainForm::TileSetItem(int index) const {
    QAction* const items[TileSetCount] = {mtMarbles, mtPipes,     mtQuads,    mtRoads,
                                                 mtElectronics, mtTypewriter, mtGraffiti,
                                                 mt3DCubes, mtAnts, mtMini};
    return items[index];
}

// --- Menu commands ---

void TMainForm::mgNewClick() { NewGame(); }

void TMainForm::mgMarkEndsClick() { tubix::mgMarkEndsClick(); }

void TMainForm::mgHiscoresClick() { tubix::mgHiscoresClick(hiscores_, *this); }

void TMainForm::mgExitClick() { QCoreApplication::exit(0); }

void TMainForm::ChooseSize(QAction* item, int size) {
    if (sizeGroup_->Checked() == item)
        return;
    sizeGroup_->Check(item);
    SetMapSize(size, size);
}

void TMainForm::ms5Click() { ChooseSize(ms5, 5); }

void TMainForm::ms10Click() { ChooseSize(ms10, 10); }

void TMainForm::ms15Click() { ChooseSize(ms15, 15); }

void TMainForm::msCustomClick() {
    CustomSizeForm->updownWidth->setValue(
        ReadRegInteger(SettingsKey, QStringLiteral("TileMapWidth"), 5));
    CustomSizeForm->updownHeight->setValue(
        ReadRegInteger(SettingsKey, QStringLiteral("TileMapHeight"), 5));
    if (CustomSizeForm->exec() != mrOK)
        return;
    SetMapSize(CustomSizeForm->updownWidth->value(), CustomSizeForm->updownHeight->value());
    sizeGroup_->Check(msCustom);
}

void TMainForm::SelectTileSetItem(QAction* item, int index) {
    SelectTileSet(index);
    tileGroup_->Check(item);
}

void TMainForm::mtCustomClick() {
    QFileDialog dialog(this, QStringLiteral("Select a custom graphics file"), QString(),
                       QStringLiteral("Tubix TileSet (*.set)"));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog behaves alike on every desktop, with or without a platform theme.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    LoadCustomTileSet(dialog.selectedFiles().constFirst());
}

void TMainForm::moSwitchMouseClick() {
    WriteRegBool(SettingsKey, QStringLiteral("SwitchMousebuttons"), moSwitchMouse->isChecked());
}

void TMainForm::moSoundClick() {
    WriteRegBool(SettingsKey, QStringLiteral("PlaySounds"), moSound->isChecked());
}

void TMainForm::mhInstructionsClick() { HelpForm->exec(); }

void TMainForm::mhAboutClick() { AboutForm->exec(); }

// --- Events ---

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
    QCoreApplication::exit(0);
}

bool TMainForm::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show) placedSize_ = size();
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
        RefitWhenTheFrameChanged();
    // The menu bar's height changes when its items wrap; the ratio when the window moves to
    // another screen.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        PlaceBoardOnDevicePixels(false);
    else if (event->type() == QEvent::ScreenChangeInternal)
        PlaceBoardOnDevicePixels(true);
    return handled;
}

// The window is fitted while it is built, before a window manager has given it a frame; the
// sizes were then outer sizes without the frame. Once the frame is known the board is fitted
// again, so that it still shows whole and the size limits count the frame.
void TMainForm::RefitWhenTheFrameChanged() {
    if (!isVisible() || refitPending_ || FrameExtra() == fittedFrame_)
        return;
    refitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refitPending_ = false;
        if (FrameExtra() != fittedFrame_)
            tubix::FitDisplay(MapWidth, MapHeight);
    });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && BoardKeyDown(*static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // Keys that the menu bar leaves while it is worked with the keyboard are not the board's.
    QWidget* focus = QApplication::focusWidget();
    if (focus != menuBar() && !menuBar()->isAncestorOf(focus) && BoardKeyDown(*event))
        return;
    QMainWindow::keyPressEvent(event);
}

// A key acts at once, whether the cursor was shown or not, and shows it. A turn is a click of
// the button that turns that way, on the cursor's cell.
bool TMainForm::BoardKeyDown(const QKeyEvent& event) {
    const std::optional<BoardKey> key = BoardKeyOf(event);
    if (!key)
        return false;
    view_.SetFrameCell(CursorStep(view_.FrameCell(), *key));
    view_.SetFrameShown(true);
    ScrollToFrame();
    const QPoint cell = view_.FrameCell();
    if (*key == BoardKey::ToggleLock)
        ToggleLock(cell);
    else if ((*key == BoardKey::TurnClockwise || *key == BoardKey::TurnCounterClockwise) &&
             !TurnRefused(cell))
        CellClick(TurningButton(*key == BoardKey::TurnClockwise), cell.x(), cell.y());
    return true;
}

// Scrolls the framed cell into view while the frame is shown.
void TMainForm::ScrollToFrame() {
    if (!view_.FrameShown()) return;
    const QRect frame = CellRect(view_.FrameCell().x(), view_.FrameCell().y());
    ScrollBox->ensureVisible(frame.left() + frame.width() / 2, frame.top() + frame.height() / 2,
                             (frame.width() + 1) / 2, (frame.height() + 1) / 2);
}

// A lock is the player's own note on the board: it turns nothing, starts no clock and leaves
// the marks on the open ends as they are.
void TMainForm::ToggleLock(QPoint cell) {
    const bool locked = !view_.IsLocked(cell);
    view_.SetLocked(cell, locked);
    // A cell off the board stays unlocked.
    if (view_.IsLocked(cell) == locked) keeper_->GameChanged();
}

// A locked piece does not turn; while the marks are shown a turn only removes them, and that it
// still does on a locked piece.
bool TMainForm::TurnRefused(QPoint cell) {
    return view_.IsLocked(cell) && !MarksShown();
}

void TMainForm::FormClose() {
    images_.MarkImage = QImage();
    images_.TileAtlas = QImage();
}

void TMainForm::DisplayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                 QPoint pos) {
    MouseButton clicked;
    switch (button) {
    case Qt::LeftButton:
        clicked = MouseButton::Left;
        break;
    case Qt::RightButton:
        clicked = MouseButton::Right;
        break;
    case Qt::MiddleButton:
        clicked = MouseButton::Middle;
        break;
    default:
        return;
    }
    const bool onCell = TileWidth() > 0 && TileHeight() > 0 && pos.x() >= 0 && pos.y() >= 0;
    const QPoint cell =
        onCell ? QPoint(pos.x() / TileWidth(), pos.y() / TileHeight()) : QPoint(-1, -1);
    // The cursor follows the mouse to the clicked cell, hidden until the next key.
    view_.SetFrameShown(false);
    if (onCell) view_.SetFrameCell(NearestCell(cell));
    if (button == Qt::LeftButton && modifiers.testFlag(Qt::ControlModifier))
        ToggleLock(cell);
    else if (!TurnRefused(cell))
        tubix::DisplayMouseDown(clicked, pos.x(), pos.y());
}

// --- GameHost ---

void TMainForm::SetClockText(const std::string& text) {
    StatusPanels[0]->setText(QString::fromStdString(text));
}

void TMainForm::ClockRunningChanged(bool running) {
    if (running)
        Timer->start();
    else
        Timer->stop();
}

bool TMainForm::MarksShown() { return mgMarkEnds->isChecked(); }

void TMainForm::SetMarksShown(bool shown) { mgMarkEnds->setChecked(shown); }

void TMainForm::DrawMap() { tubix::DrawMap(); }

void TMainForm::NewBoardStarted() {
    keeper_->BoardReplaced();
    view_.SetLockedCells({});
    view_.SetFrameCell({0, 0});
    ScrollToFrame();
}

void TMainForm::DrawTile(int column, int row, int mask) { tubix::DrawTile(column, row, mask); }

void TMainForm::FitDisplay(int width, int height) { tubix::FitDisplay(width, height); }

bool TMainForm::SwitchMouseButtons() { return moSwitchMouse->isChecked(); }

bool TMainForm::PlaySounds() { return moSound->isChecked(); }

void TMainForm::PlayClickSound() { clickSound_->Play(); }

int TMainForm::TileWidth() { return CurrentTileSet.TileWidth; }

int TMainForm::TileHeight() { return CurrentTileSet.TileHeight; }

void TMainForm::WriteRegInteger(const std::string& name, int value) {
    tubix::WriteRegInteger(SettingsKey, QString::fromStdString(name), value);
}

void TMainForm::RunHiscoreFlow(const std::string& finalTime) {
    RunHiscoreSteps(finalTime, hiscores_, *this);
}

TimeOfDay TMainForm::CurrentTimeOfDay() {
    const QTime now = clock_ ? clock_() : QTime::currentTime();
    return TimeOfDay{static_cast<std::uint8_t>(now.hour()), static_cast<std::uint8_t>(now.minute()),
                     static_cast<std::uint8_t>(now.second()),
                     static_cast<std::uint8_t>(now.msec() / 10)};
}

void TMainForm::GameChanged() {
    keeper_->GameChanged();
}

// --- GraphicsHost ---

int TMainForm::PictureScale() {
    return Display->PictureScale();
}

void TMainForm::SetDisplaySize(int width, int height) {
    Display->SetBoardSize(width, height);
}

void TMainForm::SetSizeText(const QString& text) { StatusPanels[1]->setText(text); }

QSize TMainForm::ScrollBoxClientSize() {
    // A hidden window lays out its parts only when shown; the fitting at start-up needs them now.
    if (!isVisible() && layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    PlaceBoardOnDevicePixels(false);
    return ScrollBox->maximumViewportSize();
}

// The board is drawn crisp only where its top-left corner falls on a whole device pixel; below a
// menu bar of 18 logical pixels it would not at 125 % (22.5 device pixels), so a strip of a few
// logical pixels, in the window's colour, is kept above it where needed. When the window changes
// screens the window grows or shrinks by the change of the strip, so that the board keeps the
// room it was fitted.
void TMainForm::PlaceBoardOnDevicePixels(bool keepBoardRoom) {
    const int strip = DevicePixelAlignment(ScrollBox->geometry().top(), devicePixelRatioF());
    const int change = strip - boardStrip_;
    if (change == 0) return;
    boardStrip_ = strip;
    static_cast<BoardScrollBox*>(ScrollBox)->setViewportMargins(0, strip, 0, 0);
    if (!keepBoardRoom) return;
    // A lower limit shrinks the window at once, so its new height is taken first.
    const int newHeight = height() + change;
    if (FormEnhance->MaxSize->Height() > 0)
        FormEnhance->MaxSize->SetHeight(FormEnhance->MaxSize->Height() + change);
    resize(width(), newHeight);
}

QSize TMainForm::FrameExtra() const { return frameGeometry().size() - size(); }

QSize TMainForm::WindowSize() { return frameGeometry().size(); }

void TMainForm::ResizeWindow(int width, int height) {
    const QSize extra = FrameExtra();
    resize(width - extra.width(), height - extra.height());
}

void TMainForm::MoveWindow(int left, int top) {
    move(left, top);
    if (ProgramPlacesWindows() || !isVisible() || size() == placedSize_) return;
    // The compositor ignores the position and leaves a window that grew where it stood, so that
    // it may reach past the screen's edge; it places a window only when the window is shown. A
    // window that changed its size is shown anew, and the compositor places it whole.
    hide();
    show();
}

// QScreen::size() rounds the screen's device pixels divided by Qt's scale to the nearest logical
// pixel, which may be half a logical pixel more than the screen holds; the platform's screen
// still gives the device pixels, to be divided and rounded down.
QSize TMainForm::ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPlatformScreen* platform = screen->handle();
    // The platform's own ratio (Wayland's) is no part of Qt's scale: its sizes are logical.
    return LogicalScreenSize(platform->geometry().size(),
                             screen->devicePixelRatio() / platform->devicePixelRatio());
}

void TMainForm::SetMaxWindowSize(int width, int height) {
    fittedFrame_ = FrameExtra();
    FormEnhance->MaxSize->SetSize(width, height);
}

void TMainForm::CheckTileSetItem(int index) {
    tileGroup_->Check(index < 0 ? mtCustom : TileSetItem(index));
}

void TMainForm::ShowErrorMessage(const QString& text, const QString& caption) {
    QMessageBox::critical(isVisible() ? this : nullptr, caption, text);
}

// --- HiscoreDialogs ---

std::string TMainForm::AskName(const std::string& defaultName, const std::string& time) {
    NameForm->TextField->setText(QString::fromStdString(defaultName));
    NameForm->LabelTime->setText(QString::fromStdString(time));
    NameForm->exec();
    return NameForm->TextField->text().toStdString();
}

void TMainForm::ShowHiscoreList(const QString& caption, const HiscoreTable& table,
                                int newEntry) {
    HiForm->LabelSize->setText(caption);
    HiForm->ScoreList->clear();
    for (int i = 0; i < table.Count(); ++i)
        HiForm->ScoreList->addItem(QString::fromStdString(table.Get(i)));
    // The winner's new entry is selected and shown; otherwise the list opens at its first row,
    // whatever the list showed the last time (a scroll waits for the list's next layout, so it
    // is not left to chance when the new rows are laid out).
    if (newEntry >= 0)
        HiForm->ScoreList->setCurrentRow(newEntry);
    else
        HiForm->ScoreList->scrollToTop();
    HiForm->exec();
}

void TMainForm::ShowTooBad(const std::string& time) {
    SuckForm->LabelTime->setText(QString::fromStdString(time));
    SuckForm->exec();
}

} // namespace tubix
