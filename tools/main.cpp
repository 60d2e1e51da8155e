// Draws the built-in artwork, the click sound and the program icon into the resources folder,
// and the preview sheets to judge them by.
#include "resources/builtinresources.h"
#include "settings/wholefile.h"
#include "tools/artworkfiles.h"
#include "tools/lockcontrast.h"
#include "tools/previewsheet.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <stdexcept>

namespace {

// Any write failure becomes an exception carrying the reason, which main turns into exit status 1.
void SavePicture(const QImage& image, const QString& path) {
    QString reason;
    if (!tubix::WriteWholeFile(path, tubix::EncodePng(image), &reason))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 reason.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the tool draw without a display, and a platform already chosen
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the built-in artwork of Tubix.");
    parser.addHelpOption();
    const QCommandLineOption write("write", "Write the artwork into <dir>.", "dir");
    const QCommandLineOption preview("preview", "Write the preview sheet to <png>.", "png");
    const QCommandLineOption previewScale(
        "preview-scale", "Draw the preview sheet from the artwork of scale <n> (1, 2 or 3).", "n",
        "1");
    const QCommandLineOption docs("docs", "Write the small picture of all sets to <png>.", "png");
    const QCommandLineOption lockContrast(
        "lock-contrast", "Print how much the lock changes the cells of every set.");
    parser.addOptions({write, preview, previewScale, docs, lockContrast});
    parser.process(app);
    // With no action requested, help goes to stderr and the exit status is 2.
    if (!parser.isSet(write) && !parser.isSet(preview) && !parser.isSet(docs) &&
        !parser.isSet(lockContrast)) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    // Text that is not a number reads as 0 and fails the check. The check runs even when no
    // preview is asked for.
    const int scale = parser.value(previewScale).toInt();
    if (std::find(std::begin(tubix::BuiltInBitmapScales), std::end(tubix::BuiltInBitmapScales),
                  scale) == std::end(tubix::BuiltInBitmapScales)) {
        std::fprintf(stderr, "tubix_artwork: the preview scale must be 1, 2 or 3\n");
        return 2;
    }
    // Actions run in this fixed order. The first exception stops the rest, is printed, and ends
    // with status 1.
    try {
        if (parser.isSet(write))
            tubix::WriteArtworkFiles(parser.value(write), tubix::DrawArtworkFiles());
        if (parser.isSet(preview)) SavePicture(tubix::PreviewSheet(scale), parser.value(preview));
        if (parser.isSet(docs)) SavePicture(tubix::DocumentationPicture(), parser.value(docs));
        if (parser.isSet(lockContrast)) std::fputs(qPrintable(tubix::LockContrastTable()), stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tubix_artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
