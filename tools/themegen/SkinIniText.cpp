/*
 * Turns a ThemeStyle (colours, fonts, flags) and a ThemeLayout (rectangles inside the skin
 * pictures) into the full text of a skin.ini. IniText accumulates CR LF lines through chained
 * calls, and CaptionButton and PushButton each write one object section. SkinIniText writes the
 * header sections, the picture list and the numbered object and control lists, then one section
 * per listed name. The lists and the sections written after them must therefore name the same
 * things.
 */
#include "SkinIniText.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Builds the text one section at a time.
class IniText {
public:
    // Every section but the first is preceded by an empty line, and every line ends in CR LF.
    IniText &Section(const std::string &name)
    {
        FText += (FText.empty() ? "[" : "\r\n[") + name + "]\r\n";
        return *this;
    }
    // Appends one key=value line to the section opened last. A repeated key is not merged but
    // written again.
    IniText &Key(const std::string &key, const std::string &value)
    {
        FText += key + "=" + value + "\r\n";
        return *this;
    }
    IniText &Key(const std::string &key, int value) { return Key(key, std::to_string(value)); }
    IniText &Key(const std::string &key, const Box &value) { return Key(key, value.text()); }
    IniText &Point(const std::string &key, int x, int y) { return Key(key, std::to_string(x) + "," + std::to_string(y)); }
    // Puts red in the low byte, green in the next byte and blue in bits 16 to 23, and drops alpha.
    // Pure red writes 255 and pure blue writes 16711680.
    IniText &Color(const std::string &key, const QColor &c) { return Key(key, c.red() | (c.green() << 8) | (c.blue() << 16)); }
    // A non-empty kind replaces the style's general morphKind. Captions, menu items and the menu
    // bar pass their own kinds this way.
    IniText &Morph(const ThemeStyle &s, const std::string &kind = "")
    {
        return Key("morphing", s.morph ? 1 : 0).Key("morphkind", kind.empty() ? s.morphKind : kind);
    }
    // Corner points and client rectangle of a nine-part picture w x h with equal margins m; the
    // edges stretch, the client stretches or is tiled.
    IniText &NinePart(int w, int h, int m, const Box &client, bool stretchClient, const std::string &type = "stfull")
    {
        // With w 100, h 30 and m 5, the four points are 5,5, 95,5, 5,25 and 95,25.
        Point("lefttoppoint", m, m).Point("righttoppoint", w - m, m);
        Point("leftbottompoint", m, h - m).Point("rightbottompoint", w - m, h - m);
        Key("clientrect", client);
        return Stretches(stretchClient, type);
    }
    // All four edges always stretch. client sets only whether the centre does, and type names the
    // stretch kind.
    IniText &Stretches(bool client, const std::string &type = "stfull")
    {
        for (const char *key : {"leftstretch", "topstretch", "rightstretch", "bottomstretch"})
            Key(key, 1);
        return Key("stretcheffect", client ? 1 : 0).Key("stretchtype", type);
    }
    IniText &Font(const ThemeStyle &s, int height, bool bold)
    {
        return Key("fontname", s.fontName).Key("fontheight", height).Key("fontstyle", bold ? "fsbold" : "");
    }
    std::string Text() const { return FText; }

private:
    std::string FText;
};

// Qt's lighter(135) raises the colour's value about 1.35 times, and darker(150) divides it by 1.5.
// They supply the button highlight and shadow in SKINCOLORS.
QColor Lighter(const QColor &c) { return c.lighter(135); }
QColor Darker(const QColor &c) { return c.darker(150); }

const char *CommandWord(ButtonRow row)
{
    // Every row not listed, rowTray among them, maps to the minimise-to-tray command.
    switch (row) {
    case rowClose: return "cmclose";
    case rowMax: return "cmmaximize";
    case rowMin: return "cmminimize";
    case rowRollUp: return "cmrollup";
    case rowSysMenu: return "cmsysmenu";
    default: return "cmminimizetotray";
    }
}

