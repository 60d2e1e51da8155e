#pragma once

#include "core/board.h"

#include <QImage>

// The drawing of each built-in tile set at a scale: one tile per mask (before it is made opaque)
// and the mark (before its background becomes the key colour), each on a canvas of NewCanvas.
namespace tubix {

QImage DrawMarblesTile(ConnectionMask mask, int scale);
QImage DrawMarblesMark(int scale);
QImage DrawPipesTile(ConnectionMask mask, int scale);
QImage DrawPipesMark(int scale);
QImage DrawQuadsTile(ConnectionMask mask, int scale);
QImage DrawQuadsMark(int scale);
QImage DrawRoadsTile(ConnectionMask mask, int scale);
QImage DrawRoadsMark(int scale);
QImage DrawElectronicsTile(ConnectionMask mask, int scale);
QImage DrawElectronicsMark(int scale);
QImage DrawTypewriterTile(ConnectionMask mask, int scale);
QImage DrawTypewriterMark(int scale);
QImage DrawGraffitiTile(ConnectionMask mask, int scale);
QImage DrawGraffitiMark(int scale);
QImage DrawCubesTile(ConnectionMask mask, int scale);
QImage DrawCubesMark(int scale);
QImage DrawAntsTile(ConnectionMask mask, int scale);
QImage DrawAntsMark(int scale);
QImage DrawMiniTile(ConnectionMask mask, int scale);
QImage DrawMiniMark(int scale);

} // namespace tubix
