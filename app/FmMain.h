// TFm_Main, the program's one long-lived window: the event tree on the left, the selected event's
// rich-text body on the right, a menu bar, two tool bars, pop-up menus, a status bar, the tray icon
// and the one-second reminder timer. Its creation reads the paths, the start-with-Windows state and
// Config.ini and loads the stored theme into SKD_Main, the skin every window draws from; LoadData
// (after the log-in) builds the tree and starts the reminders. It carries the tree commands, the
// reminder tick and acknowledgement, the tray behaviour, the exit commands, the theme items and the
// options. Minimising or closing it hides the program in the tray; only the exit commands end it.
#pragma once

#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/Messages.h"

#include <string>

class TbsSkinFrame;
class TbsSkinMainMenuBar;
class TAction;
class TActionList;
class TEdit;
class TMainMenu;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRichEdit;
class TSplitter;
class TStatusBar;
class TbsSkinData;
class TOfficeHint;
class TTimer;
class TToolBar;
class TToolButton;
class TTrayIcon;
class TTreeNode;
class TTreeViewControl;

// Status-bar panels.
constexpr int sbProgress = 0;  // progress and results of long commands
constexpr int sbCurrent = 1;   // "当前事件：" and the title
constexpr int sbSaved = 2;     // result of saving

// The find boxes' placeholder texts, shown in silver until the user types.
inline constexpr const char *FindEventPlaceholder = "请输入你要查找的事件名";  // Ed_Find
inline constexpr const char *FindTextPlaceholder = "请输入你要查找的关键字";   // Ed_Text
inline constexpr unsigned PlaceholderColor = 0xC0C0C0;                          // silver

// Posted to the main window: the event whose body could not be stored is selected again.
constexpr UINT WM_RESELECTUNSAVED = WM_USER + 300;

// The main window.
class TFm_Main : public TForm {
public:
    explicit TFm_Main(TComponent *owner);
    ~TFm_Main() override;

    // --- make-up ---------------------------------------------------------------------------------
    TbsSkinFrame *BSF;  // the skinned frame
    TMainMenu *MMenu;
    TbsSkinMainMenuBar *MenuBar;  // shows MMenu under the caption
    TMenuItem *N33, *N34;                                                      // 文件: 退出
    TMenuItem *N35, *MI_AutoRun, *N37, *N29, *N5, *N9, *N23, *N13, *N10, *N14, *N30, *N24;  // 选项
    TMenuItem *N40, *N42, *TI_01, *TI_02, *TI_03, *TI_04, *TI_05, *TI_06;     // 界面设置: 主题文件
    TMenuItem *N47, *Mossbrook1;                                               // 帮助
    TPanel *Panel1;
    TToolBar *TB_Tree;
    TToolButton *Tb_Add, *Tb_Del, *Tb_Up, *Tb_Down, *Tb_Find;
    TEdit *Ed_Find;
    TTreeViewControl *TV;
    TSplitter *SL;
    TPanel *Panel2;
    TToolBar *TB_Text;
    TToolButton *TB_Color, *TB_Font, *TB_Save, *TB_Undo, *TB_Redo, *TB_Search, *TB_Print;
    TEdit *Ed_Text;
    TRichEdit *RE_Text;
    TStatusBar *SBar;
    TPopupMenu *PM_TV;
    TMenuItem *TI_AddNode, *TI_AddChildNode, *TI_DelNode, *TI_Rename, *TI_Expand, *TI_Collapse, *TI_Alarm;
    TPopupMenu *PM_AddNode;
    TMenuItem *TI_Add, *TI_AddChild;
    TPopupMenu *PM_Text;
    TMenuItem *MI_Copy, *MI_Paste, *MI_Cut, *MI_SelectAll, *MI_Font;
    TPopupMenu *PM_Tray;
    TMenuItem *N16, *N8, *Edit2, *N3;
    TMenuItem *MI_AutoRun1, *N39, *N36, *N21, *N17, *N28, *N20, *N19, *N22, *N32, *N25;  // tray twins
    TActionList *AL;
    TAction *AT_AddNode, *AT_DelNode, *AT_Rename, *AT_Refresh, *AT_Exit, *AT_Save;
    TTimer *TM_Alarm;
    TTrayIcon *TI;  // the icon in the notification area
    TbsSkinData *SKD_Main;     // the theme in use, the skin of every window
    TOfficeHint *OfficeHint1;  // draws every hint as a rounded office-style window

