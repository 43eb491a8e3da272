// The note store itself: construction, the long-lived instance and its connection, log-in and the
// database password change.
#include "notes/MossTree.h"

#include "appvars/WrenReg.h"
#include "notes/NoteSchema.h"
#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseHold.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/TreeView.h"

TNodeTree::TNodeTree()
{
    AlarmQueue = std::make_unique<TStringList>();
    AlarmShown = std::make_unique<TStringList>();
}

TNodeTree::~TNodeTree() = default;

std::unique_ptr<TADOQuery> NewNoteQuery()
{
    auto query = std::make_unique<TADOQuery>();
    // The password travels apart, as key bytes: it may hold ";", quotes or any character.
    query->ConnectionString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + QuoteConnectionValue(DBPath) +
                              ";Mode=Share Deny Read|Share Deny Write;Persist Security Info=False;";
    query->Password = LoginPassword;
    return query;
}

namespace {

TNodeTree *LongLivedTree = nullptr;  // made by the first GetNodeTree, kept until the program ends

}  // namespace

TNodeTree &GetNodeTree()
{
    if (!LongLivedTree) {
        LongLivedTree = new TNodeTree;
        LongLivedTree->Query = NewNoteQuery();
    }
    return *LongLivedTree;
}

bool NoteStoreOpen() { return LongLivedTree && LongLivedTree->Query && LongLivedTree->Query->Active(); }

void ResetNodeTree()
{
    delete LongLivedTree;
    LongLivedTree = nullptr;
}

namespace {

// Every message about the file names it and says whether it was left as it is: the user may want a
// damaged or emptied database back.
std::string DatabaseFileNamed() { return "数据库文件 [" + DBPath + "] "; }
const char *const LeftUntouched = "文件保持原样，未被改写。";

void ShowNotANoteDatabase(const std::string &why)
{
    MessageDlg(DatabaseFileNamed() + "不是 Mossbrook 数据库（" + why + "）！" + LeftUntouched, mtError, {mbOK});
}

// `message` with `more` said before its technical detail, which stays last.
std::string BeforeDetail(const std::string &message, const std::string &more)
{
    const size_t detail = message.find("\n详细信息：");
    if (detail == std::string::npos)
        return message + more;
    return message.substr(0, detail) + more + message.substr(detail);
}

}  // namespace

void ShowLoginFailure(const EOleException &failure)
{
    switch (DbFileFaultOf(failure.ErrorCode)) {
    case TDbFileFault::InUse:
        MessageDlg("数据库文件正在被使用，无法验证密码！", mtWarning, {mbOK});
        return;
    case TDbFileFault::WrongPassword:
        MessageDlg("密码错误，请重新输入！", mtError, {mbOK});
        return;
    case TDbFileFault::Empty:
        MessageDlg(DatabaseFileNamed() + "是空文件（0 字节），不是 Mossbrook 数据库！" + LeftUntouched, mtError, {mbOK});
        return;
    case TDbFileFault::Damaged:
        MessageDlg(DatabaseFileNamed() + "已损坏（文件不完整或内容被改动），无法打开！" + LeftUntouched, mtError, {mbOK});
        return;
    case TDbFileFault::ReadOnly:
        // The failure names what could not be written (the file, or its folder) and why.
        MessageDlg("无法登陆：" +
                       BeforeDetail(failure.Message(), "\n保存事件的修改要写入" + DatabaseFileNamed() +
                                                           "和它所在的文件夹，所以没有登陆；" + LeftUntouched),
                   mtError, {mbOK});
        return;
    case TDbFileFault::NotOpenable:
        MessageDlg(failure.Message(), mtError, {mbOK});  // names the file and the cause itself
        return;
    case TDbFileFault::NoTable:
        ShowNotANoteDatabase("没有事件表 main");
        return;
    case TDbFileFault::Other:
        break;
    }
    MessageDlg(failure.Message() + "\n错误代码：" + IntToStr(failure.ErrorCode), mtError, {mbOK});
}

bool TNodeTree::LoginDB()
{
    if (!FileExists(DBPath))
        return false;
    try {
        Query = NewNoteQuery();
        Query->SQL.Add("Select * from main");
        Query->Open();
        // Another program's table of the same name: refused before anything is written into it.
        const std::string missing = MissingNoteColumn(*Query);
        Query->Close();
        if (!missing.empty()) {
            Query.reset();
            ShowNotANoteDatabase("表 main 不是事件表：没有列 " + missing);
            return false;
        }
        try {
            EnsureNoteSchema(Query->Connection());
        } catch (const EOleException &) {
            // A file that cannot take them (read-only, say) still opens; its lookups walk the table.
        }
        // Lets go of the file for the long-lived store, but not to another copy of the program.
        KeepDatabaseHeld(DBPath);
        Query.reset();
        return true;
    } catch (const EOleException &failure) {
        Query.reset();
        ShowLoginFailure(failure);
        return false;
    }
}

bool TNodeTree::ChangePW(const std::string &oldPassword, const std::string &newPassword)
{
    if (!FileExists(DBPath))
        return false;
    TADOConnection connection;
    try {
        connection.ConnectionString = "Data Source=" + QuoteConnectionValue(DBPath) + ";Mode=Share Exclusive";
        connection.Password = oldPassword;
        connection.Open();
        connection.ChangePassword(newPassword, oldPassword);
        connection.Close();
    } catch (const std::exception &failure) {
        auto *oleFailure = dynamic_cast<const EOleException *>(&failure);
        if (oleFailure && oleFailure->ErrorCode == OLE_E_WRONG_PASSWORD) {
            MessageDlg("您输入的旧密码错误，请重新输入！", mtError, {mbOK});
            return false;
        }
        // Only a failure after the file took the new password (reopening it) leaves the change made.
        if (newPassword == oldPassword || connection.Password != newPassword) {
            MessageDlg("修改密码失败，旧密码仍然有效！\n原因：" + FailureForUser(failure.what()), mtError, {mbOK});
            return false;
        }
    }
    MessageDlg("修改密码成功！", mtInformation, {mbOK});
    return true;
}

// The tree text holds one caption per line, so the stored title is exactly what a line keeps.
std::string StoredTitle(const std::string &title) { return TreeLineCaption(title); }
