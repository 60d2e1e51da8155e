#include "graphics/renderer.h"

#include "graphics/boardoverlays.h"
#include "graphics/boardview.h"
#include "graphics/devicescale.h"
#include "graphics/graphicshost.h"
#include "graphics/lockpainting.h"
#include "graphics/tilesets.h"

#include <QPainter>

#include <algorithm>

namespace tubix {

namespace {

GraphicsHost& Host() {
    return *CurrentGraphicsHost();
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

// Copies the tiles of `cells` opaque from the atlas, which is at the painter's scale: its tiles
// are that many device pixels a side. Where the painter only shifts by whole logical pixels, the
// tiles are copied in device pixels: Qt copies a picture much faster when the painter does not
// scale it, even by the factor that the picture's own ratio undoes.
void PaintTiles(QPainter& painter, const QImage& atlas, const QRect& cells, const BoardView& view) {
    const int width = CurrentTileSet.TileWidth;
    const int height = CurrentTileSet.TileHeight;
    const int scale = qRound(atlas.devicePixelRatio());
    const QTransform world = painter.worldTransform();
    const QPoint shift(qRound(world.dx()), qRound(world.dy()));
    const bool inDevicePixels = painter.device()->devicePixelRatio() == scale &&
                                world.type() <= QTransform::TxTranslate &&
                                QPointF(shift) == QPointF(world.dx(), world.dy());
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (inDevicePixels) painter.setWorldTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
    for (int column = cells.left(); column <= cells.right(); ++column)
        for (int row = cells.top(); row <= cells.bottom(); ++row) {
            const PixelRect source = TileSourceRect(atlas, width, height, view.Piece(column, row));
            const QRect sourceRect(source.Left * scale, source.Top * scale, width * scale,
                                   height * scale);
            QRect target = CellRect(column, row);
            if (inDevicePixels)
                target = QRect((target.topLeft() + shift) * scale, target.size() * scale);
            // Where a tile reaches past the atlas (an atlas whose width is no multiple of four),
            // the part beyond it is black.
            if (!atlas.rect().contains(sourceRect)) painter.fillRect(target, Qt::black);
            painter.drawImage(target, atlas, sourceRect);
        }
    painter.restore();
}

// The cells of the board that meet `area`, as a rectangle of columns and rows; empty when
// cells have no area.
QRect CellsMeeting(const QRect& area, const BoardView& view) {
    const int width = CurrentTileSet.TileWidth;
    const int height = CurrentTileSet.TileHeight;
    if (width <= 0 || height <= 0 || area.isEmpty()) return {};
    const QRect board(0, 0, view.Columns(), view.Rows());
    // Cells before the board's first one count as cell -1: no cell of the board.
    const auto cellOf = [](int pixel, int size) { return pixel < 0 ? -1 : pixel / size; };
    return QRect(QPoint(cellOf(area.left(), width), cellOf(area.top(), height)),
                 QPoint(cellOf(area.right(), width), cellOf(area.bottom(), height))) &
           board;
}

} // namespace

QRect CellRect(int column, int row) {
    return CellsArea(QRect(column, row, 1, 1));
}

QRect CellsArea(const QRect& cells) {
    const int width = CurrentTileSet.TileWidth;
    const int height = CurrentTileSet.TileHeight;
    return {cells.left() * width, cells.top() * height, cells.width() * width,
            cells.height() * height};
}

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
    Host().View().ShowBoard();
}

void DrawTile(int column, int row, int mask) {
    Host().View().ShowPiece(column % MapWidth, row % MapHeight, mask % 16);
}

void DrawMarks() {
    Host().View().ShowMarks();
    Host().SetMarksShown(true);
}

void mgMarkEndsClick() {
    if (!Host().MarksShown()) {
        DrawMarks();
        return;
    }
    DrawMap();
    Host().SetMarksShown(false);
}

void PaintBoardPicture(QPainter& painter, const QRect& area, const BoardView& view,
                       const TileImages& images) {
    const QRect board = CellsArea(QRect(0, 0, view.Columns(), view.Rows()));
    const QRect cells = CellsMeeting(area, view);
    // What no tile covers is black: beyond the board, and all of it while there is no atlas.
    if (images.TileAtlas.isNull() || !CellsArea(cells).contains(area))
        painter.fillRect(area, Qt::black);
    if (cells.isEmpty()) return;
    if (!images.TileAtlas.isNull()) PaintTiles(painter, images.TileAtlas, cells, view);
    for (int column = cells.left(); column <= cells.right(); ++column)
        for (int row = cells.top(); row <= cells.bottom(); ++row)
            if (view.IsLocked({column, row})) PaintLock(painter, CellRect(column, row));
    if (!view.MarksShown() || images.MarkImage.isNull()) return;
    // A mark reaches beyond its cell by up to its own size and is cut at the board's edges. The
    // cells go column by column, as over the whole board, so that a mark drawn later covers one
    // drawn earlier wherever they meet.
    const QSize mark = LogicalSize(images.MarkImage)
                           .expandedTo(QSize(CurrentTileSet.MarkWidth, CurrentTileSet.MarkHeight));
    const QRect marked = CellsMeeting(
        area.adjusted(-mark.width(), -mark.height(), mark.width(), mark.height()), view);
    painter.save();
    painter.setClipRect(board, Qt::IntersectClip);
    for (int column = marked.left(); column <= marked.right(); ++column)
        for (int row = marked.top(); row <= marked.bottom(); ++row)
            DrawCellMarks(painter, images, column, row, view.Marks(column, row));
    painter.restore();
}

void PaintBoardFrame(QPainter& painter, const BoardView& view) {
    if (view.FrameShown())
        PaintFrame(painter, CellRect(view.FrameCell().x(), view.FrameCell().y()));
}

void PaintBoard(QPainter& painter, const QRect& area, const BoardView& view,
                const TileImages& images) {
    PaintBoardPicture(painter, area, view, images);
    PaintBoardFrame(painter, view);
}

// Each mark is centred on the middle of its side of the cell, the halves of tile and mark
// taken separately by integer division.
void DrawCellMarks(QPainter& painter, const TileImages& images, int column, int row,
                   ConnectionMask ends) {
    if (ends == 0) return;
    const QRect cell = CellRect(column, row);
    const int centreX = cell.left() + CurrentTileSet.TileWidth / 2 - CurrentTileSet.MarkWidth / 2;
    const int centreY = cell.top() + CurrentTileSet.TileHeight / 2 - CurrentTileSet.MarkHeight / 2;
    const int leftX = cell.left() - CurrentTileSet.MarkWidth / 2;
    const int topY = cell.top() - CurrentTileSet.MarkHeight / 2;
    const int rightX = leftX + CurrentTileSet.TileWidth;
    const int bottomY = topY + CurrentTileSet.TileHeight;
    if (ends & North) DrawMark(painter, images, centreX, topY);
    if (ends & East) DrawMark(painter, images, rightX, centreY);
    if (ends & South) DrawMark(painter, images, centreX, bottomY);
    if (ends & West) DrawMark(painter, images, leftX, centreY);
}

void DrawMark(QPainter& painter, const TileImages& images, int x, int y) {
    if (!images.MarkImage.isNull()) painter.drawImage(x, y, KeyedMark(images));
}

} // namespace tubix
