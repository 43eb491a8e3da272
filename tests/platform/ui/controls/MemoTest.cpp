// Memo lines: one per paragraph, edited in place, with the framework's bounds errors; the memo keeps
// pasted text plain, the rich edit keeps the formatting of lines it does not touch.
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/Memo.h"
#include "platform/ui/controls/RichEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

TEST(Memo, LinesAreParagraphsEditedWhereTheyStand)
{
    TForm form(nullptr);
    TMemo memo(&form);
    memo.SetParent(&form);
    TStrings &lines = memo.Lines();
    EXPECT_EQ(lines.Count(), 0);
    lines.Add("b");
    lines.Insert(0, "a");   // before the first
    lines.Add("d");         // after the last
    lines.Insert(2, "c");   // between
    lines.Put(3, "当前版本");
    EXPECT_EQ(lines.Text(), "a\r\nb\r\nc\r\n当前版本\r\n");
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\n当前版本");
    lines.Delete(3);  // the last line goes with the paragraph end before it
    lines.Delete(0);
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"b", "c"}));
    EXPECT_THROW(lines.Delete(2), Exception);
    EXPECT_THROW(lines.Insert(3, "x"), Exception);
    lines.Delete(1);
    lines.Delete(0);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_FALSE(memo.Editor()->acceptRichText());
}

TEST(Memo, RichEditLinesKeepTheFormattingOfTheOthers)
{
    TForm form(nullptr);
    TRichEdit edit(&form);
    edit.SetParent(&form);
    edit.Lines().SetText("粗体\r\n普通");
    QTextCursor bold(edit.Editor()->document()->firstBlock());
    bold.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(f);
    edit.Lines().Put(1, "改过");
    edit.Lines().Add("新行");
    const QTextBlock first = edit.Editor()->document()->firstBlock();
    EXPECT_EQ(first.text().toStdString(), "粗体");
    EXPECT_EQ(first.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(edit.Lines().Count(), 3);
}

}  // namespace
