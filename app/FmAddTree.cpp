/*
 * Provides the add-event window, built on the shared reminder form. The constructor puts the title
 * group, the reminder tick and the buttons at the top and places the reminder group just below the
 * plain client height, so it stays out of view until the tick enlarges the window. OK validates
 * the input, builds the reminder values, adds the node through the note tree next to or under the
 * main tree's selection, and closes. Closing frees the window, clears Fm_AddTree and tells the
 * main window.
 */
#include "app/FmAddTree.h"

#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/FileFaults.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "app/WindowFrame.h"
#include "skin/controls/SkinSpeedButton.h"

TFm_AddTree *Fm_AddTree = nullptr;

namespace {

constexpr int DesignedClientWidth = 418;  // designed client width
constexpr int GroupWidth = 402;           // width of both groups

}  // namespace

TFm_AddTree::TFm_AddTree(TComponent *owner) : TAlarmSettingForm(owner)
{
    SetName("Fm_AddTree");
    SetBorderStyle(bsSingle);
    BSF = AttachWindowFrame(*this, biSystemMenu | biMinimize | biRollUp, false);
    DesktopOwned = true;
    SetPosition(poScreenCenter);
    SetClientWidth(DesignedClientWidth);
    // With the client 95 pixels high, the reminder group starting at 96 cannot be seen.
    SetClientHeight(AddTreeClientHeightPlain);

    GB_Title = new TGroupBox(this);
    GB_Title->SetName("GB_Title");
    GB_Title->SetParent(this);
    GB_Title->SetCaption("事件名");
    GB_Title->SetBounds(8, 4, GroupWidth, 88);
    Ed_Title = new TEdit(this);
    Ed_Title->SetName("Ed_Title");
    Ed_Title->SetParent(GB_Title);
    Ed_Title->SetBounds(16, 22, 370, 21);
    LB_Confirm->SetParent(GB_Title);
    LB_Confirm->SetBounds(16, 59, 64, 13);
    CB_Confirm->SetParent(GB_Title);
    CB_Confirm->SetBounds(84, 57, 40, 17);
    BT_OK = new TbsSkinSpeedButton(this);
    BT_OK->SetName("BT_OK");
    BT_OK->SetParent(GB_Title);
    BT_OK->SetCaption("确定");
    BT_OK->SetBounds(230, 52, 75, 25);
    BT_Cancel = new TbsSkinSpeedButton(this);
    BT_Cancel->SetName("BT_Cancel");
    BT_Cancel->SetParent(GB_Title);
    BT_Cancel->SetCaption("取消");
    BT_Cancel->SetBounds(311, 52, 75, 25);
    for (TbsSkinSpeedButton *button : {BT_OK, BT_Cancel}) button->SetSkinData(MainSkinData());

    // The group runs from 96 to 96 + 144 = 240, which fits inside the 247-pixel client used while
    // the reminder is ticked.
    GB_Alarm->SetBounds(8, AddTreeClientHeightPlain + 1, GroupWidth, 144);
    LayoutAlarmRows(22);

    Cb_cfm->OnClick = [this](TObject *s) { CB_ConfirmClick(s); };  // the work-days box shares it
    BT_OK->OnClick = [this](TObject *s) { bsSkinSpeedButton1Click(s); };
    BT_Cancel->OnClick = [this](TObject *s) { bsSkinSpeedButton2Click(s); };
    Ed_Title->OnKeyDown = [this](TObject *s, int &key, TShiftState shift) { Ed_TitleKeyDown(s, key, shift); };
    // Ed_Title handles Enter and Escape in Ed_TitleKeyDown, so the form's preview leaves keys from
    // it alone.
    AnswerEnterAndEscape(Ed_Title, [this] { BT_OK->Click(); });
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    DoCreate();
}

TFm_AddTree::~TFm_AddTree()
{
    if (Fm_AddTree == this) Fm_AddTree = nullptr;
}

void TFm_AddTree::CB_ConfirmClick(TObject *sender)
{
    TAlarmSettingForm::CB_ConfirmClick(sender);
    // The height follows CB_Confirm alone, after the base has enabled or disabled the type box.
    SetClientHeight(CB_Confirm->Checked() ? AddTreeClientHeightWithAlarm : AddTreeClientHeightPlain);
}

void TFm_AddTree::bsSkinSpeedButton1Click(TObject *)
{
    // A failed check has already warned the user, and the window stays open.
    if (!CheckAlarmInput()) return;
    std::string alarmType, alarmPar;
    TDateTime alarmTime = 0;  // what a reminder without a time of its own stores
    try {
        GetAlarmSetting(alarmType, alarmPar, alarmTime);
    } catch (const std::exception &e) {
        // Nothing is stored and the window stays open with what was typed.
        Application->ShowException(e);
        return;
    }
    const std::string typed = Ed_Title->Text();
    // An empty title is stored as "-".
    const std::string title = typed.empty() ? std::string("-") : typed;
    const uint8_t workdays = Cb_cfm->Checked() ? 1 : 0;
    const uint8_t alarmOn = CB_Confirm->Checked() ? 1 : 0;
    TTreeView &tree = Fm_Main->TV->View();
    // The count taken before adding shows afterwards whether a node was added even though the add
    // threw.
    const int nodesBefore = tree.Items().Count();
    try {
        TTreeNode *selected = tree.Selected();
        if (!AddAsChild) {
            // Adding as a sibling: the parent id is that of the selection's parent, or 0 with no
            // selection or a top-level one.
            const int parentId = selected && selected->Parent() ? selected->Parent()->Data : 0;
            GetNodeTree().AddNode(tree, selected, workdays, alarmOn, alarmTime, alarmPar, alarmType, title, parentId);
        } else {
            // Without a selection the child has no parent to go under: it becomes a top-level event.
            const int parentId = selected ? selected->Data : 0;
            GetNodeTree().AddChildNode(tree, selected, workdays, alarmOn, alarmTime, alarmPar, alarmType, title,
                                       parentId);
        }
    } catch (const std::exception &e) {
        MessageDlg("事件 [" + title + "] 添加失败！\n" + FailureForUser(e.what()), mtError, {mbOK});
        // Nothing was added: the window stays open with what was typed, to try again.
        if (tree.Items().Count() == nodesBefore)
            return;
    }
    Close();
}

void TFm_AddTree::bsSkinSpeedButton2Click(TObject *) { Close(); }

// Enter calls the OK handler directly, with the same validation and adding as the button.
void TFm_AddTree::Ed_TitleKeyDown(TObject *sender, int &key, TShiftState)
{
    if (key == VK_ESCAPE)
        Close();
    else if (key == VK_RETURN)
        bsSkinSpeedButton1Click(sender);
}

void TFm_AddTree::FormClose(TObject *, TCloseAction &action)
{
    // caFree destroys the window after it closes, and the main window is told only while it
    // exists.
    action = caFree;
    Fm_AddTree = nullptr;
    if (Fm_Main)
        Fm_Main->AddWindowClosed();
}