// The look a caption button takes while the window is maximised, minimised or rolled up.
ButtonRow RestoreRow(ButtonRow row)
{
    // A row that maps to itself has no alternate look, and CaptionButton then writes no restore
    // keys for it.
    switch (row) {
    case rowMax: return rowRestore;
    case rowMin: return rowMinRestore;
    case rowRollUp: return rowRollDown;
    default: return row;
    }
}

// A caption button of the row. Where the theme animates, it is an "animate" object that plays its
// hover frames forwards when the pointer enters and backwards when it leaves (its skin rect is the
// first frame, the others follow it to the right); otherwise a standard button that switches, or
// morphs, between its normal and hot look.
void CaptionButton(IniText &ini, const ThemeStyle &s, const ThemeLayout &l, const char *name, ButtonRow row,
                   bool animated)
{
    // Every cell of the button lies in the caption-button picture, and ButtonCell gives this row's
    // cell for each state.
    ini.Section(name).Key("command", CommandWord(row)).Key("skinrectinapicture", 1).Key("activepictureindex", picButtons);
    ini.Key("skinrect", l.ButtonCell(row, stNormal)).Key("activeskinrect", l.ButtonCell(row, stHot));
    // The pressed cell's key name follows the object type listed in SKINOBJECTS: downskinrect for
    // animate, downrect for stdbutton.
    ini.Key(animated ? "downskinrect" : "downrect", l.ButtonCell(row, stDown));
    ini.Key("inactiveskinrect", l.ButtonCell(row, stInactive));
    const ButtonRow restore = RestoreRow(row);
    // Only maximise, minimise and roll-up reach this branch. The close, tray and system-menu
    // buttons keep a single look.
    if (restore != row) {
        ini.Key("restorerect", l.ButtonCell(restore, stNormal)).Key("restoreactiverect", l.ButtonCell(restore, stHot));
        ini.Key("restoredownrect", l.ButtonCell(restore, stDown));
        ini.Key("restoreinactiverect", l.ButtonCell(restore, stInactive));
    }
    // The frame count comes from the layout and is shared by every animated caption button.
    if (animated)
        ini.Key("countframes", l.captionFrames).Key("cycle", 0).Key("buttonstyle", 1).Key("timerinterval", 25);
    else
        ini.Morph(s, s.captionMorphKind);
}

// at is ThemeLayout::PushButton or ThemeLayout::ToolButton and gives the face cell for each state.
// frames is the hover strip, used only when buttonFrames is positive.
void PushButton(IniText &ini, const ThemeStyle &s, const ThemeLayout &l, const char *name, Box (*at)(FaceState),
                const Box &frames)
{
    // The normal face's width sizes the grid for every state of this kind of button.
    const int width = at(faceNormal).w();
    ini.Section(name).Key("pictureindex", picControls).Key("skinrect", at(faceNormal));
    // The grid assumes a face 24 pixels high with 4-pixel margins. For a 75-pixel face, the
    // corners fall at x 4 and 71 and at y 4 and 20, and the client is the stretched middle.
    ini.NinePart(width, 24, 4, Box{4, 4, width - 4, 20}, true, s.buttonStretchType);
    ini.Font(s, 13, false).Color("fontcolor", s.text).Color("activefontcolor", s.text);
    ini.Color("downfontcolor", s.text).Color("disabledfontcolor", s.disabledText);
    ini.Key("activeskinrect", at(faceHot)).Key("downskinrect", at(faceDown));
    ini.Key("disabledskinrect", at(faceDisabled)).Key("focusedskinrect", at(faceFocused));
    if (l.buttonFrames > 0) {
        // The hover frames replace morphing: a button that did both would cross-fade over its frames.
        ini.Key("morphing", 0).Key("animateskinrect", frames).Key("framecount", l.buttonFrames);
        ini.Key("animateinterval", 30);
    } else {
        ini.Morph(s);
    }
    ini.Key("showfocus", 0);
}

}  // namespace

