// Theme generator: draws the six theme folders (skin.ini and 24-bit BMP pictures) into the program
// folder's Theme directory. Usage: mossbrook-themegen <Theme directory>
#include <QDir>

#include <fstream>
#include <iostream>

#include "SkinIniText.h"
#include "ThemeLayout.h"
#include "ThemePainter.h"
#include "ThemeStyle.h"
#include "platform/gfx/Bitmap.h"

namespace {

// Skin pictures are stored as 24-bit BMP files.
void SaveBmp24(const QImage &image, const std::string &path)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetImage(image);
    bitmap.SaveToFile(path);
}

// Failing to create the folder or to write skin.ini throws std::runtime_error, which main catches,
// stopping the remaining themes and exiting with 1.
void WriteTheme(const ThemeStyle &style, const std::string &themeRoot)
{
    // The trailing slash lets file names be appended directly, e.g. "Theme/Blue/" + "frame.bmp".
    const std::string folder = themeRoot + "/" + style.name + "/";
    // mkpath also creates missing parents and succeeds when the folder already exists, so an
    // existing tree can be rewritten.
    if (!QDir().mkpath(QString::fromStdString(folder)))
        throw std::runtime_error("cannot create " + folder);
    // The painter and SkinIniText share this one layout, so pictures and skin.ini come from the
    // same layout.
    const ThemeLayout layout(style);
    const ThemePainter painter(style, layout);
    SaveBmp24(painter.Frame(true), folder + "frame.bmp");
    if (style.inactivePicture)
        SaveBmp24(painter.Frame(false), folder + "inactive.bmp");
    if (style.ruledBackground)
        SaveBmp24(painter.Background(), folder + "background.bmp");
    // With both radii 0, no mask.bmp is written.
    if (style.topRadius > 0 || style.bottomRadius > 0)
        SaveBmp24(painter.Mask(), folder + "mask.bmp");
    SaveBmp24(painter.Buttons(), folder + "buttons.bmp");
    SaveBmp24(painter.Controls(), folder + "controls.bmp");
    SaveBmp24(painter.Menu(), folder + "menu.bmp");
    SaveBmp24(painter.Popup(), folder + "popup.bmp");
    SaveBmp24(painter.Hint(), folder + "hint.bmp");
    if (ShapesPopups(style)) {
        SaveBmp24(painter.PopupMask(), folder + "popupmask.bmp");
        SaveBmp24(painter.HintMask(), folder + "hintmask.bmp");
    }
    SaveBmp24(painter.UpDown(true), folder + "hupdown.bmp");
    SaveBmp24(painter.UpDown(false), folder + "vupdown.bmp");
    // Binary mode keeps the line endings SkinIniText produces; trunc replaces any earlier
    // skin.ini.
    std::ofstream ini(folder + "skin.ini", std::ios::binary | std::ios::trunc);
    ini << SkinIniText(style, layout);
    // One check after writing covers both a failed open and a failed write, since a failed stream
    // keeps its failure state.
    if (!ini)
        throw std::runtime_error("cannot write " + folder + "skin.ini");
}

}  // namespace

int main(int argc, char **argv)
{
    // Exit code 2 marks wrong usage, apart from 1 for a failed write.
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <Theme directory>\n";
        return 2;
    }
    try {
        for (const ThemeStyle &style : ThemeStyles())
            WriteTheme(style, argv[1]);
    } catch (const std::exception &e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
