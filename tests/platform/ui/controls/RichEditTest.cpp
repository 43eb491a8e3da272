// The rich-text editor: bodies load as rich text or, when not rich text, as plain code page 936
// text; the modified mark; the single-level undo toggle; selection, find and attributes; the style
// and redo keys.
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/CompactBody.h"
#include "platform/ui/controls/RichEdit.h"
#include "tests/support/RealInput.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextList>
#include <QTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// A rich edit filling a shown form, for tests that need it painted or typed into.
TRichEdit *ShownRichEdit(TForm &form)
{
    form.SetBounds(100, 100, 300, 200);
    auto *edit = new TRichEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(0, 0, 300, 200);
    form.Show();
    return edit;
}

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
// that would read as markup or as the compact form is stored in the compact form, so it too comes
// back as the text it is.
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
        {QString(QChar(0)) + QStringLiteral("MBRT\u0001 looks compact"), false},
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
            EXPECT_TRUE(IsCompactBody(bytes)) << c.typed.toStdString();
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

// Every kind of formatting the editor gives text and paragraphs, saved in the compact form and
// read back into another editor with the same look; markup stored so far reads the same way.
TEST_F(RichEditTest, FormattedBodiesAreStoredCompactlyAndComeBackAlike)
{
    QTextDocument &document = *Edit->Editor()->document();
    Edit->Clear();
    QTextCursor c(&document);
    QTextCharFormat bold, red, big, italicLink;
    bold.setFontWeight(QFont::Bold);
    red.setForeground(QColor(255, 0, 0));
    big.setFontPointSize(18);
    big.setFontFamilies({QStringLiteral("Liberation Serif")});
    italicLink.setFontItalic(true);
    italicLink.setFontUnderline(true);
    italicLink.setAnchorHref(QStringLiteral("https://example.org/"));
    c.insertText(QStringLiteral("普通 "));
    c.insertText(QStringLiteral("粗体"), bold);
    c.insertText(QStringLiteral("红色\t"), red);
    c.insertText(QStringLiteral("大字\u2028换行"), big);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLeftMargin(30);
    c.insertBlock(centred, bold);  // an empty bold paragraph: typing there goes on in bold
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QStringLiteral("链接"), italicLink);
    c.insertBlock();
    const QString look = Edit->Editor()->toHtml();

    TMemoryStream saved;
    Edit->Lines().SaveToStream(saved);
    EXPECT_TRUE(IsCompactBody(saved.Bytes()));

    TRichEdit other(&Form);
    saved.SetPosition(0);
    other.Lines().LoadFromStream(saved);
    EXPECT_EQ(other.Editor()->toHtml().toStdString(), look.toStdString());
    EXPECT_FALSE(other.Modified());

    TMemoryStream stored(look.toStdString());  // markup, as bodies were stored before
    TRichEdit reader(&Form);
    reader.Lines().LoadFromStream(stored);
    TRichEdit markupReader(&Form);
    markupReader.Editor()->setHtml(look);
    EXPECT_EQ(reader.Editor()->toHtml().toStdString(), markupReader.Editor()->toHtml().toStdString());
}

// A body stored in the compact form's first version, its text in UTF-8: "会议 粗体", "粗体" in bold,
// then "第二行".
TEST_F(RichEditTest, BodiesInTheFirstCompactFormStillRead)
{
    const std::string firstForm(
        "\x00\x4d\x42\x52\x54\x01\x00\x00\x00\x04\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00"
        "\x00\x00\x00\x00\x00\x05\x00\x00\x00\x07\x00\x00\x40\x01\x00\x00\x00\x06\x00\x40\x10\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x40\x05\x00\x00\x00\x06\x00\x40\x10\x00\x00\x00\x00\x00\x00\x00\x00\x40\x06"
        "\x00\x00\x00\x06\x00\x40\x10\x00\x00\x00\x00\x00\x00\x00\x00\x40\x07\x00\x00\x00\x06\x00\x40\x10"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x40\x08\x00\x00\x00\x06\x00\x40\x10\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x40\x09\x00\x00\x10\x02\x00\x01\x01\xff\xff\x80\x80\x80\x80\x80\x80\x00\x00\x3f\xf0\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x3f\xf0\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x3f\xf0\x00\x00\x00\x00\x00\x00\x00\x00\x40\x10"
        "\x00\x00\x00\x02\x00\x00\x00\x00\x0a\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x20\x03\x00\x00\x00"
        "\x02\x00\x00\x00\x02\xbc\x00\x00\x00\x00\x00\x00\x00\x04\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00"
        "\x00\x06\x00\x00\x00\x03\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x00\x17\xe4\xbc"
        "\x9a\xe8\xae\xae\x20\xe7\xb2\x97\xe4\xbd\x93\x0a\xe7\xac\xac\xe4\xba\x8c\xe8\xa1\x8c",
        309);
    ASSERT_TRUE(IsCompactBody(firstForm));
    TMemoryStream stored(firstForm);
    Edit->Lines().LoadFromStream(stored);
    QTextDocument &document = *Edit->Editor()->document();
    EXPECT_EQ(document.toRawText(), QStringLiteral("会议 粗体\u2029第二行"));
    QTextBlock::iterator fragment = document.begin().begin();
    EXPECT_NE(fragment.fragment().charFormat().fontWeight(), QFont::Bold);
    ++fragment;
    EXPECT_EQ(fragment.fragment().text(), QStringLiteral("粗体"));
    EXPECT_EQ(fragment.fragment().charFormat().fontWeight(), QFont::Bold);
}