    // --- creation, loading, closing ----------------------------------------------------------------
    void FormCreate(TObject *sender);
    void LoadData();
    void AT_RefreshExecute(TObject *sender);
    void N10Click(TObject *sender);  // "从数据库刷新" (Options; tray twin N19)
    // Asks whether to save a changed body before it is replaced; false when the answer was Yes and
    // storing failed (the user has been told).
    bool AskSaveChanges();
    void AT_SaveExecute(TObject *sender);
    void FormClose(TObject *sender, TCloseAction &action);
    // The session ends (log-out, shutdown): the closing steps run with no question, since none can
    // be asked now; a changed body is saved and the exit password is not asked for.
    void EndOfSession();
    void SLMoved(TObject *sender);

    // --- tree commands -------------------------------------------------------------------------------
    void TVChange(TObject *sender, TTreeNode *node);
    void Tb_AddClick(TObject *sender);
    void TI_AddNodeClick(TObject *sender);
    void TI_AddChildNodeClick(TObject *sender);
    void AT_AddNodeExecute(TObject *sender);
    // The add window has closed: unless an added event now fills the editor, the selected event's
    // body comes back into the editor the add window cleared.
    void AddWindowClosed();
    void AT_DelNodeExecute(TObject *sender);
    void AT_RenameExecute(TObject *sender);
    void TVEdited(TObject *sender, TTreeNode *node, std::string &text);
    void Tb_UpClick(TObject *sender);
    void Tb_DownClick(TObject *sender);
    void TVKeyDown(TObject *sender, int &key, TShiftState shift);
    void TVMouseDown(TObject *sender, TMouseButton button, TShiftState shift, int x, int y);
    void SelectNodeAt(int x, int y);
    void TI_ExpandClick(TObject *sender);
    void TI_CollapseClick(TObject *sender);
    void TVCustomDrawItem(TObject *sender, TTreeNode *node, TFont &font);
    void TVDragOver(TObject *sender, TObject *source, int x, int y, TDragState state, bool &accept);
    void TVDragDrop(TObject *sender, TObject *source, int x, int y);
    void Tb_FindClick(TObject *sender);
    void Ed_FindChange(TObject *sender);
    void Ed_FindKeyDown(TObject *sender, int &key, TShiftState shift);
    void Ed_FindMouseDown(TObject *sender, TMouseButton button, TShiftState shift, int x, int y);
    void N14Click(TObject *sender);  // "一键备份" (Options; tray twin N22)
    void PM_TVChange(TObject *sender);
    void PM_AddNodeChange(TObject *sender);

    // --- tray, reminders, exit, options --------------------------------------------------------------
    void TM_AlarmTimer(TObject *sender);
    void AT_ExitExecute(TObject *sender);
    void TIClick(TObject *sender);  // a click on the tray icon
    void N8Click(TObject *sender);  // "显示主界面" (tray menu)
    void BSFMinimize(TObject *sender);
    void N34Click(TObject *sender);  // "退出" (File)
    // Loads the item's theme folder; only a theme that loaded is ticked and stored, a failure is
    // shown with its cause and leaves the look, the tick and the stored theme as they were.
    void ThemeClick(TMenuItem *item);
    void MI_AutoRunClick(TObject *sender);
    void N37Click(TObject *sender);  // "取消自动登陆" (Options; tray twin N39)
    void N29Click(TObject *sender);  // "退出时需密码确认" (Options; tray twin N36)
    void N5Click(TObject *sender);  // "关闭声音提示" (Options; tray twin N21)
    void N9Click(TObject *sender);  // "显示查找事件功能" (Options; tray twin N17)
    void N23Click(TObject *sender);  // "显示查找文本功能" (Options; tray twin N28)
    void N13Click(TObject *sender);  // "根结点字体加粗" (Options; tray twin N20)

