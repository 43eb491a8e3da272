/*
 * Loads a skin folder into a TbsSkinModel: the INI sections are read first, then the pictures they
 * name are loaded from files in the folder. LoadFolderSkin drives the order, and LoadSkinSections
 * reads the header, picture names, frame geometry, pop-up, hint, colours and descriptor lists.
 * LoadFormInfo fills the frame through the shared nine-part key table, then derives the mask area
 * and hit-test points from it and clamps the corner points. The frame check needs LoadFormInfo to
 * have run, and the picture loads need the names that LoadSkinSections reads.
 */
#include "skin/data/SkinLoader.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/SysUtils.h"
#include "skin/data/SkinKeyTable_p.h"
#include "skin/data/SkinValues.h"

namespace {

const char *const kPictures = "PICTURES";
const char *const kFormInfo = "FORMINFO";

// An empty name resets the bitmap to an empty one, so no picture from an earlier skin is kept. Any
// other name is resolved through SkinPicturePath.
void LoadPicture(TBitmap &bitmap, const std::string &folder, const std::string &name)
{
    if (name.empty()) {
        bitmap = TBitmap();
        return;
    }
    bitmap.LoadFromFile(SkinPicturePath(folder, name));
}

template <class List, class Factory>
void LoadDescriptors(TCustomIniFile &ini, const char *section, List &list, Factory create)
{
    TStringList items;
    ReadStrings(ini, section, "", items);  // "count", then "0", "1", ...
    for (const std::string &item : items.Items()) {
        // Each item is "idName:type", for example "btn1:button" gives idName "btn1" and type
        // "button". An item without a colon gives two empty strings, so the factory gets an empty
        // type.
        const auto [idName, type] = SplitIDNameAndType(item);
        auto descriptor = create(type, idName);
        if (!descriptor)
            continue;  // an unknown or missing type word makes no descriptor
        // The descriptor reads its own keys from the same ini before it joins the list.
        descriptor->LoadFromFile(ini);
        list.Add(std::move(descriptor));
    }
}

// A frame picture without its client rectangle cannot be cut into caption, borders and buttons: every
// window would lose them and its content would sit in a corner of the picture's size. Refused, as a
// skin without one of its sections is, so the look in use stays.
void RefuseFrameWithoutClientArea(const TbsSkinModel &model)
{
    // Checked only when a main picture is named. A skin without a frame picture passes with any
    // client rectangle.
    if (!model.PictureName.empty() && IsNullRect(model.Frame.ClientRect))
        throw ESkinIncomplete("窗口框架缺少客户区矩形（[FORMINFO] 的 clientrect 没有给出或为空），无法绘制标题栏、边框和按钮");
}

}  // namespace

std::pair<std::string, std::string> SplitIDNameAndType(const std::string &item)
{
    // Splits at the first colon only, so "a:b:c" gives "a" and "b:c".
    const auto colon = item.find(':');
    if (colon == std::string::npos)
        return {};
    return {item.substr(0, colon), item.substr(colon + 1)};
}

std::string SkinPicturePath(const std::string &folder, const std::string &name)
{
    namespace fs = std::filesystem;
    // Backslashes become slashes so Windows-style relative names work. The folder is joined by
    // plain concatenation, so it must already end with a separator.
    const std::string relative = StringReplaceAll(name, "\\", "/");
    const std::string exact = folder + relative;
    // The error_code overloads do not throw here: a missing folder makes exists false and the
    // directory iterator start empty.
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact;
    // Skins made on Windows may spell a file's name in other capitals than the file has.
    const fs::path wanted(exact);
    // Only the file's own directory is searched, with a case-insensitive name match, and the first
    // match wins. With no match the exact path is returned unchanged.
    for (const auto &entry : fs::directory_iterator(wanted.parent_path(), ec))
        if (SameText(entry.path().filename().string(), wanted.filename().string()))
            return entry.path().string();
    return exact;
}

