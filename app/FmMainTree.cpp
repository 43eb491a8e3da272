// The main window's tree commands: selecting (which loads the body), adding, deleting, renaming,
// moving among siblings and by drag and drop, expanding, finding by title, bold top-level events,
// storing the order and the enabling of the tree's menus.
#include "app/FmMain.h"

#include "app/FmAddTree.h"

#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"

namespace {

// The editor's lines as the note store loads a body into them.
class RichEditLines : public TEditorLines {
public:
    explicit RichEditLines(TRichEdit &editor) : FEditor(editor) {}
    void Clear() override { FEditor.Lines().Clear(); }
    void LoadFromStream(TStream &stream) override { FEditor.Lines().LoadFromStream(stream); }

private:
    TRichEdit &FEditor;
};

// A command on an event that failed, said with its cause (which names the file and says why).
void ShowEventFailure(const std::string &title, const std::string &outcome, const std::string &cause)
{
    MessageDlg("事件 [" + title + "] " + outcome + "！\n" + FailureForUser(cause), mtError, {mbOK});
}

// The event's row is in the table, or the table cannot be read to tell.
bool RowMayBeThere(int id)
{
    try {
        return GetNodeTree().FindID(id);
    } catch (const std::exception &) {
        return true;
    }
}

}  // namespace

void TFm_Main::TVChange(TObject *, TTreeNode *node)
{
    if (FKeepingUnsavedBody || FRemovingMissingEvent)
        return;
    if (!AskSaveChanges() && KeepUnsavedBody())
        return;
    if (!node)
        return;
    // An event missing from the database is removed and the one selected in its place shown, in
    // this loop: shown from inside the removal, a missing neighbour's own removal ran while the tree
    // was still taking out the first one.
    while (node) {
        node->SetSelectedIndex(node->ImageIndex());
        ClearEditor();
        CurrentNodeID = node->Data;
        CurrentTitle = node->Text();
        RichEditLines lines(*RE_Text);
        bool found;
        try {
            found = GetNodeTree().GetNode(CurrentNodeID, lines);
        } catch (const std::exception &failure) {
            // The event may well be there: keep its node and say why its body is not shown.
            ClearEditor();
            ShowEventFailure(CurrentTitle, "的内容无法读取", failure.what());
            found = true;
        }
        if (found) {
            SetStatus(sbCurrent, "当前事件：" + CurrentTitle);
            break;
        }
        MessageBox("事件 [" + CurrentTitle + "] 在数据库中不存在，将从列表中删除！", "提示", MB_OK | MB_ICONWARNING);
        FRemovingMissingEvent = true;
        node->Delete();
        FRemovingMissingEvent = false;
        // No event left to select: the rest of the change still runs, for an empty editor.
        node = TV->Selected();
    }
    RE_Text->SetModified(false);
    TB_Undo->SetEnabled(false);
    TB_Redo->SetEnabled(false);
    SetStatus(sbSaved, "");
}

TTreeNode *TFm_Main::NodeOfCurrentEvent()
{
    TTreeNodes &items = TV->Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i)->Data == CurrentNodeID)
            return items.Item(i);
    return nullptr;
}

bool TFm_Main::KeepUnsavedBody()
{
    if (!NodeOfCurrentEvent())
        return false;
    // Selected again once the click or key that moved the selection is over: the tree marks the
    // row under the pointer only after reporting the change.
    FKeepingUnsavedBody = true;
    PostMessage(Handle(), WM_RESELECTUNSAVED, 0, 0);
    return true;
}

void TFm_Main::Tb_AddClick(TObject *)
{
    AskSaveChanges();  // the add window clears the editor: nothing typed goes without a question
    AddAsChild = false;
    AT_AddNode->Execute();
}

void TFm_Main::TI_AddNodeClick(TObject *)
{
    AskSaveChanges();
    AddAsChild = false;
    AT_AddNode->Execute();
}

void TFm_Main::TI_AddChildNodeClick(TObject *)
{
    AskSaveChanges();
    AddAsChild = true;
    AT_AddNode->Execute();
}

void TFm_Main::AT_AddNodeExecute(TObject *)
{
    if (Fm_AddTree)
        return;
    ClearEditor();
    FindIndex = 0;
    Fm_AddTree = new TFm_AddTree(Application);
    Fm_AddTree->SetCaption(AddAsChild ? "Mossbrook 添加子事件" : "Mossbrook 添加事件");
    Fm_AddTree->Show();
    Fm_AddTree->Ed_Title->SetFocus();
}

