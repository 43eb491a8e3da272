// The note store itself: construction, the long-lived instance and its connection, log-in and the
// database password change.
#include "notes/MossTree.h"

#include "app/WrenReg.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TreeView.h"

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

void ResetNodeTree()
{
    delete LongLivedTree;
    LongLivedTree = nullptr;
}

void ShowLoginFailure(const EOleException &failure)
{
    switch (failure.ErrorCode) {
    case OLE_E_FILE_IN_USE:
        MessageDlg("数据库文件正在被使用，无法验证密码！", mtWarning, {mbOK});
        break;
    case OLE_E_WRONG_PASSWORD:
        MessageDlg("密码错误，请重新输入！", mtError, {mbOK});
        break;
    default:
        MessageDlg("错误代码：" + IntToStr(failure.ErrorCode), mtError, {mbOK});
        break;
    }
}

bool TNodeTree::LoginDB()
{
    if (!FileExists(DBPath))
        return false;
    try {
        Query = NewNoteQuery();
        Query->SQL.Add("Select * from main");
        Query->Open();
        Query->Close();
        Query.reset();  // lets go of the file for the long-lived store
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
    try {
        TADOConnection connection;
        connection.ConnectionString = "Data Source=" + QuoteConnectionValue(DBPath) + ";Mode=Share Exclusive";
        connection.Password = oldPassword;
        connection.Open();
        connection.ChangePassword(newPassword, oldPassword);
        connection.Close();
    } catch (const std::exception &) {
        MessageDlg("您输入的旧密码错误，请重新输入！", mtError, {mbOK});
        return false;
    }
    MessageDlg("修改密码成功！", mtInformation, {mbOK});
    return true;
}

// The tree text holds one caption per line, so the stored title is exactly what a line keeps.
std::string StoredTitle(const std::string &title) { return TreeLineCaption(title); }