void LoadActivePictures(TbsSkinModel &model, const std::string &folder)
{
    // Pictures are added in the order of ActivePictureNames. An empty entry throws with its index,
    // so an unnamed slot is never loaded.
    for (int i = 0; i < model.ActivePictureNames.Count(); ++i) {
        const std::string &name = model.ActivePictureNames[i];
        if (name.empty())
            throw EStreamError("[PICTURES] 中的第 " + IntToStr(i) + " 张图片（activepictures）没有文件名");
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromFile(SkinPicturePath(folder, name));
        model.ActivePictures.Add(std::move(bitmap));
    }
}

void LoadFormInfo(TCustomIniFile &ini, TbsSkinModel &m)
{
    const std::string s = kFormInfo;
    // Built on the first call and reused by every later one.
    static const TbsSkinKeyList<TbsNinePart> frameKeys = NinePartKeys("clientrect");
    LoadKeys(m.Frame, ini, s, frameKeys);
    // A missing key reads as -1 rather than 0.
    m.BGPictureIndex = ini.ReadInteger(s, "bgpictureindex", -1);
    m.MDIBGPictureIndex = ini.ReadInteger(s, "mdibgpictureindex", -1);
    m.MDIBGStretchEffect = ReadBoolean(ini, s, "mdibgstretcheffect");
    m.MDIBGStretchType = ReadStretchType(ini, s, "mdibgstretchtype");
    m.MaskRectArea = ReadRect(ini, s, "maskrectarea");
    m.HitTestLTPoint = ReadPoint(ini, s, "hittestlefttoppoint");
    m.HitTestRTPoint = ReadPoint(ini, s, "hittestrighttoppoint");
    m.HitTestLBPoint = ReadPoint(ini, s, "hittestleftbottompoint");
    m.HitTestRBPoint = ReadPoint(ini, s, "hittestrightbottompoint");
    // Applies only when a mask is named, which relies on LoadSkinSections reading MaskName before
    // calling this. A null mask area takes the client rect. Otherwise the area is widened to
    // contain it: area (10,10,50,50) with client (5,20,60,40) becomes (5,10,60,50).
    if (!m.MaskName.empty()) {
        if (IsNullRect(m.MaskRectArea)) {
            m.MaskRectArea = m.Frame.ClientRect;
        } else {
            m.MaskRectArea.Left = std::min(m.MaskRectArea.Left, m.Frame.ClientRect.Left);
            m.MaskRectArea.Top = std::min(m.MaskRectArea.Top, m.Frame.ClientRect.Top);
            m.MaskRectArea.Right = std::max(m.MaskRectArea.Right, m.Frame.ClientRect.Right);
            m.MaskRectArea.Bottom = std::max(m.MaskRectArea.Bottom, m.Frame.ClientRect.Bottom);
        }
        // Unset hit-test points take the frame corners as read, before the clamping below.
        if (IsNullPoint(m.HitTestLTPoint))
            m.HitTestLTPoint = m.Frame.LeftTopPoint;
        if (IsNullPoint(m.HitTestRTPoint))
            m.HitTestRTPoint = m.Frame.RightTopPoint;
        if (IsNullPoint(m.HitTestLBPoint))
            m.HitTestLBPoint = m.Frame.LeftBottomPoint;
        if (IsNullPoint(m.HitTestRBPoint))
            m.HitTestRBPoint = m.Frame.RightBottomPoint;
    }
    m.ButtonsRect = ReadRect(ini, s, "buttonsrect");
    m.CaptionRect = ReadRect(ini, s, "captionrect");
    m.ButtonsOffset = ini.ReadInteger(s, "buttonsoffset", 0);
    m.ButtonsInLeft = ReadBoolean(ini, s, "buttonsinleft");
    m.MainMenuPopupUp = ReadBoolean(ini, s, "mainmenupopupup");
    m.BorderWidth = ini.ReadInteger(s, "borderwidth", 0);
    m.FormMinWidth = ini.ReadInteger(s, "formminwidth", 0);
    m.MDITabsTransparent = ReadBoolean(ini, s, "mditabstransparent");
    m.MainMenuBarTransparent = ReadBoolean(ini, s, "mainmenubartransparent");
    m.AutoRenderingInActiveImage = ReadBoolean(ini, s, "autorenderinginactiveimage");
    m.InActiveEffect = ReadInactiveEffect(ini, s, "inactiveeffect");
    TbsNinePart &f = m.Frame;
    // Runs only when the right-bottom point differs from the left-top point on both axes. Each
    // corner point is then pulled inside the client rect: LT (3,4) with client left 8 and top 20
    // becomes (8,20).
    if (f.RightBottomPoint.X != f.LeftTopPoint.X && f.RightBottomPoint.Y != f.LeftTopPoint.Y) {
        const TRect &c = f.ClientRect;
        f.LeftTopPoint = {std::max(f.LeftTopPoint.X, c.Left), std::max(f.LeftTopPoint.Y, c.Top)};
        f.RightTopPoint = {std::min(f.RightTopPoint.X, c.Right), std::max(f.RightTopPoint.Y, c.Top)};
        f.LeftBottomPoint = {std::max(f.LeftBottomPoint.X, c.Left), std::min(f.LeftBottomPoint.Y, c.Bottom)};
        f.RightBottomPoint = {std::min(f.RightBottomPoint.X, c.Right), std::min(f.RightBottomPoint.Y, c.Bottom)};
    }
}