void TFm_Main::AddWindowClosed()
{
    if (CurrentNodeID == -1 && TV->Selected())
        TVChange(this, TV->Selected());
}

void TFm_Main::AT_DelNodeExecute(TObject *)
{
    TTreeNode *node = TV->Selected();
    if (!node)
        return;
    if (MessageDlg("你确定要删除事件 [" + node->Text() + "] ？", mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    ClearEditor();
    TNodeTree &tree = GetNodeTree();
    int id = node->Data;
    if (!tree.DeleteEvent(id) && RowMayBeThere(id)) {
        // Keep its node, so the tree keeps showing what the database holds.
        ShowEventFailure(node->Text(), "删除失败", tree.DeleteFailure);
        TV->SetSelected(nullptr);
        TV->SetSelected(node);
        return;
    }
    CurrentNodeID = -1;  // its body is gone with it: nothing left to ask about
    node->Delete();
    SetStatus(sbCurrent, "");
    SaveStructure();
    FindIndex = 0;
}

void TFm_Main::AT_RenameExecute(TObject *)
{
    if (TTreeNode *node = TV->Selected()) {
        TV->EditText(node);
        FindIndex = 0;
    }
}

void TFm_Main::TVEdited(TObject *, TTreeNode *node, std::string &text)
{
    text = StoredTitle(text);  // the node shows the title as stored: on one line
    if (text == node->Text())
        return;  // the editor opened and closed with no change: there is nothing to write
    try {
        GetNodeTree().EditTitle(node->Data, text);
    } catch (const std::exception &failure) {
        // The title typed is named in the message; the node keeps the one the table still has.
        ShowEventFailure(node->Text(), "无法改名为 [" + text + "]", failure.what());
        text = node->Text();
        return;
    }
    if (node->Data == CurrentNodeID)
        CurrentTitle = text;
    SetStatus(sbCurrent, "当前事件：" + text);
    node->SetText(text);
    SaveStructure();
}

void TFm_Main::Tb_UpClick(TObject *)
{
    TTreeNode *node = TV->Selected();
    if (!node || TV->Items().Count() <= 1)
        return;
    TTreeNode *previous = node->GetPrevSibling();
    if (!previous)
        return;
    SwapWithNext(previous, node);
}

void TFm_Main::Tb_DownClick(TObject *)
{
    TTreeNode *node = TV->Selected();
    if (!node || TV->Items().Count() <= 1)
        return;
    TTreeNode *next = node->GetNextSibling();
    if (!next)
        return;
    SwapWithNext(node, next);
}

void TFm_Main::SwapWithNext(TTreeNode *first, TTreeNode *second)
{
    TNodeTree &tree = GetNodeTree();
    TTreeNode *selected = TV->Selected();
    second->MoveTo(first, naInsert);
    try {
        // The table keeps the order too, so a rebuild from it shows the same tree.
        tree.InOneTransaction([&] { tree.WriteSiblingOrder(first->Parent()); });
    } catch (const std::exception &failure) {
        first->MoveTo(second, naInsert);  // back as the table still has it
        ShowEventFailure(selected->Text(), "移动失败", failure.what());
        return;
    }
    tree.MakeCurrent(selected->Data);  // the selected event's row is the current one again
    SaveStructure();
}

void TFm_Main::TVKeyDown(TObject *, int &key, TShiftState)
{
    if (key == VK_DELETE && !TV->IsEditing()) {
        AT_DelNode->Execute();
    } else if (key == VK_F2) {
        AT_Rename->Execute();
    } else if (key == VK_RETURN) {
        TTreeNode *node = TV->Selected();
        if (node && node->HasChildren())
            node->SetExpanded(!node->Expanded());
    }
}

void TFm_Main::TVMouseDown(TObject *, TMouseButton button, TShiftState, int x, int y)
{
    if (button == mbRight)
        SelectNodeAt(x, y);
}

void TFm_Main::SelectNodeAt(int x, int y)
{
    if (TTreeNode *node = TV->GetNodeAt(x, y))
        TV->SetSelected(node);
}

void TFm_Main::TI_ExpandClick(TObject *) { TV->FullExpand(); }

void TFm_Main::TI_CollapseClick(TObject *) { TV->FullCollapse(); }

void TFm_Main::TVCustomDrawItem(TObject *, TTreeNode *node, TFont &font)
{
    if (RootBold && node->Level() == 0)
        font.SetStyle(font.Style() + TFontStyles{fsBold});
}

void TFm_Main::TVDragOver(TObject *, TObject *, int, int, TDragState, bool &accept) { accept = true; }

void TFm_Main::TVDragDrop(TObject *, TObject *, int x, int y)
{
    TTreeNode *moved = TV->Selected();
    TTreeNode *target = TV->GetNodeAt(x, y);
    if (!moved || target == moved)
        return;
    // A node dropped into its own subtree would make its row its own ancestor, and the next rebuild
    // from the database would lose the whole branch.
    for (TTreeNode *up = target; up; up = up->Parent())
        if (up == moved)
            return;
    TTreeNode *oldParent = moved->Parent();
    TTreeNode *oldNext = moved->GetNextSibling();
    TNodeTree &tree = GetNodeTree();
    try {
        // The new parent and the sibling order of both places change in one transaction.
        tree.InOneTransaction([&] {
            tree.MoveNode(moved->Data, target ? target->Data : 0);
            if (target)
                moved->MoveTo(target, naAddChild);
            else
                moved->MoveTo(nullptr, naAdd);
            tree.WriteSiblingOrder(target);
            tree.WriteSiblingOrder(oldParent);
        });
    } catch (const std::exception &failure) {
        // The table is as it was: so is the tree, and the user is told why.
        if (oldNext)
            moved->MoveTo(oldNext, naInsert);
        else
            moved->MoveTo(oldParent, oldParent ? naAddChild : naAdd);
        ShowEventFailure(moved->Text(), "移动失败", failure.what());
        return;
    }
    for (TTreeNode *node : {moved, target, oldParent})
        if (node && node->ImageIndex() != imgAlarm)
            SetNodeIcons(node, PlainNodeIcon(node));
    // Moving a row made another the store's current row; the selected event's comes back.
    tree.MakeCurrent(moved->Data);
    TV->Invalidate();
    SaveStructure();
}

void TFm_Main::Tb_FindClick(TObject *)
{
    if (!Ed_Find->Visible() || TV->Items().Count() == 0)
        return;
    FindIndex = GetNodeTree().FindNode(FindIndex, Ed_Find->Text());
    if (FindIndex != -1)
        TV->SetFocus();
    FindIndex = FindIndex + 1;
    if (FindIndex >= TV->Items().Count())
        FindIndex = 0;
}

void TFm_Main::Ed_FindChange(TObject *)
{
    FindIndex = 0;
    // The field's own text colour, which a theme sets to read on its field as plain black would not.
    Ed_Find->Font().SetColor(clWindowText);
    SetStatus(sbSaved, "");
}

void TFm_Main::Ed_FindKeyDown(TObject *, int &key, TShiftState)
{
    if (key == VK_RETURN)
        Tb_Find->Click();
}

void TFm_Main::Ed_FindMouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    if (Ed_Find->Text() == FindEventPlaceholder)
        Ed_Find->Clear();
}

void TFm_Main::N14Click(TObject *)
{
    SetStatus(sbProgress, "正在备份。。。");
    try {
        GetNodeTree().OneKeyBak();
    } catch (const std::exception &failure) {
        SetStatus(sbProgress, "备份失败！");
        MessageDlg("备份失败！\n" + std::string(failure.what()), mtError, {mbOK});
        return;
    }
    SetStatus(sbProgress, "备份完成！");
    ShowMessage("备份完成！");
}

void TFm_Main::PM_TVChange(TObject *)
{
    bool hasNodes = TV->Items().Count() > 0;
    TI_Expand->SetEnabled(hasNodes);
    TI_Collapse->SetEnabled(hasNodes);
    bool selected = TV->Selected() != nullptr;
    TI_DelNode->SetEnabled(selected);
    TI_Rename->SetEnabled(selected);
    TI_AddChildNode->SetEnabled(selected);
    TI_Alarm->SetEnabled(selected && hasNodes);
}

void TFm_Main::PM_AddNodeChange(TObject *) { TI_AddChild->SetEnabled(TV->Selected() != nullptr); }
