/*
 * Draws the board as it should look, straight from the tile atlas and mark artwork, so it can be
 * compared with what the display renders. BoardPicture copies each cell's tile at a whole-number
 * scale, paints locks through PaintLock and then stamps marks on open ends. ShownBoard places that
 * picture into a device-sized image at a possibly fractional ratio and adds the keyboard frame.
 * Compare measures how two such images differ. Everything reads the globals CurrentTileSet,
 * MapWidth, MapHeight and TileMap, so these must describe the board before any call.
 */
#include "boardpicture.h"

#include "core/board.h"
#include "graphics/boardoverlays.h"
#include "graphics/lockpainting.h"
#include "graphics/tilesets.h"
#include "resources/builtinresources.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tubix {

namespace {

// Board logical pixels of a cell; with 24-pixel tiles, cell (2, 1) is the rectangle at (48, 24) of
// size 24 by 24.
QRect Cell(int column, int row) {
    const int width = CurrentTileSet.TileWidth;
    const int height = CurrentTileSet.TileHeight;
    return {column * width, row * height, width, height};
}

QRect Board() {
    return {0, 0, MapWidth * CurrentTileSet.TileWidth, MapHeight * CurrentTileSet.TileHeight};
}

// Copies the tile of `mask` into `picture` (whose corner is the board's logical pixel `origin`)
// where the cell lies in it: the tile's place in the atlas counted in rows of the atlas's width,
// black beyond the atlas's edges.
void CopyTile(QImage& picture, QPoint origin, int scale, const QImage& atlas, int column, int row,
              int mask) {
    const int width = CurrentTileSet.TileWidth;
    const int height = CurrentTileSet.TileHeight;
    // The atlas is counted in logical pixels so the tile arithmetic matches the unscaled layout;
    // the offset is multiplied by scale afterwards.
    const int atlasWidth = atlas.width() / scale;
    const int position = mask * width;
    // Tiles run left to right and wrap at the atlas width: with an atlas 96 wide and tiles 24
    // wide, mask 5 gives position 120, so x is 24 and y is one tile row down.
    const QPoint source(position % atlasWidth * scale, position / atlasWidth * height * scale);
    const QPoint target = (Cell(column, row).topLeft() - origin) * scale;
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x) {
            const QPoint at = target + QPoint(x, y);
            // Cells that only partly overlap the area are clipped here rather than skipped.
            if (!picture.rect().contains(at)) continue;
            const QPoint from = source + QPoint(x, y);
            picture.setPixel(at, atlas.rect().contains(from) ? atlas.pixel(from) : qRgb(0, 0, 0));
        }
}

// The mark bitmap is copied pixel for pixel, because its artwork is already loaded at this scale;
// only the target corner is scaled.
void CopyMark(QImage& picture, QPoint origin, int scale, const Artwork& artwork, QPoint at) {
    const QPoint target = (at - origin) * scale;
    for (int y = 0; y < artwork.mark.height(); ++y)
        for (int x = 0; x < artwork.mark.width(); ++x) {
            const QRgb pixel = artwork.mark.pixel(x, y);
            const QPoint to = target + QPoint(x, y);
            // Pixels of the key colour are transparent; RGB_MASK drops alpha so only colour is
            // compared.
            if ((pixel & RGB_MASK) != (artwork.key & RGB_MASK) && picture.rect().contains(to))
                picture.setPixel(to, pixel);
        }
}

void CopyCellMarks(QImage& picture, QPoint origin, int scale, const Artwork& artwork, int column,
                   int row) {
    const QRect cell = Cell(column, row);
    const int halfTileWidth = CurrentTileSet.TileWidth / 2;
    const int halfTileHeight = CurrentTileSet.TileHeight / 2;
    const int halfMarkWidth = CurrentTileSet.MarkWidth / 2;
    const int halfMarkHeight = CurrentTileSet.MarkHeight / 2;
    const ConnectionMask open = CellOpenEnds(column, row);
    // Each mark is centred on the midpoint of an open edge, so half of it lies over the
    // neighbouring cell.
    const int middleX = cell.left() + halfTileWidth - halfMarkWidth;
    const int middleY = cell.top() + halfTileHeight - halfMarkHeight;
    if (open & North)
        CopyMark(picture, origin, scale, artwork, {middleX, cell.top() - halfMarkHeight});
    // QRect's right() is left plus width minus one, so the edge itself is right() + 1.
    if (open & East)
        CopyMark(picture, origin, scale, artwork, {cell.right() + 1 - halfMarkWidth, middleY});
    if (open & South)
        CopyMark(picture, origin, scale, artwork, {middleX, cell.bottom() + 1 - halfMarkHeight});
    if (open & West)
        CopyMark(picture, origin, scale, artwork, {cell.left() - halfMarkWidth, middleY});
}

} // namespace

