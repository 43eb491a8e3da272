// The rich-text editor: bodies load as rich text or, when not rich text, as plain code page 936
// text; the modified mark; the single-level undo toggle; selection, find and attributes; the style
// and redo keys.
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/RichEdit.h"
#include "tests/support/RealInput.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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

// A body without formatting is stored as its text in code page 936, and comes back the same; a text
// that would read as markup is stored as markup, so it too comes back as the text it is.
TEST_F(RichEditTest, BodiesWithoutFormattingAreStoredAsTheirText)
{
    const struct {
        QString typed;
        bool asText;
    } cases[] = {
        {QStringLiteral("会议记录\n第二行\n\n第四行"), true},
        {QStringLiteral("no\u00A0break"), true},
        {QStringLiteral("<html><body>not markup</body></html>"), false},
        {QStringLiteral("  <!doctype html> also not"), false},
    };
    for (const auto &c : cases) {
        Edit->Clear();
        Type(c.typed);
        TMemoryStream saved;
        Edit->Lines().SaveToStream(saved);
        const std::string bytes = saved.Bytes();
        if (c.asText)
            EXPECT_EQ(bytes, ToAnsiUtf16(c.typed.toStdU16String())) << c.typed.toStdString();
        else
            EXPECT_EQ(bytes.rfind("<!DOCTYPE", 0), 0u) << c.typed.toStdString();
        Edit->Clear();
        saved.SetPosition(0);
        Edit->Lines().LoadFromStream(saved);
        QString loaded = Edit->Editor()->document()->toRawText();
        loaded.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        EXPECT_EQ(loaded, c.typed);
    }
}

// Formatted bodies are stored as markup without the paragraph style it would repeat on every line;
// they load with the same look, and a paragraph with a style of its own keeps it.
TEST_F(RichEditTest, FormattedBodiesKeepTheirLookInCompactMarkup)
{
    Edit->Clear();
    Type(QStringLiteral("粗体\n缩进\n普通"));
    QTextCursor c(Edit->Editor()->document());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    c.movePosition(QTextCursor::NextBlock);
    QTextBlockFormat indented;
    indented.setLeftMargin(40);
    c.mergeBlockFormat(indented);
    TMemoryStream saved;
    Edit->Lines().SaveToStream(saved);
    const std::string bytes = saved.Bytes();
    EXPECT_EQ(bytes.find("margin-top:0px; margin-bottom:0px; margin-left:0px"), std::string::npos);

    Edit->Clear();
    saved.SetPosition(0);
    Edit->Lines().LoadFromStream(saved);
    QTextBlock block = Edit->Editor()->document()->begin();
    ASSERT_EQ(Edit->Editor()->document()->blockCount(), 3);
    EXPECT_EQ(block.text(), QStringLiteral("粗体"));
    EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    for (QTextBlock b = block; b.isValid(); b = b.next()) {
        EXPECT_EQ(b.blockFormat().topMargin(), 0) << b.text().toStdString();
        EXPECT_EQ(b.blockFormat().bottomMargin(), 0) << b.text().toStdString();
    }
    EXPECT_EQ(block.next().blockFormat().leftMargin(), 40);
    EXPECT_EQ(block.next().next().blockFormat().leftMargin(), 0);
    EXPECT_NE(block.next().next().begin().fragment().charFormat().fontWeight(), QFont::Bold);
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

// The keys of the system's rich edit, typed into a shown editor: Ctrl+B, Ctrl+I and Ctrl+U toggle
// the selection's style (and insert nothing), Ctrl+Y redoes what Ctrl+Z undid.
TEST(RichEditKeys, StyleTogglesAndRedo)
{
    TForm form(nullptr);
    form.SetBounds(100, 100, 300, 200);
    auto *edit = new TRichEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(0, 0, 300, 200);
    form.Show();
    realinput::Activate(&form);
    realinput::Click(edit);
    realinput::Type("会议");
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    const struct {
        Qt::Key key;
        TFontStyle style;
    } toggles[] = {{Qt::Key_B, fsBold}, {Qt::Key_I, fsItalic}, {Qt::Key_U, fsUnderline}};
    for (const auto &t : toggles) {
        SCOPED_TRACE(t.key);
        realinput::Key(t.key, Qt::ControlModifier);
        EXPECT_EQ(edit->SelAttributes().Style(), TFontStyles{t.style});
        realinput::Key(t.key, Qt::ControlModifier);
        EXPECT_EQ(edit->SelAttributes().Style(), TFontStyles{});
    }
    EXPECT_EQ(edit->Text(), "会议");
    realinput::Key(Qt::Key_Right);
    realinput::Type("X");
    realinput::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "会议");
    realinput::Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "会议X");
}

}  // namespace
