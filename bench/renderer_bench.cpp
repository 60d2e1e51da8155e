#include "core/board.h"
#include "core/generator.h"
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

// Only what drawing needs: the pictures and a plain canvas at a scale.
class CanvasHost : public GraphicsHost {
  public:
    TileImages& Images() override { return images; }
    QImage& Canvas() override { return canvas; }
    int CanvasScale() override { return scale; }
    void CanvasChanged(const QRect&) override {}
    void SetDisplaySize(int width, int height) override {
        canvas = QImage(width * scale, height * scale, QImage::Format_RGB32);
        canvas.setDevicePixelRatio(scale);
    }
    bool MarksShown() override { return marksShown; }
    void SetMarksShown(bool shown) override { marksShown = shown; }
    void SetSizeText(const QString&) override {}
    QSize ScrollBoxClientSize() override { return canvas.size(); }
    QSize WindowSize() override { return canvas.size(); }
    void ResizeWindow(int, int) override {}
    void MoveWindow(int, int) override {}
    QSize ScreenSize() override { return {4000, 4000}; }
    void SetMaxWindowSize(int, int) override {}
    void CheckTileSetItem(int) override {}
    void ShowErrorMessage(const QString&, const QString&) override {}

    TileImages images;
    int scale = 1;
    QImage canvas;
    bool marksShown = false;
};

// A 50 x 50 scrambled board of Pipes-sized pieces with pictures of plain colours and a mark,
// on a canvas of the benchmark's scale (its argument).
CanvasHost& LargestBoard(const benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    static std::map<int, CanvasHost> hosts;
    CanvasHost& host = hosts[scale];
    if (host.canvas.isNull()) {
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
        host.SetDisplaySize(MaxMapSize * 32, MaxMapSize * 32);
    }
    // Set again for every benchmark, since others share the board.
    SetGraphicsHost(&host);
    CurrentTileSet = BuiltInTileSets[PipesTileSet];
    MapWidth = MaxMapSize;
    MapHeight = MaxMapSize;
    ResetDrawFunction();
    std::srand(1);
    GenerateMap();
    return host;
}

// A plain copy of as many bytes as the canvas holds: the floor that a redraw is measured by.
void BM_MemcpyCanvasBytes(benchmark::State& state) {
    const QImage& canvas = LargestBoard(state).canvas;
    const auto bytes = static_cast<std::size_t>(canvas.sizeInBytes());
    std::vector<char> source(bytes, 1);
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpyCanvasBytes)->Arg(1)->Arg(2);

void BM_DrawMap(benchmark::State& state) {
    CanvasHost& host = LargestBoard(state);
    for (auto _ : state) {
        DrawMap();
        benchmark::DoNotOptimize(host.canvas.constBits());
    }
    state.SetBytesProcessed(state.iterations() * host.canvas.sizeInBytes());
}
BENCHMARK(BM_DrawMap)->Arg(1)->Arg(2);

void BM_DisplayPaintWithMarks(benchmark::State& state) {
    CanvasHost& host = LargestBoard(state);
    host.marksShown = true;
    for (auto _ : state) {
        DisplayPaint();
        benchmark::DoNotOptimize(host.canvas.constBits());
    }
    host.marksShown = false;
    state.SetBytesProcessed(state.iterations() * host.canvas.sizeInBytes());
}
BENCHMARK(BM_DisplayPaintWithMarks)->Arg(1)->Arg(2);

} // namespace
} // namespace tubix
