// A folder skin written into a temporary folder for the skin model tests: skin.ini text and BMP
// pictures of chosen sizes and colours, and a fake form list that records every skin message.
#pragma once

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/kernel/Component.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinLoader.h"
#include "skin/data/SkinMessages.h"

// A temporary skin folder.
class SkinFolder {
public:
    // Every writer goes through Path, so the pictures and skin.ini end up in the same temporary
    // folder, and the sample ini's bare picture names rely on that.
    std::string Path(const std::string &name) const { return FDir.filePath(QString::fromStdString(name)).toStdString(); }
    std::string IniPath() const { return Path("skin.ini"); }

    // A single-colour RGB32 block of the requested size; the load tests mostly check only the
    // sizes of the loaded pictures, such as width 100 for the frame.
    void WritePicture(const std::string &name, int width, int height, QColor color) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        WritePicture(name, image);
    }
    // The file is written by TBitmap's SaveToFile, not by QImage, under Path(name).
    void WritePicture(const std::string &name, const QImage &image) const
    {
        TBitmap bitmap;
        bitmap.SetImage(image);
        bitmap.SaveToFile(Path(name));
    }

    // The text goes through TStringList, so a test that reads the file back with LoadFromFile and
    // Text() sees lines ending in "\r\n". That is why their search strings use "\r\n" while
    // SampleIni uses "\n".
    void WriteIni(const std::string &text) const
    {
        TStringList lines;
        lines.SetText(text);
        lines.SaveToFile(IniPath());
    }

    // A small complete skin: a frame picture, a mask, two active pictures, two objects, three controls.
    void WriteSampleSkin(const std::string &name = "Sample") const
    {
        // The sizes differ so the loaded pictures can be told apart: frame and mask 100 x 80,
        // buttons 40 x 20, controls 30 x 30.
        WritePicture("frame.bmp", 100, 80, Qt::darkBlue);
        WritePicture("mask.bmp", 100, 80, Qt::black);
        WritePicture("buttons.bmp", 40, 20, Qt::red);
        WritePicture("controls.bmp", 30, 30, Qt::green);
        WriteIni(SampleIni(name));
    }

    // Only the skin name varies, so message tests can tell one load from the next by the name in
    // each entry. The control "btn" sits at index 1 and the object "caption" at index 1, which the
    // lookup test expects. activepicturescount=2 matches keys 0 and 1.
    static std::string SampleIni(const std::string &name)
    {
        return "[VERSION]\nskinname=" + name +
               "\nskinauthor=Mossbrook\n"
               "[PICTURES]\npicture=frame.bmp\nmask=mask.bmp\nactivepicturescount=2\n0=buttons.bmp\n1=controls.bmp\n"
               "[FORMINFO]\nlefttoppoint=20,30\nrighttoppoint=80,30\nleftbottompoint=20,70\nrightbottompoint=80,70\n"
               "clientrect=4,24,96,76\nbuttonsrect=60,4,96,20\ncaptionrect=4,4,58,20\nformminwidth=60\n"
               "hittestlefttoppoint=6,6\ninactiveeffect=iedarkness\nborderwidth=4\n"
               "[SKINCOLORS]\ncbtnface=12632256\n"
               "[POPUPWINDOW]\nwindowpictureindex=1\nitemsrect=2,2,28,28\n"
               "[HINTWINDOW]\nwindowpictureindex=1\nfontheight=11\n"
               "[SKINOBJECTS]\ncount=2\n0=closebutton:stdbutton\n1=caption:caption\n"
               "[SKINCONTROLS]\ncount=3\n0=button:button\n1=btn:button\n2=hupdown:updown\n"
               "[closebutton]\ncommand=cmclose\nskinrectinapicture=1\nactivepictureindex=0\nskinrect=0,0,20,20\n"
               "[caption]\nskinrect=4,4,58,20\ntextrect=0,0,54,16\nfontheight=13\n"
               "[button]\npictureindex=1\nskinrect=0,0,30,15\nfontcolor=255\n"
               "[btn]\npictureindex=1\nskinrect=0,15,30,30\n"
               "[hupdown]\npictureindex=1\nskinrect=0,0,16,8\nupbuttonrect=8,0,16,8\n";
    }

private:
    // QTemporaryDir removes the folder and its files when the SkinFolder is destroyed, so each
    // folder lives only as long as its object.
    QTemporaryDir FDir;
};

// Records each skin message as "form:message" together with the skin's Empty and Loading flags.
class RecordingForms : public TbsSkinFormList {
public:
    // Registers this object as the global skin form list. The destructor sets it back to nullptr,
    // so the recorder must stay alive through every message the test triggers, and two recorders
    // must not overlap.
    explicit RecordingForms(std::vector<TComponent *> forms) : FForms(std::move(forms)) { SetSkinFormList(this); }
    ~RecordingForms() override { SetSkinFormList(nullptr); }

    // Matches by pointer identity against the list given to the constructor.
    bool IsForm(TComponent *component) override
    {
        return std::find(FForms.begin(), FForms.end(), component) != FForms.end();
    }
    // Returns a copy in construction order; the load tests expect the forms other than the owner
    // to be logged in this order.
    std::vector<TComponent *> Forms() override { return FForms; }
    // wParam is only dereferenced as the skin for the three change-skin messages; resstr and
    // skinnable entries carry just "form:name". Example: "Main:before empty loading First". Any
    // lParam other than SKIN_MESSAGE_LPARAM appends " bad-lparam", so an expected entry no longer
    // matches.
    void Send(TComponent *form, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const auto *skin = reinterpret_cast<const TbsSkinData *>(wParam);
        std::string entry = form->Name() + ":" + MessageName(msg);
        if (msg == WM_BEFORECHANGESKINDATA || msg == WM_CHANGESKINDATA || msg == WM_AFTERCHANGESKINDATA)
            entry += std::string(skin->Empty ? " empty" : "") + (skin->Loading ? " loading" : "") + " " +
                     skin->SkinName;
        if (lParam != SKIN_MESSAGE_LPARAM)
            entry += " bad-lparam";
        Log.push_back(entry);
    }

    // Public so tests can clear it between phases; entries are appended in the order Send is
    // called.
    std::vector<std::string> Log;

private:
    // Any message id not listed maps to "other".
    static std::string MessageName(UINT msg)
    {
        switch (msg) {
        case WM_BEFORECHANGESKINDATA: return "before";
        case WM_CHANGESKINDATA: return "change";
        case WM_AFTERCHANGESKINDATA: return "after";
        case WM_CHANGERESSTRDATA: return "resstr";
        case WM_CHANGEFORMSKINNABLE: return "skinnable";
        default: return "other";
        }
    }

    std::vector<TComponent *> FForms;
};
