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

const QString CustomFailure = QStringLiteral("Failed to load custom graphics.");

// A tile set's two pictures at a scale, or why they cannot be had.
struct Pictures {
    QImage Atlas;
    QImage Mark;
    QString Failure;
};

// A custom set's pictures enlarged pixel by pixel to `scale`.
Pictures CustomPicturesAt(const QImage& atlas, const QImage& mark, int scale) {
    Pictures pictures{EnlargedPicture(atlas, scale), EnlargedPicture(mark, scale), {}};
    if (pictures.Atlas.isNull() || pictures.Mark.isNull()) {
        pictures = {};
        pictures.Failure =
            QStringLiteral("Not enough memory to draw the pictures at %1 %.").arg(scale * 100);
    }
    return pictures;
}

// The active set's pictures at the display's scale: a built-in set's artwork drawn at that
// resolution, a custom set's pictures enlarged pixel by pixel. Pictures that cannot be had are
// left out, so that nothing is drawn of them; returns why a custom set's cannot.
QString MakeTileSetImages(TileImages& images) {
    const int scale = Host->PictureScale();
    Pictures pictures;
    if (CurrentTileSet.TileBitmapId == CustomTileSet) {
        pictures = CustomPicturesAt(images.CustomAtlas, images.CustomMark, scale);
    } else {
        pictures.Atlas = LoadBuiltInImage(CurrentTileSet.TileBitmapId, scale);
        pictures.Mark = LoadBuiltInImage(CurrentTileSet.MarkBitmapId, scale);
    }
    images.TileAtlas = pictures.Atlas;
    images.MarkImage = pictures.Mark;
    return pictures.Failure;
}

// Makes the set of the ".set" file at `path` the active one and returns an empty text, or
// returns the failure message and changes nothing.
QString ApplyCustomTileSet(const QString& path) {
    const Profile profile(path);
    const QDir setDirectory(QFileInfo(path).absolutePath());
    const QString atlasPath = ImagePath(profile, setDirectory, QStringLiteral("Tileset"));
    const QString markPath = ImagePath(profile, setDirectory, QStringLiteral("Mark"));
    if (!IsExistingFile(atlasPath) || !IsExistingFile(markPath)) return CustomFailure;
    // Both pictures are read, and made for the screen, before anything changes, so that a file
    // that turns out to be unreadable leaves no set half loaded.
    const BitmapFile atlas = ReadBitmapFile(atlasPath);
    if (!atlas.Error.isEmpty()) return CustomFailure + u'\n' + atlas.Error;
    const BitmapFile mark = ReadBitmapFile(markPath);
    if (!mark.Error.isEmpty()) return CustomFailure + u'\n' + mark.Error;
    const Pictures pictures = CustomPicturesAt(atlas.Image, mark.Image, Host->PictureScale());
    if (!pictures.Failure.isEmpty()) return CustomFailure + u'\n' + pictures.Failure;

    TileImages& images = Host->Images();
    images.CustomAtlas = atlas.Image;
    images.CustomMark = mark.Image;
    images.TileAtlas = pictures.Atlas;
    images.MarkImage = pictures.Mark;
    images.MarkKeyColor = qRgb(ColorPart(profile, QStringLiteral("Red"), 0),
                               ColorPart(profile, QStringLiteral("Green"), 255),
                               ColorPart(profile, QStringLiteral("Blue"), 0));
    CurrentTileSet = {CustomTileSet, atlas.Image.width() / 4, atlas.Image.height() / 4,
                      CustomTileSet, mark.Image.width(),      mark.Image.height()};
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

QString ScaleTileSetImages() {
    const QString failure = MakeTileSetImages(Host->Images());
    return failure.isEmpty() ? failure : CustomFailure + u'\n' + failure;
}

void FallBackToPipes(const QString& failure) {
    Host->ShowErrorMessage(failure, QStringLiteral("Error!"));
    SelectTileSet(PipesTileSet);
    Host->CheckTileSetItem(PipesTileSet);
}

void LoadCustomTileSet(const QString& path) {
    const QString failure = ApplyCustomTileSet(path);
    if (!failure.isEmpty()) FallBackToPipes(failure);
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
