// A skin for the control tests, written into a temporary folder: one picture of solid bands, each
// band a distinct colour, and the descriptors the tests name point their rectangles at the bands,
// so a pixel of a grabbed control tells which rectangle it was drawn from.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <string>

#include "skin/data/SkinData.h"
#include "tests/skin/data/SkinFixture.h"

// A band of the control picture: its rectangle "l,t,r,b" and colour.
struct Band {
    int Left, Top, Right, Bottom;
    QRgb Colour;
    std::string Text() const
    {
        return std::to_string(Left) + "," + std::to_string(Top) + "," + std::to_string(Right) + "," + std::to_string(Bottom);
    }
};

// The bands of controls.bmp (200 x 200).
namespace bands {
inline const Band Normal{0, 0, 60, 20, qRgb(200, 0, 0)};
inline const Band Active{0, 20, 60, 40, qRgb(0, 200, 0)};
inline const Band Down{0, 40, 60, 60, qRgb(0, 0, 200)};
inline const Band Disabled{0, 60, 60, 80, qRgb(90, 90, 90)};
inline const Band Focused{0, 80, 60, 100, qRgb(200, 200, 0)};
inline const Band Tool{60, 0, 110, 22, qRgb(0, 200, 200)};
inline const Band ToolActive{60, 22, 110, 44, qRgb(200, 0, 200)};
inline const Band ToolDown{60, 44, 110, 66, qRgb(100, 50, 0)};
inline const Band Frames{110, 0, 170, 60, qRgb(0, 0, 0)};  // three animation frames, 20 high each
inline const QRgb FrameColours[3] = {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90)};
}  // namespace bands

// A temporary skin folder with the control descriptors; extra sections may be appended.
class ControlSkin : public SkinFolder {
public:
    explicit ControlSkin(const std::string &extraControls = "", const std::string &extraSections = "",
                         int extraCount = 0)
    {
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        for (const Band &b : {bands::Normal, bands::Active, bands::Down, bands::Disabled, bands::Focused, bands::Tool,
                              bands::ToolActive, bands::ToolDown})
            p.fillRect(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top, QColor(b.Colour));
        for (int i = 0; i < 3; ++i) p.fillRect(110, i * 20, 60, 20, QColor(bands::FrameColours[i]));
        p.end();
        WritePicture("controls.bmp", picture);
        WritePicture("frame.bmp", 40, 40, Qt::gray);
        WriteIni("[VERSION]\nskinname=Controls\n"
                 "[PICTURES]\npicture=frame.bmp\nactivepicturescount=1\n0=controls.bmp\n"
                 "[FORMINFO]\nclientrect=4,4,36,36\n"
                 "[SKINOBJECTS]\ncount=0\n"
                 "[SKINCONTROLS]\ncount=" + std::to_string(2 + extraCount) +
                 "\n0=button:button\n1=toolbutton:button\n" + extraControls +
                 "[button]\npictureindex=0\nskinrect=" + bands::Normal.Text() + "\nactiveskinrect=" +
                 bands::Active.Text() + "\ndownskinrect=" + bands::Down.Text() + "\ndisabledskinrect=" +
                 bands::Disabled.Text() + "\nfocusedskinrect=" + bands::Focused.Text() +
                 "\nclientrect=3,3,57,17\nfontname=Arial\nfontheight=12\nfontcolor=0\nactivefontcolor=0\ndownfontcolor=0\ndisabledfontcolor=0\n"
                 "[toolbutton]\npictureindex=0\nskinrect=" + bands::Tool.Text() + "\nactiveskinrect=" +
                 bands::ToolActive.Text() + "\ndownskinrect=" + bands::ToolDown.Text() + "\nclientrect=3,3,47,19\nfontname=Arial\nfontheight=12\n" + extraSections);
    }

    // Loads the skin into `skin`; the test fails when it does not load.
    bool LoadInto(TbsSkinData &skin) const { return skin.LoadFromFile(IniPath()); }
};
