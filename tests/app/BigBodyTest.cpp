// A big body through the main window: selected by a click it is shown whole, and typed at its end
// and saved by the save button it is stored whole with what was typed, in the form it came in.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmMain.h"
#include "notes/MossTree.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/ui/controls/CompactBody.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeView.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

std::string StoredBody(int id)
{
    struct Body : TEditorLines {
        std::string bytes;
        void Clear() override { bytes.clear(); }
        void LoadFromStream(TStream &s) override { bytes = s.ReadAll(); }
    } body;
    GetNodeTree().GetNode(id, body);
    return body.bytes;
}

// About 3 MB of lines, the first bold when `formatted`, as the program stores them.
std::string BigBody(bool formatted)
{
    std::string text;
    for (int n = 0; text.size() < (3u << 20); ++n)
        text += "第 " + std::to_string(n) + " 行：会议记录与待办事项\n";
    text += "最后一行";
    if (!formatted)
        return ToAnsi(text);
    TRichEdit editor(nullptr);
    editor.Editor()->setPlainText(QString::fromStdString(text));
    QTextCursor first(editor.Editor()->document());
    first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    first.mergeCharFormat(bold);
    TMemoryStream stored;
    editor.Lines().SaveToStream(stored);
    return stored.Bytes();
}

class BigBodyTest : public ProgramFixture {};

}  // namespace

TEST_F(BigBodyTest, ABigBodyIsShownWholeAndSavedWholeThroughTheWindow)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("small");
    const int big = AddEvent("big")->Data;
    for (bool formatted : {false, true}) {
        SCOPED_TRACE(formatted ? "formatted" : "plain");
        TMemoryStream body(BigBody(formatted));
        ASSERT_TRUE(GetNodeTree().SaveMsg(big, body));
        ClickNode(Node("small"));
        ClickNode(Node("big"));
        QTextDocument &shown = *Fm_Main->RE_Text->Editor()->document();
        EXPECT_EQ(shown.lastBlock().text(), QStringLiteral("最后一行"));
        EXPECT_EQ(shown.begin().begin().fragment().charFormat().fontWeight() == QFont::Bold, formatted);
        EXPECT_FALSE(Fm_Main->RE_Text->Modified());

        TypeInBody("追加");
        realinput::Click(Fm_Main->TB_Save);
        const std::string stored = StoredBody(big);
        EXPECT_EQ(IsCompactBody(stored), formatted);
        TRichEdit reader(nullptr);
        TMemoryStream again(stored);
        reader.Lines().LoadFromStream(again);
        EXPECT_EQ(reader.Editor()->toHtml().toStdString(), Fm_Main->RE_Text->Editor()->toHtml().toStdString());
        EXPECT_EQ(reader.Editor()->document()->lastBlock().text(), QStringLiteral("最后一行追加"));
    }
}
