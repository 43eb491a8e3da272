// The main window's make-up: menus, panels, tool bars, tree, editor, status bar, actions, timer and
// tray icon, and the binding of every handler.
#include "app/FmMain.h"

#include "app/Icons.h"
#include "notes/MossTree.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/Splitter.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/desktop/Tray.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "skin/frame/SkinMainMenuBar.h"


namespace {

// Creates an item with owner as its owner, sets its name and caption, and appends it to parent's
// submenu. It returns the item so the caller can keep it in a member field; every menu below is
// built through this helper.
TMenuItem *Item(TComponent *owner, TMenuItem *parent, const char *name, const std::string &caption)
{
    auto *item = new TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

// A separator is an ordinary item whose caption is "-" and whose name is empty. No field keeps it,
// so nothing refers to it after it is built.
void Line(TComponent *owner, TMenuItem *parent) { Item(owner, parent, "", "-"); }

TToolButton *Button(TToolBar *bar, const char *name, ToolGlyph glyph, const std::string &hint)
{
    // The button is owned by the bar's owner but parented to the bar. Its glyph value is used
    // directly as an image index, so each ToolGlyph value must be its image's place in the list.
    // DrawToolGlyphs keeps this true by adding glyphs 0 to glyphCount-1 in order, so glyphSave,
    // for example, is at the index equal to its own value.
    auto *button = new TToolButton(bar->Owner());
    button->SetName(name);
    button->SetImageIndex(glyph);
    button->SetHint(hint);
    button->SetShowHint(true);
    button->SetParent(bar);
    return button;
}

// The tool bars' glyphs, drawn for the bars' colours by DrawToolGlyphs.
TImageList *ToolImages()
{
    static auto *images = new TImageList(16, 16);  // shared by both bars for the program's run
    return images;
}

// Img: the tree's node pictures.
TImageList *TreeImages()
{
    // The lambda runs only on the first call, and its list becomes the function's static; later
    // calls return that same list. Each picture's index is its place in the loop: folder first,
    // then leaf, then alarm. The pictures are drawn at the device pixel ratio of that first call,
    // and nothing shown here clears or redraws this list, unlike the tool glyphs.
    static TImageList *images = [] {
        auto *list = new TImageList(16, 16);  // for the program's run
        for (int index : {imgFolder, imgLeaf, imgAlarm})
            list->AddImage(TreeNodeImage(index, DevicePixelRatio()));
        return list;
    }();
    return images;
}

// A hidden find box holding its silver placeholder, as the window is designed. Entering it by the
// keyboard empties the placeholder as a press into it does, so typed text never joins it.
TEdit *FindBox(TComponent *owner, TWinControl *parent, const char *name, const char *placeholder)
{
    auto *edit = new TEdit(owner);
    edit->SetName(name);
    edit->SetParent(parent);
    edit->SetAlign(alTop);
    edit->SetText(placeholder);
    // Placeholder text is drawn in PlaceholderColor. Ed_TextChange in the editor file sets the
    // colour back to clWindowText once the text changes.
    edit->Font().SetColor(PlaceholderColor);
    // The box starts hidden, like Tb_Find and TB_Search.
    edit->SetVisible(false);
    // The handler compares against the placeholder pointer's text. A box whose text equals the
    // placeholder is emptied on entry, whether it was set here or typed.
    edit->OnEnter = [edit, placeholder](TObject *) {
        if (edit->Text() == placeholder) edit->Clear();
    };
    return edit;
}

}  // namespace

void TFm_Main::BuildMenus()
{
    // MMenu holds the top-level menus. The skinned MenuBar created below displays it, using the
    // BSF frame and the main skin data.
    MMenu = new TbsSkinMainMenu(this);
    MMenu->SetName("MMenu");
    TMenuItem *bar = MMenu->Items();
    N33 = Item(this, bar, "N33", "文件");
    N34 = Item(this, N33, "N34", "退出");
    N35 = Item(this, bar, "N35", "选项");
    MI_AutoRun = Item(this, N35, "MI_AutoRun", "软件随系统启动");
    N37 = Item(this, N35, "N37", "取消自动登陆");
    N29 = Item(this, N35, "N29", "退出时需密码确认");
    N5 = Item(this, N35, "N5", "关闭声音提示");
    Line(this, N35);
    N9 = Item(this, N35, "N9", "显示查找事件功能");
    N23 = Item(this, N35, "N23", "显示查找文本功能");
    Line(this, N35);
    N13 = Item(this, N35, "N13", "根结点字体加粗");
    N10 = Item(this, N35, "N10", "从数据库刷新");
    N14 = Item(this, N35, "N14", "一键备份");
    Line(this, N35);
    N30 = Item(this, N35, "N30", "文本字体设置");
    N24 = Item(this, N35, "N24", "打印设置");
    N40 = Item(this, bar, "N40", "界面设置");
    N42 = Item(this, N40, "N42", "主题文件");
    // Each theme item's caption is taken from ThemeNames by its position, 0 to 5. ConnectHandlers
    // passes the item itself to ThemeClick, so the six items are told apart by pointer.
    TI_01 = Item(this, N42, "TI_01", ThemeNames[0]);
    TI_02 = Item(this, N42, "TI_02", ThemeNames[1]);
    TI_03 = Item(this, N42, "TI_03", ThemeNames[2]);
    TI_04 = Item(this, N42, "TI_04", ThemeNames[3]);
    TI_05 = Item(this, N42, "TI_05", ThemeNames[4]);
    TI_06 = Item(this, N42, "TI_06", ThemeNames[5]);
    N47 = Item(this, bar, "N47", "帮助");
    Mossbrook1 = Item(this, N47, "Mossbrook1", "关于 Mossbrook...");
    MenuBar = new TbsSkinMainMenuBar(this);
    MenuBar->SetName("MenuBar");
    MenuBar->SetParent(this);
    MenuBar->SetAlign(alTop);
    MenuBar->SetHeight(22);
    MenuBar->ScrollMenu = true;
    MenuBar->UseSkinFont = true;
    MenuBar->PopupToUp = false;
    MenuBar->SetSkinFrame(BSF);
    MenuBar->SetMainMenu(MMenu);
    MenuBar->SetSkinData(MainSkinData());

    PM_TV = new TPopupMenu(this);
    TI_AddNode = Item(this, PM_TV->Items(), "TI_AddNode", "添加事件");
    TI_AddChildNode = Item(this, PM_TV->Items(), "TI_AddChildNode", "添加子事件");
    TI_DelNode = Item(this, PM_TV->Items(), "TI_DelNode", "删除事件");
    Line(this, PM_TV->Items());
    TI_Rename = Item(this, PM_TV->Items(), "TI_Rename", "重命事件");
    Line(this, PM_TV->Items());
    TI_Expand = Item(this, PM_TV->Items(), "TI_Expand", "展开所有节点");
    TI_Collapse = Item(this, PM_TV->Items(), "TI_Collapse", "合拢所有节点");
    Line(this, PM_TV->Items());
    TI_Alarm = Item(this, PM_TV->Items(), "TI_Alarm", "修改提醒设置");

    PM_AddNode = new TPopupMenu(this);
    TI_Add = Item(this, PM_AddNode->Items(), "TI_Add", "添加事件");
    TI_AddChild = Item(this, PM_AddNode->Items(), "TI_AddChild", "添加子事件");

    PM_Text = new TPopupMenu(this);
    MI_Copy = Item(this, PM_Text->Items(), "MI_Copy", "复制");
    MI_Paste = Item(this, PM_Text->Items(), "MI_Paste", "粘贴");
    Line(this, PM_Text->Items());
    MI_Cut = Item(this, PM_Text->Items(), "MI_Cut", "剪切");
    Line(this, PM_Text->Items());
    MI_SelectAll = Item(this, PM_Text->Items(), "MI_SelectAll", "全选");
    Line(this, PM_Text->Items());
    MI_Font = Item(this, PM_Text->Items(), "MI_Font", "字体");
    // The text menu's items start disabled. PM_TextChange enables them each time the menu pops up:
    // select all when there is text, copy, cut and font when there is a selection, and paste when
    // the clipboard has CF_TEXT.
    for (TMenuItem *item : {MI_Copy, MI_Paste, MI_Cut, MI_SelectAll, MI_Font})
        item->SetEnabled(false);

    PM_Tray = new TPopupMenu(this);
    TMenuItem *tray = PM_Tray->Items();
    N16 = Item(this, tray, "N16", "关于...");
    Line(this, tray);
    N8 = Item(this, tray, "N8", "显示主界面");
    Line(this, tray);
    Edit2 = Item(this, tray, "Edit2", "选项");
    // Each tray options item copies the caption of its main options twin, so both read the same.
    // ConnectHandlers binds each pair to one handler. N32 and N25 are bound with N30 and N24 in
    // ConnectEditingHandlers.
    MI_AutoRun1 = Item(this, Edit2, "MI_AutoRun1", MI_AutoRun->Caption());
    N39 = Item(this, Edit2, "N39", N37->Caption());
    N36 = Item(this, Edit2, "N36", N29->Caption());
    N21 = Item(this, Edit2, "N21", N5->Caption());
    Line(this, Edit2);
    N17 = Item(this, Edit2, "N17", N9->Caption());
    N28 = Item(this, Edit2, "N28", N23->Caption());
    Line(this, Edit2);
    N20 = Item(this, Edit2, "N20", N13->Caption());
    N19 = Item(this, Edit2, "N19", N10->Caption());
    N22 = Item(this, Edit2, "N22", N14->Caption());
    Line(this, Edit2);
    N32 = Item(this, Edit2, "N32", N30->Caption());
    N25 = Item(this, Edit2, "N25", N24->Caption());
    Line(this, tray);
    N3 = Item(this, tray, "N3", "退出");
}

void TFm_Main::DrawToolGlyphs()
{
    TImageList *images = ToolImages();
    // Clearing first keeps glyph i at index i on every redraw. The glyphs are drawn for the
    // current clBtnFace and clBtnText, so calling this again after those colours change redraws
    // them. Both bars share the list, so both are invalidated.
    images->Clear();
    for (int glyph = 0; glyph < glyphCount; ++glyph)
        images->AddImage(ToolGlyphImage(static_cast<ToolGlyph>(glyph), DevicePixelRatio(), ColorToRGB(clBtnFace),
                                        ColorToRGB(clBtnText)));
    TB_Tree->Invalidate();
    TB_Text->Invalidate();
}

void TFm_Main::BuildPanels()
{
    SBar = new TStatusBar(this);
    SBar->SetParent(this);
    SBar->SetAlign(alBottom);
    // Three status panels are added, 150, 50 and 50 pixels wide, from left to right.
    for (int width : {150, 50, 50})
        SBar->Panels().Add()->SetWidth(width);

    Panel1 = new TPanel(this);
    Panel1->SetName("Panel1");
    Panel1->SetParent(this);
    Panel1->SetAlign(alLeft);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetWidth(209);
    Panel1->SetCaption("");
    TB_Tree = new TToolBar(this);
    TB_Tree->SetParent(Panel1);
    TB_Tree->SetAlign(alTop);
    TB_Tree->SetImages(ToolImages());
    TB_Tree->SetDragMode(dmAutomatic);
    Tb_Add = Button(TB_Tree, "Tb_Add", glyphAdd, "添加事件");
    // Tb_Add drops down PM_AddNode. Its two items run the same handlers as the tree popup's two
    // add items.
    Tb_Add->SetStyle(tbsDropDown);
    Tb_Add->SetDropdownMenu(PM_AddNode);
    Tb_Del = Button(TB_Tree, "Tb_Del", glyphDelete, "删除事件");
    Tb_Up = Button(TB_Tree, "Tb_Up", glyphUp, "事件上调");
    Tb_Down = Button(TB_Tree, "Tb_Down", glyphDown, "事件下调");
    Tb_Find = Button(TB_Tree, "Tb_Find", glyphFind, "查找事件");
    Tb_Find->SetVisible(false);
    Ed_Find = FindBox(this, Panel1, "Ed_Find", FindEventPlaceholder);
    TV = new TTreeViewControl(this);
    TV->SetName("TV");
    TV->SetParent(Panel1);
    TV->SetAlign(alClient);
    TV->SetImages(TreeImages());
    TV->SetIndent(19);
    TV->SetPopupMenu(PM_TV);
    TV->SetDragMode(dmAutomatic);
    TV->SetColor(clWhite);

    SL = new TSplitter(this);
    SL->SetParent(this);
    SL->SetAlign(alLeft);
    // Left-aligned controls are ordered by their left edge. Placing the splitter at Panel1's
    // width, 209, keeps it just to the right of the tree panel.
    SL->SetLeft(Panel1->Width());
    SL->SetWidth(2);

    Panel2 = new TPanel(this);
    Panel2->SetName("Panel2");
    Panel2->SetParent(this);
    Panel2->SetAlign(alClient);
    Panel2->SetBevelOuter(bvNone);
    Panel2->SetCaption("");
    TB_Text = new TToolBar(this);
    TB_Text->SetParent(Panel2);
    TB_Text->SetAlign(alTop);
    TB_Text->SetImages(ToolImages());
    TB_Text->SetDragMode(dmAutomatic);
    TB_Color = Button(TB_Text, "TB_Color", glyphColor, "设置背景颜色");
    TB_Font = Button(TB_Text, "TB_Font", glyphFont, "字体设置");
    TB_Save = Button(TB_Text, "TB_Save", glyphSave, "保存");
    TB_Undo = Button(TB_Text, "TB_Undo", glyphUndo, "撤消");
    TB_Undo->SetEnabled(false);
    TB_Redo = Button(TB_Text, "TB_Redo", glyphRedo, "还原");
    TB_Redo->SetEnabled(false);
    TB_Search = Button(TB_Text, "TB_Search", glyphFind, "查找文本");
    TB_Search->SetVisible(false);
    TB_Print = Button(TB_Text, "TB_Print", glyphPrint, "打印");
    // This must come after TB_Tree and TB_Text both exist, because DrawToolGlyphs invalidates both
    // bars. It runs here, after the last button is added.
    DrawToolGlyphs();
    // This is the find-text box that Ed_TextMouseDown and TB_SearchClick use. A press into it
    // clears the placeholder, just as entering it by the keyboard does.
    Ed_Text = FindBox(this, Panel2, "Ed_Text", FindTextPlaceholder);
    RE_Text = new TRichEdit(this);
    RE_Text->SetName("RE_Text");
    RE_Text->SetParent(Panel2);
    RE_Text->SetAlign(alClient);
    RE_Text->SetScrollBars(ssVertical);
    RE_Text->SetWantTabs(true);
    RE_Text->SetPopupMenu(PM_Text);
    RE_Text->Font().SetCharset(GB2312_CHARSET);

    AL = new TActionList(this);
    // Each action is stored through the member reference and attached to AL. Menu items and
    // buttons then reach their handlers through Execute.
    auto action = [this](TAction *&target, const char *name) {
        target = new TAction(this);
        target->SetName(name);
        target->SetActionList(AL);
    };
    action(AT_AddNode, "AT_AddNode");
    action(AT_DelNode, "AT_DelNode");
    action(AT_Rename, "AT_Rename");
    action(AT_Refresh, "AT_Refresh");
    action(AT_Exit, "AT_Exit");
    action(AT_Save, "AT_Save");

    TM_Alarm = new TTimer(this);
    // The timer is created disabled with a one-second interval. It ticks TM_AlarmTimer only after
    // other code enables it.
    TM_Alarm->SetEnabled(false);
    TM_Alarm->SetInterval(1000);

    TI = new TTrayIcon(this);
    TI->SetHint("Mossbrook");
    TI->SetIcon(ProgramImage(64));  // notification areas scale it down to their size
    TI->SetPopupMenu(PM_Tray);
}

void TFm_Main::ConnectHandlers()
{
    // ConnectHandlers dereferences every item, button and control made by BuildMenus and
    // BuildPanels, so it must run after both.
    auto click = [this](TMenuItem *item, void (TFm_Main::*handler)(TObject *)) {
        item->OnClick = [this, handler](TObject *s) { (this->*handler)(s); };
    };
    // run sends a menu item through its action, so TI_DelNode reaches AT_DelNodeExecute by the
    // same path as Tb_Del.
    auto run = [](TMenuItem *item, TAction *action) { item->OnClick = [action](TObject *) { action->Execute(); }; };

    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    AT_AddNode->OnExecute = [this](TObject *s) { AT_AddNodeExecute(s); };
    AT_Refresh->OnExecute = [this](TObject *s) { AT_RefreshExecute(s); };
    AT_Save->OnExecute = [this](TObject *s) { AT_SaveExecute(s); };
    AT_DelNode->OnExecute = [this](TObject *s) { AT_DelNodeExecute(s); };
    AT_Rename->OnExecute = [this](TObject *s) { AT_RenameExecute(s); };
    AT_Exit->OnExecute = [this](TObject *s) { AT_ExitExecute(s); };
    SL->OnMoved = [this](TObject *s) { SLMoved(s); };

    TV->OnChange = [this](TObject *s, TTreeNode *n) { TVChange(s, n); };
    TV->OnEdited = [this](TObject *s, TTreeNode *n, std::string &t) { TVEdited(s, n, t); };
    TV->OnKeyDown = [this](TObject *s, int &k, TShiftState sh) { TVKeyDown(s, k, sh); };
    TV->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) { TVMouseDown(s, b, sh, x, y); };
    TV->OnCustomDrawItem = [this](TObject *s, TTreeNode *n, TFont &f) { TVCustomDrawItem(s, n, f); };
    TV->OnDragOver = [this](TObject *s, TObject *src, int x, int y, TDragState st, bool &a) { TVDragOver(s, src, x, y, st, a); };
    TV->OnDragDrop = [this](TObject *s, TObject *src, int x, int y) { TVDragDrop(s, src, x, y); };
    Tb_Add->OnClick = [this](TObject *s) { Tb_AddClick(s); };
    // Tb_Del executes the action rather than calling a handler, so the button and the tree popup's
    // delete item share one path.
    Tb_Del->OnClick = [this](TObject *) { AT_DelNode->Execute(); };
    Tb_Up->OnClick = [this](TObject *s) { Tb_UpClick(s); };
    Tb_Down->OnClick = [this](TObject *s) { Tb_DownClick(s); };
    Tb_Find->OnClick = [this](TObject *s) { Tb_FindClick(s); };
    Ed_Find->OnChange = [this](TObject *s) { Ed_FindChange(s); };
    Ed_Find->OnKeyDown = [this](TObject *s, int &k, TShiftState sh) { Ed_FindKeyDown(s, k, sh); };
    Ed_Find->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) { Ed_FindMouseDown(s, b, sh, x, y); };
    PM_TV->OnPopup = [this](TObject *s) { PM_TVChange(s); };
    PM_AddNode->OnPopup = [this](TObject *s) { PM_AddNodeChange(s); };
    click(TI_AddNode, &TFm_Main::TI_AddNodeClick);
    click(TI_Add, &TFm_Main::TI_AddNodeClick);
    click(TI_AddChildNode, &TFm_Main::TI_AddChildNodeClick);
    click(TI_AddChild, &TFm_Main::TI_AddChildNodeClick);
    run(TI_DelNode, AT_DelNode);
    run(TI_Rename, AT_Rename);
    click(TI_Expand, &TFm_Main::TI_ExpandClick);
    click(TI_Collapse, &TFm_Main::TI_CollapseClick);

    // Each tick of the one-second timer calls TM_AlarmTimer.
    TM_Alarm->SetOnTimer([this](TObject *s) { TM_AlarmTimer(s); });
    TI->OnClick = [this](TObject *s) { TIClick(s); };
    click(N8, &TFm_Main::N8Click);
    click(N34, &TFm_Main::N34Click);
    // The File menu's item and the tray's last item share one handler.
    click(N3, &TFm_Main::N34Click);
    for (TMenuItem *theme : {TI_01, TI_02, TI_03, TI_04, TI_05, TI_06})
        theme->OnClick = [this, theme](TObject *) { ThemeClick(theme); };
    // Each tray twin runs its main-menu twin's command.
    auto pair = [&](TMenuItem *main, TMenuItem *twin, void (TFm_Main::*handler)(TObject *)) {
        click(main, handler);
        click(twin, handler);
    };
    // Mossbrook1 and N16 are bound to one about handler in ConnectEditingHandlers, like N30 and
    // N24.
    pair(MI_AutoRun, MI_AutoRun1, &TFm_Main::MI_AutoRunClick);
    pair(N37, N39, &TFm_Main::N37Click);
    pair(N29, N36, &TFm_Main::N29Click);
    pair(N5, N21, &TFm_Main::N5Click);
    pair(N9, N17, &TFm_Main::N9Click);
    pair(N23, N28, &TFm_Main::N23Click);
    pair(N13, N20, &TFm_Main::N13Click);
    pair(N10, N19, &TFm_Main::N10Click);
    pair(N14, N22, &TFm_Main::N14Click);
    // The editor, find-text and alarm-item bindings are made last, once every control they touch
    // exists.
    ConnectEditingHandlers();
}
