// The rich-text editor: bodies load as rich text or, when not rich text, as plain code page 936
// text; the modified mark; the single-level undo toggle; selection, find and attributes.
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/RichEdit.h"

#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

struct RichEditTest : testing::Test {
    TForm Form{nullptr};
    TRichEdit *Edit = new TRichEdit(&Form);
    void SetUp() override { Edit->SetParent(&Form); }
    void Type(const QString &text)
    {
        QTextCursor c = Edit->Editor()->textCursor();
        c.movePosition(QTextCursor::End);
        Edit->Editor()->setTextCursor(c);
        for (QChar ch : text) Edit->Editor()->textCursor().insertText(ch);
    }
};

TEST_F(RichEditTest, BodiesRoundTripAsRichTextAndPlainBytesLoadAsText)
{
    Edit->SetText("会议记录");
    Edit->SetSelStart(0);
    Edit->SetSelLength(2);
    Edit->SelAttributes().SetStyle(TFontStyles{fsBold});
    TMemoryStream saved;
    Edit->Lines().SaveToStream(saved);
    Edit->Clear();
    saved.SetPosition(0);
    Edit->Lines().LoadFromStream(saved);
    EXPECT_EQ(Edit->Text(), "会议记录");
    Edit->SetSelStart(1);
    EXPECT_TRUE(Edit->SelAttributes().Style().Contains(fsBold));
    Edit->SetSelStart(3);
    EXPECT_FALSE(Edit->SelAttributes().Style().Contains(fsBold));

    TMemoryStream plain;
    const std::string ansi = ToAnsi("第一行\r\n<b>不是网页</b>");
    plain.WriteBuffer(ansi.data(), static_cast<int64_t>(ansi.size()));
    plain.SetPosition(0);
    Edit->Lines().LoadFromStream(plain);
    ASSERT_EQ(Edit->Lines().Count(), 2);
    EXPECT_EQ(Edit->Lines()[1], "<b>不是网页</b>");
}

TEST_F(RichEditTest, UndoIsASingleLevelToggle)
{
    Edit->SetText("abc");
    Edit->SetModified(false);
    Type("X");
    EXPECT_TRUE(Edit->Modified());
    ASSERT_EQ(Edit->Text(), "abcX");
    Edit->Perform(EM_UNDO);
    EXPECT_EQ(Edit->Text(), "abc");
    Edit->Perform(EM_UNDO);  // undoes the undo
    EXPECT_EQ(Edit->Text(), "abcX");
    Edit->Perform(EM_UNDO);
    EXPECT_EQ(Edit->Text(), "abc");
    Type("Y");  // a new change: the next undo takes it back, not the old one
    Edit->Perform(EM_UNDO);
    EXPECT_EQ(Edit->Text(), "abc");
}

TEST_F(RichEditTest, FindIsCaseSensitiveAndStartsWhereAsked)
{
    Edit->SetText("Mossbrook notes, mossbrook reminders");
    EXPECT_EQ(Edit->FindText("mossbrook", 0, Edit->GetTextLen(), stMatchCase), 17);
    EXPECT_EQ(Edit->FindText("Mossbrook", 1, Edit->GetTextLen(), stMatchCase), -1);
    EXPECT_EQ(Edit->FindText("Mossbrook", 1, Edit->GetTextLen(), 0), 17);
    Edit->SetSelStart(17);
    Edit->SetSelLength(9);
    EXPECT_EQ(Edit->SelText(), "mossbrook");
    EXPECT_EQ(Edit->SelStart(), 17);
}

TEST_F(RichEditTest, DefaultAttributesSetTheFontOfNewText)
{
    TFont font;
    font.SetName("Arial");
    font.SetSize(14);
    font.SetColor(clBlue);
    Edit->DefAttributes().Assign(font);
    EXPECT_EQ(Edit->DefAttributes().Size(), 14);
    EXPECT_EQ(Edit->DefAttributes().Color(), clBlue);
    Edit->SetText("x");
    Edit->SetSelStart(1);
    EXPECT_EQ(Edit->SelAttributes().Size(), 14);
}

}  // namespace