    // --- Editor commands, find text, printing, change reminder, About ------------------------------
    // (FmMainEditor.cpp, FmMainPrint.cpp, FmAlarm.cpp, FmAbout.cpp)
    // Hooks the handlers below to their controls and menu items; ConnectHandlers calls it.
    void ConnectEditingHandlers();
    void RE_TextChange(TObject *sender);
    void RE_TextKeyDown(TObject *sender, int &key, TShiftState shift);
    void TB_UndoClick(TObject *sender);
    void TB_RedoClick(TObject *sender);
    void MI_CopyClick(TObject *sender);
    void MI_PasteClick(TObject *sender);
    void MI_CutClick(TObject *sender);
    void MI_SelectAllClick(TObject *sender);
    void MI_FontClick(TObject *sender);
    void PM_TextChange(TObject *sender);
    void TB_FontClick(TObject *sender);
    void TB_ColorClick(TObject *sender);
    void N30Click(TObject *sender);  // "文本字体设置" (Options; tray twin N32)
    void TB_SaveClick(TObject *sender);
    void TB_SearchClick(TObject *sender);
    void Ed_TextChange(TObject *sender);
    void Ed_TextKeyDown(TObject *sender, int &key, TShiftState shift);
    void Ed_TextMouseDown(TObject *sender, TMouseButton button, TShiftState shift, int x, int y);
    void TB_PrintClick(TObject *sender);
    void N24Click(TObject *sender);  // "打印设置" (Options; tray twin N25)
    void TI_AlarmClick(TObject *sender);
    void Mossbrook1Click(TObject *sender);  // tray twin N16

    // Brings the program back from the tray ("显示主界面").
    void ShowFromTray();
    // Hides the program in the tray.
    void HideToTray();
    // The main window is on screen: shown, neither minimised nor hidden with the application.
    bool OnScreen() const;
    // Writes a status panel; panels 0 and 1 then take the width of their text.
    void SetStatus(int panel, const std::string &text);
    // Rewrites the structure files from the tree.
    void SaveStructure();
    // `second`, the next sibling of `first`, moves before it, in the tree and in the table's order.
    void SwapWithNext(TTreeNode *first, TTreeNode *second);

protected:
    void Dispatch(TMessage &message) override;

private:
    void BuildMenus();
    void BuildPanels();
    // Draws the tool bars' glyphs for the bars' face and text, which the theme lends.
    void DrawToolGlyphs();
    void ConnectHandlers();
    void ApplySettings();
    // Settings the file refused at start (a full disk, a read-only folder): the program says so once
    // and runs on; a later reminder tick writes them once the file takes them.
    void ReportUnwrittenSettings(const std::string &cause);
    void WriteUnwrittenSettings();
    void LoadTheme();
    TMenuItem *ThemeItem(int index) const;  // TI_01 .. TI_06
    void TickTheme(int index);              // ticks that theme item alone; -1 unticks all
    void ClearEditor();
    bool StoreBody(int id);
    void SaveBodyUnasked();  // at the session's end; a failure goes to the log
    // A body that could not be stored stays in the editor, its event selected again, rather than
    // being cleared away by the next event's; false when its node is gone too.
    bool KeepUnsavedBody();
    TTreeNode *NodeOfCurrentEvent();  // the node of the event the editor shows, nullptr when gone

    bool FKeepingUnsavedBody = false;
    // A missing event's node is being removed: the selection that moves meanwhile is shown after.
    bool FRemovingMissingEvent = false;

    bool FSessionEnding = false;

    bool FTickFailed = false;  // the last reminder check failed and was reported

    // The tree shows the store's whole tree: only then may the structure files be rewritten from it
    // (a load that failed leaves an empty or partial tree that would replace them).
    bool FTreeLoaded = false;
    TWindowState FStateBeforeTaskBar = wsNormal;  // what a window waiting on the task bar restores to
    bool FSettingsUnwritten = false;  // the start's settings are still to be written
};

extern TFm_Main *Fm_Main;  // the main window, for the program's whole run

// The themes of the theme menu, in its order.
inline constexpr const char *ThemeNames[] = {"Corner", "Creative", "MossLine", "Express", "Mac", "VistaLight"};
// The theme item a stored theme path ticks: the first theme name found (ignoring case) anywhere in
// the file's folder path; -1 for none and for a compressed (".skn") theme.
int ThemeIndexOfPath(const std::string &path);
// The skin every window's skinned parts draw from: the main window's, nullptr before it exists.
TbsSkinData *MainSkinData();
// The status-bar width rule: the text's length in 8-bit bytes times 8, less 20, never below 0.
int StatusTextWidth(const std::string &text);
