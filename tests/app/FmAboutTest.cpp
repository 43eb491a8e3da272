// The About window: opened at most once, its texts, Esc closing it and the global going back to none.
#include <gtest/gtest.h>

#include "app/FmAbout.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Memo.h"
#include "tests/support/RealInput.h"

#include <QScrollBar>
#include <QTextEdit>

namespace {

TEST(FmAboutTest, OpensOnceShowsTheTextsAndEscClosesIt)
{
    OpenAboutWindow();
    TFM_About *first = FM_About;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(first->Caption(), "Mossbrook");
    EXPECT_EQ(first->ClientWidth(), 580);
    EXPECT_EQ(first->Memo1->Width(), 193);

    OpenAboutWindow();  // a second command while it is open changes nothing
    EXPECT_EQ(FM_About, first);
    int abouts = 0;
    for (int i = 0; i < Application->FormCount(); ++i)
        abouts += dynamic_cast<TFM_About *>(Application->Forms(i)) != nullptr;
    EXPECT_EQ(abouts, 1);

    EXPECT_EQ(first->Memo1->Lines().IndexOf("当前版本V1.1５"), 5);
    EXPECT_NE(first->Memo1->Lines().IndexOf("3、提醒功能。"), -1);
    TStrings &history = first->Memo2->Lines();
    EXPECT_EQ(history[0], "发布信息：");
    const int newest = history.IndexOf("版本 V1.15 03-31-2011");
    const int oldest = history.IndexOf("版本 V1.00 Beta 5-27-2009");
    ASSERT_NE(newest, -1);
    ASSERT_GT(oldest, newest);
    EXPECT_EQ(history[newest + 1], "－ 增加了工具栏主题选择功能。");
    EXPECT_EQ(history[oldest + 1], "－ 第一次发布。");
    EXPECT_TRUE(first->Memo1->ReadOnly());
    EXPECT_TRUE(first->Memo2->ReadOnly());

    realinput::Activate(first);
    realinput::Click(first->Memo2);
    realinput::Key(Qt::Key_Escape);
    EXPECT_EQ(FM_About, nullptr);
    Application->ProcessMessages();  // the window is freed after its close
    EXPECT_FALSE(Application->HasForm(first));

    OpenAboutWindow();  // and can be opened again
    ASSERT_NE(FM_About, nullptr);
    EXPECT_TRUE(FM_About->Visible());
    FM_About->Close();
    Application->ProcessMessages();
    EXPECT_EQ(FM_About, nullptr);
}

// The window once opened with its release history scrolled to the oldest release.
TEST(FmAboutTest, OpensAtTheTop)
{
    OpenAboutWindow();
    ASSERT_NE(FM_About, nullptr);
    Application->ProcessMessages();
    for (TMemo *memo : {FM_About->Memo1, FM_About->Memo2}) {
        QTextEdit *editor = memo->Editor();
        EXPECT_EQ(editor->verticalScrollBar()->value(), 0) << memo->Name();
        EXPECT_EQ(editor->textCursor().position(), 0) << memo->Name();
    }
    EXPECT_GT(FM_About->Memo2->Editor()->verticalScrollBar()->maximum(), 0);  // the history is longer than the window
    FM_About->Close();
    Application->ProcessMessages();
}

}  // namespace
