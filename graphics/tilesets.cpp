#include "graphics/tilesets.h"

#include "core/board.h"
#include "graphics/devicescale.h"
#include "graphics/graphicshost.h"
#include "graphics/imagefiles.h"
#include "graphics/profile.h"
#include "graphics/renderer.h"
#include "settings/registryio.h"

#include <QDir>
#include <QFileInfo>

namespace tubix {

TileSetInfo CurrentTileSet{};

namespace {

GraphicsHost* Host = nullptr;

const QString TileSetValue = QStringLiteral("TileSet");
const QString CustomTileSetValue = QStringLiteral("CustomTileSet");
constexpr QRgb Lime = qRgb(0, 255, 0);

// Only the low eight bits of a colour value count: 256 is 0 and -1 is 255.
int ColorPart(const Profile& profile, const QString& key, int defaultValue) {
    return profile.ReadInteger(QStringLiteral("Colorkey"), key, defaultValue) & 0xFF;
}

// Image paths in a ".set" file are relative to the file's own directory.
QString ImagePath(const Profile& profile, const QDir& setDirectory, const QString& key) {
    const QString value = profile.ReadString(QStringLiteral("Files"), key, QString());
    return value.isEmpty() ? QString() : setDirectory.filePath(value);
}

bool IsExistingFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The active set's pictures at the canvas's scale: a built-in set's artwork drawn at that
// resolution, a custom set's pictures enlarged pixel by pixel.
void MakeTileSetImages(TileImages& images) {
    const int scale = Host->CanvasScale();
    if (CurrentTileSet.TileBitmapId == CustomTileSet) {
        images.TileAtlas = EnlargedPicture(images.CustomAtlas, scale);
        images.MarkImage = EnlargedPicture(images.CustomMark, scale);
        return;
    }
    images.MarkImage = LoadBuiltInImage(CurrentTileSet.MarkBitmapId, scale);
    images.TileAtlas = LoadBuiltInImage(CurrentTileSet.TileBitmapId, scale);
}

// Makes the set of the ".set" file at `path` the active one and returns an empty text, or
// returns the failure message and changes nothing.
QString ApplyCustomTileSet(const QString& path) {
    const Profile profile(path);
    const QDir setDirectory(QFileInfo(path).absolutePath());
    const QString atlasPath = ImagePath(profile, setDirectory, QStringLiteral("Tileset"));
    const QString markPath = ImagePath(profile, setDirectory, QStringLiteral("Mark"));
    const QString failure = QStringLiteral("Failed to load custom graphics.");
    if (!IsExistingFile(atlasPath) || !IsExistingFile(markPath)) return failure;
    // Both pictures are read before anything changes, so that a file that turns out to be
    // unreadable leaves no set half loaded.
    const BitmapFile atlas = ReadBitmapFile(atlasPath);
    if (!atlas.Error.isEmpty()) return failure + u'\n' + atlas.Error;
    const BitmapFile mark = ReadBitmapFile(markPath);
    if (!mark.Error.isEmpty()) return failure + u'\n' + mark.Error;

    TileImages& images = Host->Images();
    images.CustomAtlas = atlas.Image;
    images.CustomMark = mark.Image;
    images.MarkKeyColor = qRgb(ColorPart(profile, QStringLiteral("Red"), 0),
                               ColorPart(profile, QStringLiteral("Green"), 255),
                               ColorPart(profile, QStringLiteral("Blue"), 0));
    CurrentTileSet = {CustomTileSet, atlas.Image.width() / 4, atlas.Image.height() / 4,
                      CustomTileSet, mark.Image.width(),      mark.Image.height()};
    MakeTileSetImages(images);
    FitDisplay(MapWidth, MapHeight);
    WriteRegString(SettingsKey, CustomTileSetValue, path);
    WriteRegInteger(SettingsKey, TileSetValue, CustomTileSet);
    Host->CheckTileSetItem(CustomTileSet);
    return {};
}

} // namespace

void SetGraphicsHost(GraphicsHost* host) {
    Host = host;
}

GraphicsHost* CurrentGraphicsHost() {
    return Host;
}

void SelectTileSet(int index) {
    CurrentTileSet = BuiltInTileSets[index];
    TileImages& images = Host->Images();
    images.MarkKeyColor = Lime;
    WriteRegInteger(SettingsKey, TileSetValue, index);
    FitDisplay(MapWidth, MapHeight);
    images.CustomAtlas = QImage();
    images.CustomMark = QImage();
    MakeTileSetImages(images);
    DisplayPaint();
}

void ScaleTileSetImages() {
    MakeTileSetImages(Host->Images());
}

void LoadCustomTileSet(const QString& path) {
    const QString failure = ApplyCustomTileSet(path);
    if (!failure.isEmpty()) {
        Host->ShowErrorMessage(failure, QStringLiteral("Error!"));
        SelectTileSet(PipesTileSet);
        Host->CheckTileSetItem(PipesTileSet);
    }
    DisplayPaint();
}

void RestoreTileSet() {
    const int stored = ReadRegInteger(SettingsKey, TileSetValue, PipesTileSet);
    if (stored < 0) {
        LoadCustomTileSet(ReadRegString(SettingsKey, CustomTileSetValue, QString()));
        return;
    }
    const int index = stored < TileSetCount ? stored : PipesTileSet;
    Host->CheckTileSetItem(index);
    SelectTileSet(index);
}

} // namespace tubix