void LoadObjects(TCustomIniFile &ini, TbsSkinModel &model)
{
    LoadDescriptors(ini, "SKINOBJECTS", model.ObjectList, CreateSkinObjectDescriptor);
}

void LoadControls(TCustomIniFile &ini, TbsSkinModel &model)
{
    LoadDescriptors(ini, "SKINCONTROLS", model.CtrlList, CreateSkinControlDescriptor);
}

void LoadSkinSections(TCustomIniFile &ini, TbsSkinModel &model)
{
    model.SkinName = ini.ReadString("VERSION", "skinname", "");
    model.SkinAuthor = ini.ReadString("VERSION", "skinauthor", "");
    model.AuthorEmail = ini.ReadString("VERSION", "authoremail", "");
    model.AuthorURL = ini.ReadString("VERSION", "authorurl", "");
    model.SkinComments = ini.ReadString("VERSION", "skincomments", "");
    model.PictureName = ini.ReadString(kPictures, "picture", "");
    model.InActivePictureName = ini.ReadString(kPictures, "inactivepicture", "");
    model.MaskName = ini.ReadString(kPictures, "mask", "");
    ReadStrings(ini, kPictures, "activepictures", model.ActivePictureNames);
    LoadFormInfo(ini, model);
    // Must follow LoadFormInfo because it inspects Frame.ClientRect. Throwing here stops loading
    // before the pop-up, hint, colours and descriptors are read.
    RefuseFrameWithoutClientArea(model);
    model.PopupWindow.LoadFromFile(ini);
    model.HintWindow.LoadFromFile(ini);
    model.SkinColors.LoadFromFile(ini);
    LoadObjects(ini, model);
    LoadControls(ini, model);
}

void LoadFolderSkin(TCustomIniFile &ini, const std::string &folder, TbsSkinModel &model)
{
    model.ClearModel();
    LoadSkinSections(ini, model);
    // Pictures load after every section because their file names come from [PICTURES]. An
    // exception from any section therefore leaves every picture unread.
    LoadPicture(*model.Picture, folder, model.PictureName);
    LoadPicture(*model.InActivePicture, folder, model.InActivePictureName);
    LoadPicture(*model.Mask, folder, model.MaskName);
    LoadActivePictures(model, folder);
}
