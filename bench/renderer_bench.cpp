#include "core/board.h"
#include "core/generator.h"
#include "graphics/boardview.h"
#include "graphics/devicescale.h"
#include "graphics/graphicshost.h"
#include "graphics/renderer.h"
#include "graphics/tilesets.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace tubix {
namespace {

// A window's worth of the board: what a full repaint of a window that fills a 1920 x 1080 screen
// paints, in logical pixels.
constexpr QSize Window(1920, 1000);

// Only what drawing needs: the pictures, the board's view and the scale.
class PaintHost : public GraphicsHost {
  public:
    TileImages& Images() override { return images; }
    BoardView& View() override { return view; }
    int PictureScale() override { return scale; }
    void SetDisplaySize(int, int) override {}
    bool MarksShown() override { return marksShown; }
    void SetMarksShown(bool shown) override { marksShown = shown; }
    void SetSizeText(const QString&) override {}
    QSize ScrollBoxClientSize() override { return Window; }
    QSize WindowSize() override { return Window; }
    void ResizeWindow(int, int) override {}
    void MoveWindow(int, int) override {}
    QSize ScreenSize() override { return {4000, 4000}; }
    void SetMaxWindowSize(int, int) override {}
    void CheckTileSetItem(int) override {}
    void ShowErrorMessage(const QString&, const QString&) override {}

    TileImages images;
    BoardView view;
    int scale = 1;
    bool marksShown = false;
    QImage window; // the window's backing store, at the scale
};

// A 50 x 50 scrambled board of Pipes-sized pieces with pictures of plain colours and a mark,
// at the benchmark's scale (its argument).
PaintHost& LargestBoard(const benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    static std::map<int, PaintHost> hosts;
    PaintHost& host = hosts[scale];
    if (host.window.isNull()) {
        host.scale = scale;
        QImage atlas(128, 128, QImage::Format_RGB32);
        for (int mask = 0; mask < 16; ++mask)
            QPainter(&atlas).fillRect(mask % 4 * 32, mask / 4 * 32, 32, 32,
                                      QColor::fromHsv(mask * 22, 200, 200));
        QImage mark(34, 33, QImage::Format_RGB32);
        mark.fill(host.images.MarkKeyColor);
        QPainter(&mark).fillRect(8, 8, 18, 17, Qt::blue);
        host.images.TileAtlas = EnlargedPicture(atlas, scale);
        host.images.MarkImage = EnlargedPicture(mark, scale);
        host.window = QImage(Window * scale, QImage::Format_RGB32);
        host.window.setDevicePixelRatio(scale);
    }
    // Set again for every benchmark, since others share the board.
    SetGraphicsHost(&host);
    CurrentTileSet = BuiltInTileSets[PipesTileSet];
    MapWidth = MaxMapSize;
    MapHeight = MaxMapSize;
    ResetDrawFunction();
    std::srand(1);
    GenerateMap();
    DrawMap();
    return host;
}

// A plain copy of as many bytes as the window holds: the floor that a repaint is measured by.
void BM_MemcpyWindowBytes(benchmark::State& state) {
    const QImage& window = LargestBoard(state).window;
    const auto bytes = static_cast<std::size_t>(window.sizeInBytes());
    std::vector<char> source(bytes, 1);
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpyWindowBytes)->Arg(1)->Arg(2)->Arg(3);

// A repaint of the whole window, as after DrawMap, with or without the marks.
void PaintWindow(benchmark::State& state, bool marks) {
    PaintHost& host = LargestBoard(state);
    host.marksShown = marks;
    DisplayPaint();
    for (auto _ : state) {
        QPainter painter(&host.window);
        PaintBoard(painter, QRect(QPoint(0, 0), Window), host.view, host.images);
        painter.end();
        benchmark::DoNotOptimize(host.window.constBits());
    }
    host.marksShown = false;
    state.SetBytesProcessed(state.iterations() * host.window.sizeInBytes());
}

void BM_PaintWindow(benchmark::State& state) {
    PaintWindow(state, false);
}
BENCHMARK(BM_PaintWindow)->Arg(1)->Arg(2)->Arg(3);

void BM_PaintWindowWithMarks(benchmark::State& state) {
    PaintWindow(state, true);
}
BENCHMARK(BM_PaintWindowWithMarks)->Arg(1)->Arg(2)->Arg(3);

// What a turn costs before its cell is painted: the board's view records the piece.
void BM_DrawTile(benchmark::State& state) {
    LargestBoard(state);
    int mask = 0;
    for (auto _ : state)
        DrawTile(25, 25, ++mask % 16);
}
BENCHMARK(BM_DrawTile)->Arg(1);

} // namespace
} // namespace tubix