// Lists, tables and pictures are more than the compact form holds: such a body stays markup.
TEST_F(RichEditTest, BodiesWithAListAreStoredAsMarkup)
{
    Edit->Clear();
    QTextCursor c(Edit->Editor()->document());
    c.insertText(QStringLiteral("待办"));
    c.insertList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("第一项"));
    TMemoryStream saved;
    Edit->Lines().SaveToStream(saved);
    EXPECT_EQ(saved.Bytes().rfind("<!DOCTYPE", 0), 0u);
    Edit->Clear();
    saved.SetPosition(0);
    Edit->Lines().LoadFromStream(saved);
    EXPECT_NE(Edit->Editor()->document()->lastBlock().textList(), nullptr);
}

// A damaged compact body is refused with its cause; the editor keeps nothing of it.
TEST_F(RichEditTest, DamagedCompactBodiesAreRefusedWithTheirCause)
{
    Edit->Clear();
    Type(QStringLiteral("粗体"));
    Edit->SelectAll();
    Edit->SelAttributes().SetStyle(TFontStyles{fsBold});
    TMemoryStream saved;
    Edit->Lines().SaveToStream(saved);
    const std::string whole = saved.Bytes();
    ASSERT_TRUE(IsCompactBody(whole));
    for (const std::string &damaged : {whole.substr(0, whole.size() / 2), whole.substr(0, 6) + "garbage"}) {
        TMemoryStream stream(damaged);
        try {
            Edit->Lines().LoadFromStream(stream);
            ADD_FAILURE() << "a damaged body of " << damaged.size() << " bytes was read";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message().rfind("正文已损坏，无法读取：", 0), 0u) << e.Message();
        }
    }
}

// A 50 MB body is read while the window goes on: timers fire and the editor paints before it is
// there, and a save asked for meanwhile stores the whole body, never a part of it.
TEST(RichEditBigBody, TheWindowGoesOnWhileABigBodyIsRead)
{
    TForm form(nullptr);
    TRichEdit *edit = ShownRichEdit(form);
    std::string body;
    for (int n = 0; body.size() < (50u << 20); ++n)
        body += "line " + std::to_string(n) + " of a long body, as notes pile up over the years\n";
    body += "the end";

    struct PaintCounter : QObject {
        int Paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            Paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    edit->Editor()->viewport()->installEventFilter(&counter);
    bool reading = false;
    int ticks = 0;
    std::string savedMeanwhile;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!reading) return;
        ++ticks;
        edit->Editor()->viewport()->update();
        if (ticks == 3) {
            TMemoryStream saved;
            edit->Lines().SaveToStream(saved);
            savedMeanwhile = saved.Bytes();
        }
    });
    timer.start(0);
    counter.Paints = 0;
    TMemoryStream stream(body);
    reading = true;
    edit->Lines().LoadFromStream(stream);
    reading = false;
    EXPECT_GE(ticks, 3);
    EXPECT_GT(counter.Paints, 0);
    EXPECT_EQ(savedMeanwhile, body);
    EXPECT_EQ(edit->Editor()->document()->lastBlock().text(), QStringLiteral("the end"));
    EXPECT_EQ(edit->GetTextLen(), static_cast<int>(body.size()));
    EXPECT_FALSE(edit->Modified());
    EXPECT_FALSE(edit->CanUndo());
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
    TRichEdit *edit = ShownRichEdit(form);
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
