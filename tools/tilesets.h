#pragma once

#include "core/board.h"

#include <QImage>

// The drawing of each built-in tile set: one tile per mask (before it is made opaque) and the
// mark (before its background becomes the key colour).
namespace tubix {

QImage DrawMarblesTile(ConnectionMask mask);
QImage DrawMarblesMark();
QImage DrawPipesTile(ConnectionMask mask);
QImage DrawPipesMark();
QImage DrawQuadsTile(ConnectionMask mask);
QImage DrawQuadsMark();
QImage DrawRoadsTile(ConnectionMask mask);
QImage DrawRoadsMark();
QImage DrawElectronicsTile(ConnectionMask mask);
QImage DrawElectronicsMark();
QImage DrawTypewriterTile(ConnectionMask mask);
QImage DrawTypewriterMark();
QImage DrawGraffitiTile(ConnectionMask mask);
QImage DrawGraffitiMark();
QImage DrawCubesTile(ConnectionMask mask);
QImage DrawCubesMark();
QImage DrawAntsTile(ConnectionMask mask);
QImage DrawAntsMark();
QImage DrawMiniTile(ConnectionMask mask);
QImage DrawMiniMark();

} // namespace tubix
