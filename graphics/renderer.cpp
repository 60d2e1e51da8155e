#include "graphics/renderer.h"

#include "graphics/devicescale.h"
#include "graphics/graphicshost.h"
#include "graphics/tilesets.h"

#include <QPainter>

namespace tubix {

namespace {

GraphicsHost& Host() {
    return *CurrentGraphicsHost();
}

QRect CellRect(int column, int row) {
    const int width = CurrentTileSet.TileWidth;
    const int height = CurrentTileSet.TileHeight;
    return {column * width, row * height, width, height};
}

void PaintTile(QPainter& painter, const QImage& atlas, int column, int row, int mask) {
    column %= MapWidth;
    row %= MapHeight;
    const int width = CurrentTileSet.TileWidth;
    const int height = CurrentTileSet.TileHeight;
    const PixelRect source = TileSourceRect(atlas, width, height, mask % 16);
    // The atlas is at the canvas's scale: its tiles are that many device pixels a side.
    const int scale = qRound(atlas.devicePixelRatio());
    const QRect sourceRect(source.Left * scale, source.Top * scale, width * scale, height * scale);
    const QRect target = CellRect(column, row);
    // A tile without area draws nothing; QPainter would read an empty source as "all of it".
    if (target.isEmpty()) return;
    // Where a tile reaches past the atlas (an atlas whose width is no multiple of four), the
    // part beyond it is black rather than what the cell showed before.
    if (!atlas.rect().contains(sourceRect)) painter.fillRect(target, Qt::black);
    painter.drawImage(target.topLeft(), atlas, sourceRect);
}

// The mark with every pixel of exactly the key colour made fully transparent, and every other
// pixel fully opaque, so that drawing it copies exactly the pixels that are not the key.
// Written as a loop because Qt's colour masks are bitmaps whose sense would first have to be
// mapped onto alpha. Kept until the picture or the key colour changes.
const QImage& KeyedMark(const TileImages& images) {
    static QImage keyed;
    static qint64 sourceKey = 0;
    static QRgb sourceColor = 0;
    if (keyed.isNull() || sourceKey != images.MarkImage.cacheKey() ||
        sourceColor != images.MarkKeyColor) {
        sourceKey = images.MarkImage.cacheKey();
        sourceColor = images.MarkKeyColor;
        keyed = images.MarkImage.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = images.MarkKeyColor & RGB_MASK;
        for (int y = 0; y < keyed.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x)
                line[x] = (line[x] & RGB_MASK) == key ? 0 : line[x] | ~RGB_MASK;
        }
        // With every alpha either 0 or 255 the pixels are premultiplied already.
        keyed.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        keyed.setDevicePixelRatio(images.MarkImage.devicePixelRatio());
    }
    return keyed;
}

QRect PaintMark(QPainter& painter, const QImage& mark, int x, int y) {
    painter.drawImage(x, y, mark);
    return QRect(QPoint(x, y), LogicalSize(mark));
}

// Each mark is centred on the middle of its side of the cell, the halves of tile and mark
// taken separately by integer division.
QRect PaintCellMarks(QPainter& painter, const QImage& mark, int column, int row,
                     ConnectionMask ends) {
    const QRect cell = CellRect(column, row);
    const int centreX = cell.left() + CurrentTileSet.TileWidth / 2 - CurrentTileSet.MarkWidth / 2;
    const int centreY = cell.top() + CurrentTileSet.TileHeight / 2 - CurrentTileSet.MarkHeight / 2;
    const int leftX = cell.left() - CurrentTileSet.MarkWidth / 2;
    const int topY = cell.top() - CurrentTileSet.MarkHeight / 2;
    const int rightX = leftX + CurrentTileSet.TileWidth;
    const int bottomY = topY + CurrentTileSet.TileHeight;
    QRect touched;
    if (ends & North) touched |= PaintMark(painter, mark, centreX, topY);
    if (ends & East) touched |= PaintMark(painter, mark, rightX, centreY);
    if (ends & South) touched |= PaintMark(painter, mark, centreX, bottomY);
    if (ends & West) touched |= PaintMark(painter, mark, leftX, centreY);
    return touched;
}

void ReportChange(const QRect& area) {
    const QRect visible = area & QRect(QPoint(0, 0), LogicalSize(Host().Canvas()));
    if (!visible.isEmpty()) Host().CanvasChanged(visible);
}

// Copies tiles onto the canvas, opaque; `paint` returns the part of the canvas it touched.
// Nothing is painted while there is no atlas picture or no canvas.
template <typename Paint> void PaintTiles(Paint paint) {
    const QImage& atlas = Host().Images().TileAtlas;
    QImage& canvas = Host().Canvas();
    if (atlas.isNull() || canvas.isNull()) return;
    QRect touched;
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        touched = paint(painter, atlas);
    }
    ReportChange(touched);
}

// Paints onto the canvas with the mark whose key colour is left out; `paint` returns the part
// of the canvas it touched. Nothing is painted while there is no mark picture or no canvas.
template <typename Paint> void PaintMarks(Paint paint) {
    const TileImages& images = Host().Images();
    QImage& canvas = Host().Canvas();
    if (images.MarkImage.isNull() || canvas.isNull()) return;
    const QImage& mark = KeyedMark(images);
    QRect touched;
    {
        QPainter painter(&canvas);
        touched = paint(painter, mark);
    }
    ReportChange(touched);
}

} // namespace

PixelRect TileSourceRect(const QImage& atlas, int width, int height, int mask) {
    const int position = mask * width;
    const int atlasWidth = LogicalSize(atlas).width();
    // An atlas without pixels has no rows to count in; the tile then starts at its corner.
    const int left = atlasWidth > 0 ? position % atlasWidth : 0;
    const int top = atlasWidth > 0 ? height * (position / atlasWidth) : 0;
    return {left, top, left + width, top + height};
}

void DisplayPaint() {
    DrawMap();
    if (Host().MarksShown()) DrawMarks();
}

void DrawMap() {
    PaintTiles([](QPainter& painter, const QImage& atlas) {
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row)
                PaintTile(painter, atlas, column, row, TileMap[column][row]);
        return QRect(0, 0, MapWidth * CurrentTileSet.TileWidth,
                     MapHeight * CurrentTileSet.TileHeight);
    });
}

void DrawTile(int column, int row, int mask) {
    PaintTiles([&](QPainter& painter, const QImage& atlas) {
        PaintTile(painter, atlas, column, row, mask);
        return CellRect(column % MapWidth, row % MapHeight);
    });
}

void DrawMarks() {
    PaintMarks([](QPainter& painter, const QImage& mark) {
        QRect touched;
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row)
                touched |= PaintCellMarks(painter, mark, column, row, CellOpenEnds(column, row));
        return touched;
    });
    Host().SetMarksShown(true);
}

void DrawCellMarks(int column, int row, ConnectionMask ends) {
    PaintMarks([&](QPainter& painter, const QImage& mark) {
        return PaintCellMarks(painter, mark, column, row, ends);
    });
}

void DrawMark(int x, int y) {
    PaintMarks(
        [&](QPainter& painter, const QImage& mark) { return PaintMark(painter, mark, x, y); });
}

void mgMarkEndsClick() {
    if (!Host().MarksShown()) {
        DrawMarks();
        return;
    }
    DrawMap();
    Host().SetMarksShown(false);
}

} // namespace tubix