// Sections follow a fixed order: VERSION, PICTURES, FORMINFO, SKINCOLORS, the pop-up and hint
// windows, SKINOBJECTS and SKINCONTROLS. After them comes one section for each name before a colon
// in those two lists.
std::string SkinIniText(const ThemeStyle &s, const ThemeLayout &l)
{
    IniText ini;
    // Either radius being positive is what adds mask.bmp and FORMINFO's maskrectarea.
    const bool masked = s.topRadius > 0 || s.bottomRadius > 0;
    ini.Section("VERSION").Key("skinname", s.name).Key("skinauthor", "Mossbrook").Key("authoremail", "");
    ini.Key("authorurl", "").Key("skincomments", s.comments);

    ini.Section("PICTURES").Key("picture", "frame.bmp");
    // Both keys are always written. A theme without an inactive picture or rounded corners leaves
    // their values empty.
    ini.Key("inactivepicture", s.inactivePicture ? "inactive.bmp" : "").Key("mask", masked ? "mask.bmp" : "");
    // The pictureindex values written below are positions in this list, so its order matters and
    // optional pictures are only ever appended.
    std::vector<std::string> pictures = {"buttons.bmp", "controls.bmp", "menu.bmp", "popup.bmp", "hint.bmp", "hupdown.bmp", "vupdown.bmp"};
    if (ShapesPopups(s)) {
        pictures.push_back("popupmask.bmp");  // picPopupMask
        pictures.push_back("hintmask.bmp");   // picHintMask
    }
    // background.bmp, when present, is last: index 7, or 9 when the pop-up and hint masks came
    // first. Without a ruled background the index is -1.
    const int background = s.ruledBackground ? static_cast<int>(pictures.size()) : -1;
    if (s.ruledBackground)
        pictures.push_back("background.bmp");
    // The count and the numbered keys 0 to count-1 come from the same list, so they cannot
    // disagree.
    ini.Key("activepicturescount", static_cast<int>(pictures.size()));
    for (size_t index = 0; index < pictures.size(); ++index)
        ini.Key(std::to_string(index), pictures[index]);

    const int w = l.frameWidth, h = l.frameHeight;
    ini.Section("FORMINFO");
    ini.Point("lefttoppoint", l.ltX, l.cornerY).Point("righttoppoint", l.rtX, l.cornerY);
    ini.Point("leftbottompoint", l.lbX, l.bottomY).Point("rightbottompoint", l.rbX, l.bottomY);
    // Ruled paper keeps its lines' spacing and spans the window: tiled down, stretched across.
    ini.Key("clientrect", l.client).Key("bgpictureindex", background).Key("mdibgpictureindex", -1);
    ini.Stretches(s.ruledBackground, s.ruledBackground ? "stvert" : "stfull");
    ini.Key("mdibgstretcheffect", 0).Key("mdibgstretchtype", "stfull");
    if (masked)  // the mask's rounded corners lie in the border bands around the client
        ini.Key("maskrectarea", l.client);
    // The hit-test corners sit 10 pixels in from each edge of the frame. For a 400 by 300 frame
    // they are 10,10, 390,10, 10,290 and 390,290.
    ini.Point("hittestlefttoppoint", 10, 10).Point("hittestrighttoppoint", w - 10, 10);
    ini.Point("hittestleftbottompoint", 10, h - 10).Point("hittestrightbottompoint", w - 10, h - 10);
    ini.Key("buttonsrect", l.buttonsRect).Key("captionrect", l.captionRect).Key("buttonsoffset", s.buttonGap);
    ini.Key("buttonsinleft", s.buttonsLeft ? 1 : 0).Key("mainmenupopupup", 0);
    // borderwidth is written one larger than the style's border width, and the minimum form width
    // is fixed at 150.
    ini.Key("borderwidth", s.borderWidth + 1).Key("formminwidth", 150);
    ini.Key("mditabstransparent", 0).Key("mainmenubartransparent", s.seeThroughMenuBar ? 1 : 0);
    ini.Key("autorenderinginactiveimage", s.autoInactive ? 1 : 0).Key("inactiveeffect", s.inactiveEffect);

    ini.Section("SKINCOLORS").Color("cbtnface", s.face).Color("cbtntext", s.text).Color("cwindow", s.window);
    ini.Color("cwindowtext", s.text).Color("chighlight", s.accent).Color("chighlighttext", s.accentText);
    ini.Color("cbtnhighlight", Lighter(s.face)).Color("cbtnshadow", Darker(s.face));

    const Box popup = ThemeLayout::popup, hint = ThemeLayout::hint;
    // The mask index is set only when ShapesPopups holds, the same test that added popupmask.bmp
    // and hintmask.bmp to the picture list.
    ini.Section("POPUPWINDOW").Key("windowpictureindex", picPopup).Key("maskpictureindex", ShapesPopups(s) ? picPopupMask : -1);
    ini.Point("lefttoppoint", 4, 4).Point("righttoppoint", popup.w() - 4, 4);
    ini.Point("leftbottompoint", 4, popup.h() - 4).Point("rightbottompoint", popup.w() - 4, popup.h() - 4);
    ini.Key("itemsrect", Box{3, 3, popup.w() - 3, popup.h() - 3});
    ini.Color("scrollmarkercolor", s.disabledText).Color("scrollmarkeractivecolor", s.text).Stretches(true);
    ini.Section("HINTWINDOW").Key("windowpictureindex", picHint).Key("maskpictureindex", ShapesPopups(s) ? picHintMask : -1);
    ini.Point("lefttoppoint", 6, 6).Point("righttoppoint", hint.w() - 6, 6);
    ini.Point("leftbottompoint", 6, hint.h() - 6).Point("rightbottompoint", hint.w() - 6, hint.h() - 6);
    // The hint's text box is inset 5 pixels across and 4 pixels down, inside its 6-pixel corners.
    ini.Key("clientrect", Box{5, 4, hint.w() - 5, hint.h() - 4}).Font(s, 13, false).Color("fontcolor", s.text);
    ini.Stretches(true);

    // The caption buttons of the row, in the order the frame lays them out.
    std::vector<std::pair<const char *, ButtonRow>> rowButtons = {
        {"closebutton", rowClose}, {"maxbutton", rowMax}, {"minbutton", rowMin}, {"rollupbutton", rowRollUp}};
    if (s.trayButton)
        rowButtons.push_back({"traybutton", rowTray});
    // Row buttons take the animate type when the theme animates and stdbutton otherwise. The
    // system-menu button is always stdbutton, matching the false that CaptionButton gets for it.
    const std::string rowType = s.animated ? ":animate" : ":stdbutton";
    // SKINOBJECTS lists the caption, the row buttons, then the system-menu button, the menu item
    // and the menu bar item. That makes 8 entries, or 9 with the tray button.
    std::vector<std::string> objects = {"caption:caption"};
    for (const auto &[name, row] : rowButtons)
        objects.push_back(name + rowType);
    for (const char *object : {"sysmenubutton:stdbutton", "menuitem:menuitem", "mainmenubaritem:mainmenubaritem"})
        objects.push_back(object);
    ini.Section("SKINOBJECTS").Key("count", static_cast<int>(objects.size()));
    for (size_t i = 0; i < objects.size(); ++i)
        ini.Key(std::to_string(i), objects[i]);
    const char *controls[] = {"button:button", "resizebutton:button", "toolbutton:button", "resizetoolbutton:button",
                              "mainmenubar:mainmenubar", "tab:tab", "hupdown:updown", "vupdown:updown",
                              "panel:panel", "statusbar:panel", "label:label"};
    // std::size of the array gives the count, 11 here, so the count always follows the array.
    ini.Section("SKINCONTROLS").Key("count", static_cast<int>(std::size(controls)));
    for (size_t i = 0; i < std::size(controls); ++i)
        ini.Key(std::to_string(i), controls[i]);

    ini.Section("caption").Key("skinrect", l.captionObject).Key("textrect", l.textRect);
    ini.Font(s, s.captionFontHeight, s.boldCaption).Color("fontcolor", s.inactiveCaptionText);
    ini.Color("activefontcolor", s.captionText).Key("shadow", s.captionShadow ? 1 : 0);
    // Without an inactive shadow colour of its own, the inactive caption's shadow falls back to
    // the border colour that the active one always uses.
    ini.Color("shadowcolor", s.inactiveShadow.isValid() ? s.inactiveShadow : s.border).Color("activeshadowcolor", s.border);
    ini.Key("alignment", s.centreCaption ? "tacenter" : "taleftjustify").Key("stretcheffect", 1);
    // lighter(112) makes the active light about 12 percent brighter than the caption's top colour.
    if (s.captionLight)
        ini.Key("light", 1).Color("lightcolor", s.inactiveTop).Color("activelightcolor", s.captionTop.lighter(112));
    // A layout with no plate height writes no plate keys at all.
    if (l.plateHeight > 0) {
        // The plates lie in the caption-button picture; their ends stay, their middles repeat.
        ini.Key("activepictureindex", picButtons).Key("framerect", l.PlateCell(false));
        ini.Key("activeframerect", l.PlateCell(true)).Key("frametextrect", l.plateText);
        ini.Key("frameleftoffset", 5).Key("framerightoffset", 5);
        ini.Key("fullframe", s.captionPlate == CaptionPlate::Full ? 1 : 0);
    }
    // CaptionButton runs over the same list, in the same order, as the SKINOBJECTS entries, so
    // each listed row button gets its section.
    for (const auto &[name, row] : rowButtons)
        CaptionButton(ini, s, l, name, row, s.animated);
    // The system-menu button opens its menu on the press, so it never animates; it morphs where
    // the theme does.
    CaptionButton(ini, s, l, "sysmenubutton", rowSysMenu, false);

    const int column = ThemeLayout::glyphColumn;
    const Box row = ThemeLayout::menuRow;
    ini.Section("menuitem").Key("activepictureindex", picMenu).Key("skinrect", row);
    ini.Key("activeskinrect", ThemeLayout::menuRowHot).Key("dividerrect", ThemeLayout::menuDivider);
    // The tiled middles must hold only what repeats: the divider's line starts four pixels past
    // the glyph column, and the hot plate's rounded end reaches six pixels in from the right.
    ini.Key("dividerleftoffset", column + 4).Key("dividerrightoffset", 4);
    ini.Key("itemleftoffset", column).Key("itemrightoffset", 6).Font(s, 13, false);
    ini.Color("unenabledfontcolor", s.disabledText).Color("fontcolor", s.text).Color("activefontcolor", s.accentText);
    // With a glyph column 24 wide, the text starts at x 28. The image box spans x 2 to 22 and sits
    // one pixel in from the row's top and bottom.
    ini.Key("textrect", Box{column + 4, 0, row.w() - 4, row.h()}).Key("imagerect", Box{2, 1, column - 2, row.h() - 1});
    ini.Key("stretcheffect", 0).Morph(s, s.menuMorphKind);
    if (s.menuImageColor)
        ini.Key("useimagecolor", 1).Color("imagecolor", s.text).Color("activeimagecolor", s.accentText);
    // The six menu images are MenuImage cells 0 to 5; the even cells are plain and the odd cells
    // are hot.
    ini.Key("checkimagerect", ThemeLayout::MenuImage(0)).Key("activecheckimagerect", ThemeLayout::MenuImage(1));
    ini.Key("radioimagerect", ThemeLayout::MenuImage(2)).Key("activeradioimagerect", ThemeLayout::MenuImage(3));
    ini.Key("arrowimagerect", ThemeLayout::MenuImage(4)).Key("activearrowimagerect", ThemeLayout::MenuImage(5));

    const Box item = ThemeLayout::BarItem(faceNormal);
    ini.Section("mainmenubaritem").Key("activepictureindex", picControls).Key("skinrect", item);
    ini.Key("activeskinrect", ThemeLayout::BarItem(faceHot)).Key("downrect", ThemeLayout::BarItem(faceDown));
    ini.Font(s, 13, false).Color("fontcolor", s.text).Color("activefontcolor", s.text);
    // A pressed bar item draws its text in accentText, while the other states keep s.text.
    ini.Color("downfontcolor", s.accentText).Color("unenabledfontColor", s.disabledText);
    ini.Key("textrect", Box{4, 0, item.w() - 4, item.h()}).Key("itemleftoffset", 4).Key("itemrightoffset", 4);
    ini.Key("stretcheffect", 1);
    if (s.seeThroughMenuBar) {
        // The frames replace morphing, as a push button's do.
        ini.Key("morphing", 0).Key("animateskinrect", ThemeLayout::barItemFrames);
        ini.Key("framecount", ThemeLayout::barItemFrameCount).Key("animateinterval", 30).Key("inactiveanimation", 1);
    } else {
        ini.Morph(s, s.barMorphKind);
    }

    // The resizable variants reuse the faces and frames of their plain counterparts; only the
    // section names differ.
    PushButton(ini, s, l, "button", &ThemeLayout::PushButton, l.PushButtonFrames());
    PushButton(ini, s, l, "resizebutton", &ThemeLayout::PushButton, l.PushButtonFrames());
    PushButton(ini, s, l, "toolbutton", &ThemeLayout::ToolButton, l.ToolButtonFrames());
    PushButton(ini, s, l, "resizetoolbutton", &ThemeLayout::ToolButton, l.ToolButtonFrames());

    const Box bar = ThemeLayout::menuBar;
    ini.Section("mainmenubar").Key("pictureindex", picControls).Key("skinrect", bar);
    // Items are inset 2 pixels at each end, and menubaritem names the mainmenubaritem section
    // written above.
    ini.Key("itemsrect", Box{2, 0, bar.w() - 2, bar.h()}).Key("menubaritem", "mainmenubaritem");
    ini.Color("trackmarkcolor", s.disabledText).Color("trackmarkactivecolor", s.text);
    ini.Key("stretcheffect", 1).Key("itemtransparent", s.seeThroughMenuBar ? 1 : 0);

    const Box page = ThemeLayout::tabPage;
    ini.Section("tab").Key("pictureindex", picControls).Key("skinrect", page);
    // The active tab is taller than the others on purpose (see ThemeLayout::Tab).
    ini.Key("tabrect", ThemeLayout::Tab(faceNormal)).Key("activetabrect", ThemeLayout::Tab(faceDown));
    ini.Key("focustabrect", ThemeLayout::Tab(faceFocused)).Key("mouseintabrect", ThemeLayout::Tab(faceHot));
    ini.Key("tableftoffset", 4).Key("tabrightoffset", 4).Font(s, 13, false);
    ini.Color("fontcolor", s.text).Color("activefontcolor", s.text).Color("focusfontcolor", s.text);
    // updown refers to the hupdown section written further down.
    ini.Color("mouseinfontcolor", s.text).Key("updown", "hupdown").Key("tabstretcheffect", 1);
    ini.Key("tabsbgrect", ThemeLayout::tabsBackground);
    // The page is tiled: a stretched page would have every sheet repaint its children on a resize.
    ini.NinePart(page.w(), page.h(), 3, Box{2, 2, page.w() - 2, page.h() - 2}, false);
    if (s.tabCloseButtons) {
        // Drawn over tab faces of every state, so the cells' key colour is left out.
        ini.Key("closebuttonrect", ThemeLayout::TabClose(faceNormal));
        ini.Key("closebuttonactiverect", ThemeLayout::TabClose(faceHot));
        ini.Key("closebuttondownrect", ThemeLayout::TabClose(faceDown));
        ini.Key("buttontransparent", 1).Color("buttontransparentcolor", ThemeLayout::tabCloseKey);
    }

    const int c = ThemeLayout::upDownCell;
    // Up-down cells are c pixels square. With c at 16, the horizontal picture has the down button
    // in its left column and the up button in its right. Its rows are normal, hot and pressed, so
    // the hot up button spans 16,16 to 32,32.
    ini.Section("hupdown").Key("pictureindex", picHUpDown).Key("skinrect", Box{0, 0, 2 * c, c});
    ini.Key("upbuttonrect", Box{c, 0, 2 * c, c}).Key("downbuttonrect", Box{0, 0, c, c});
    ini.Key("activeupbuttonrect", Box{c, c, 2 * c, 2 * c}).Key("activedownbuttonrect", Box{0, c, c, 2 * c});
    ini.Key("downupbuttonrect", Box{c, 2 * c, 2 * c, 3 * c}).Key("downdownbuttonrect", Box{0, 2 * c, c, 3 * c});
    // The vertical picture turns this around: up above down, with normal in the first column, hot
    // in the second and pressed in the third.
    ini.Section("vupdown").Key("pictureindex", picVUpDown).Key("skinrect", Box{0, 0, c, 2 * c});
    ini.Key("upbuttonrect", Box{0, 0, c, c}).Key("downbuttonrect", Box{0, c, c, 2 * c});
    ini.Key("activeupbuttonrect", Box{c, 0, 2 * c, c}).Key("activedownbuttonrect", Box{c, c, 2 * c, 2 * c});
    ini.Key("downupbuttonrect", Box{2 * c, 0, 3 * c, c}).Key("downdownbuttonrect", Box{2 * c, c, 3 * c, 2 * c});

    const Box panel = ThemeLayout::panel, status = ThemeLayout::statusBar;
    ini.Section("panel").Key("pictureindex", picControls).Key("skinrect", panel);
    // The panel keeps 3-pixel corners, its edges stretch and its centre does not.
    ini.NinePart(panel.w(), panel.h(), 3, Box{2, 2, panel.w() - 2, panel.h() - 2}, false);
    ini.Key("alignment", "taleftjustify").Font(s, 13, false).Color("fontcolor", s.text);
    ini.Section("statusbar").Key("pictureindex", picControls).Key("skinrect", status);
    ini.Point("lefttoppoint", 3, 3).Point("righttoppoint", status.w() - 3, 3);
    ini.Point("leftbottompoint", 3, status.h() - 3).Point("rightbottompoint", status.w() - 3, status.h() - 3);
    // The status bar's client box is inset 2 pixels across, 3 at the top and 2 at the bottom, and
    // its centre stretches.
    ini.Key("clientrect", Box{2, 3, status.w() - 2, status.h() - 2}).Stretches(true);
    ini.Key("alignment", "taleftjustify").Font(s, 13, false).Color("fontcolor", s.text);
    // The grip's dots stand on the bar's own shading: its cell's background is left out.
    ini.Key("gripperrect", ThemeLayout::gripper).Key("grippertransparent", 1);
    ini.Color("grippertransparentcolor", GripperBackground(s));

    const Box label = ThemeLayout::label;
    ini.Section("label").Key("pictureindex", picControls).Key("skinrect", label);
    ini.Point("lefttoppoint", 4, 0).Point("righttoppoint", label.w() - 4, 0);
    ini.Point("leftbottompoint", 0, 0).Point("rightbottompoint", 0, 0);
    // Only the label's left and right ends are fixed, 4 pixels each, and its text box spans the
    // full height between them.
    ini.Key("clientrect", Box{4, 0, label.w() - 4, label.h()}).Key("stretcheffect", 1);
    ini.Font(s, 13, true).Color("fontcolor", s.text);
    // The text ends with the CR LF of the label's last key.
    return ini.Text();
}
