/*
 * Shows a read-only About window made of two memos, filled from fixed line tables. The FM_About
 * global keeps at most one window alive: OpenAboutWindow creates and shows it only when the global
 * is empty. FormClose frees the window and clears the global, and the destructor clears it too if
 * it still points here. The main window's menu handler simply calls OpenAboutWindow.
 */
#include "app/FmAbout.h"

#include "app/FmMain.h"
#include "app/WindowFrame.h"
#include "platform/ui/controls/Memo.h"

#include <string>

TFM_About *FM_About = nullptr;

namespace {

// The left memo takes 193 of the 580 pixels; the right memo fills the remaining 387.
constexpr int DesignedClientWidth = 580;  // designed client size
constexpr int DesignedClientHeight = 377;
constexpr int Memo1Width = 193;           // the left memo's width

const char *const AboutLines[] = {
    "联系方式：",
    "作者：Mossbrook 开发组",
    "邮箱：暂未公开",
    "网站：暂未公开",
    "",
    "当前版本V1.1５",
    "",
    "功能描述：",
    "1、记事本功能。",
    "2、密码管理功能。",
    "3、提醒功能。",
};

const char *const ReleaseLines[] = {
    "发布信息：",
    "",
    "版本 V1.15 03-31-2011",
    "－ 增加了工具栏主题选择功能。",
    "",
    "版本 V1.14 01-21-2011",
    "－ 增加了打印设置功能。",
    "－ 打印时使用选定的打印机。",
    "",
    "版本 V1.13 01-19-2011",
    "－ 增加了文本字体设置功能。",
    "",
    "版本 V1.12 7-24-2009",
    "－ 增加了根结点字体加粗选项。",
    "",
    "版本 V1.11 7-21-2009",
    "－ 增加了一键备份功能。",
    "",
    "版本 V1.10 7-10-2009",
    "－ 增加了退出时需密码确认选项。",
    "",
    "版本 V1.09 7-02-2009",
    "－ 增加了从数据库刷新列表功能。",
    "",
    "版本 V1.08 6-18-2009",
    "－ 增加了查找文本功能。",
    "",
    "版本 V1.07 6-17-2009",
    "－ 增加了查找事件功能。",
    "",
    "版本 V1.06 6-16-2009",
    "－ 增加了记住密码功能。",
    "－ 增加了自动登陆功能。",
    "",
    "版本 V1.05 6-15-2009",
    "－ 增加了关闭声音提示选项。",
    "",
    "版本 V1.04 6-14-2009",
    "－ 增加了只在工作日提醒的选项。",
    "",
    "版本 V1.03 6-13-2009",
    "－ 增加了自定义提醒类型。",
    "－ 提醒窗口可以查看事件详情。",
    "",
    "版本 V1.02 6-12-2009",
    "－ 增加了事件拖放功能。",
    "",
    "版本 V1.01 6-11-2009",
    "－ 修正了若干显示问题。",
    "",
    "版本 V1.00 6-10-2009",
    "－ 正式发布。",
    "",
    "版本 V1.00 Beta 5-27-2009",
    "－ 第一次发布。",
};

// Every line, the last included, ends with CRLF, and each empty entry becomes a blank line.
template <size_t N>
std::string JoinLines(const char *const (&lines)[N])
{
    std::string text;
    for (const char *line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Both memos are read-only and pass their key presses to the form's MemoKeyDown, which closes the
// window on Escape.
TMemo *NewMemo(TFM_About *form, const char *name, TAlign align)
{
    auto *memo = new TMemo(form);
    memo->SetName(name);
    memo->SetParent(form);
    memo->SetAlign(align);
    memo->SetReadOnly(true);
    memo->OnKeyDown = [form](TObject *s, int &key, TShiftState shift) { form->MemoKeyDown(s, key, shift); };
    return memo;
}

}  // namespace

TFM_About::TFM_About(TComponent *owner) : TForm(owner)
{
    SetName("FM_About");
    SetBorderStyle(bsSingle);
    BSF = AttachWindowFrame(*this, biSystemMenu | biMaximize | biRollUp);
    DesktopOwned = true;
    SetClientWidth(DesignedClientWidth);
    SetClientHeight(DesignedClientHeight);

    Memo1 = NewMemo(this, "Memo1", alLeft);
    Memo1->SetWidth(Memo1Width);
    Memo2 = NewMemo(this, "Memo2", alClient);
    // Only the release memo scrolls, because its list is far longer than the window.
    Memo2->SetScrollBars(ssVertical);
    Memo1->Lines().SetText(JoinLines(AboutLines));
    Memo2->Lines().SetText(JoinLines(ReleaseLines));

    OnShow = [this](TObject *s) { FormShow(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    // DoCreate runs last, once the memos and handlers are in place.
    DoCreate();
}

TFM_About::~TFM_About()
{
    // The global is cleared only while it still points to this window, so it never holds a
    // destroyed one.
    if (FM_About == this) FM_About = nullptr;
}

void TFM_About::FormShow(TObject *) { SetCaption("Mossbrook"); }

void TFM_About::MemoKeyDown(TObject *, int &key, TShiftState)
{
    if (key == VK_ESCAPE) Close();
}

void TFM_About::FormClose(TObject *, TCloseAction &action)
{
    // caFree destroys the window after it closes. Clearing the global at once lets OpenAboutWindow
    // build a fresh window next time.
    action = caFree;
    FM_About = nullptr;
}

void OpenAboutWindow()
{
    // An open window is neither raised nor recreated.
    if (FM_About) return;
    FM_About = new TFM_About(nullptr);
    FM_About->SetPosition(poScreenCenter);
    FM_About->Show();
}

void TFm_Main::Mossbrook1Click(TObject *) { OpenAboutWindow(); }