// Nearest-neighbour enlargement: with factor 2, device pixel (3, 5) takes source pixel (1, 2).
QImage Repeated(const QImage& picture, int factor) {
    QImage enlarged(picture.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < enlarged.height(); ++y)
        for (int x = 0; x < enlarged.width(); ++x)
            enlarged.setPixel(x, y, picture.pixel(x / factor, y / factor));
    return enlarged;
}

Artwork BuiltInArtworkAt(int index, int scale) {
    const TileSetInfo& set = BuiltInTileSets[index];
    return {
        QImage(BuiltInBitmapPath(set.TileBitmapId, scale)).convertToFormat(QImage::Format_RGB32),
        QImage(BuiltInBitmapPath(set.MarkBitmapId, scale)).convertToFormat(QImage::Format_RGB32),
        qRgb(0, 255, 0)};
}

QImage BoardPicture(const Artwork& artwork, int scale, const QRect& area, bool marks,
                    const QList<QPoint>& locked) {
    QImage picture(area.size() * scale, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int column = 0; column < MapWidth; ++column)
        for (int row = 0; row < MapHeight; ++row)
            if (Cell(column, row).intersects(area))
                CopyTile(picture, area.topLeft(), scale, artwork.atlas, column, row,
                         TileMap[column][row]);
    // Locks go before marks, so marks lie on top; the device ratio lets PaintLock work in logical
    // coordinates.
    if (!locked.isEmpty()) {
        picture.setDevicePixelRatio(scale);
        QPainter painter(&picture);
        painter.translate(-area.topLeft());
        for (const QPoint& cell : locked)
            PaintLock(painter, Cell(cell.x(), cell.y()));
    }
    if (marks)
        for (int column = 0; column < MapWidth; ++column)
            for (int row = 0; row < MapHeight; ++row)
                CopyCellMarks(picture, area.topLeft(), scale, artwork, column, row);
    // Set again because the lock branch is the only other place it is set.
    picture.setDevicePixelRatio(scale);
    return picture;
}

QImage ShownBoard(const Artwork& artwork, qreal ratio, QPoint origin, QSize deviceSize, bool marks,
                  const QList<QPoint>& locked, QPoint framed) {
    // Smallest whole scale not below the ratio: 1.5 gives 2, and the small margin keeps a ratio a
    // hair above 2 at 2 instead of 3.
    const int scale = static_cast<int>(std::ceil(ratio - 1e-6));
    QImage shown(deviceSize, QImage::Format_RGB32);
    shown.fill(Qt::black);
    shown.setDevicePixelRatio(ratio);
    // Logical pixels the device covers, rounded up and clipped to the board: 100 device pixels at
    // ratio 1.5 cover 67.
    const QRect seen =
        QRect(origin, QSize(static_cast<int>(std::ceil(deviceSize.width() / ratio)),
                            static_cast<int>(std::ceil(deviceSize.height() / ratio)))) &
        Board();
    // A view entirely off the board stays black.
    if (seen.isEmpty()) return shown;
    // Smooth scaling reads the pixels around each one: a few more of the board are drawn.
    const QRect area = seen.adjusted(-2, -2, 2, 2) & Board();
    QPainter painter(&shown);
    painter.translate(-origin);
    painter.setClipRect(Board());
    // Only a fractional ratio resamples; at a whole ratio pixels map one to one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != scale);
    // The picture carries the scale as its device ratio, so it is drawn at its logical size and
    // resampled to the display's ratio.
    painter.drawImage(area.topLeft(), BoardPicture(artwork, scale, area, marks, locked));
    // A framed cell off the board, such as (-1, -1), draws no frame.
    if (Board().contains(Cell(framed.x(), framed.y())))
        PaintFrame(painter, Cell(framed.x(), framed.y()));
    return shown;
}

Difference Compare(const QImage& a, const QImage& b) {
    Difference difference;
    // Images of different sizes report the largest possible difference at no position.
    if (a.size() != b.size()) return {255, {-1, -1}, -1};
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            if (p == q) continue;
            ++difference.pixels;
            const int largest =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            // The running pixel count is passed back in so the whole-struct assignment does not
            // lose it; the strict comparison keeps the first pixel with the largest channel
            // difference.
            if (largest > difference.largest) difference = {largest, {x, y}, difference.pixels};
        }
    return difference;
}

} // namespace tubix
