// Log-in and password change: each answer checked by opening the file again, and the message each
// failure shows.
#include "NoteFixture.h"

#include "platform/db/DbErrors.h"

namespace {

bool LoginWith(const std::string &password)
{
    LoginPassword = password;
    TNodeTree probe;
    return probe.LoginDB();
}

}  // namespace

TEST_F(NoteTest, LoginAnswersAndMessages)
{
    EXPECT_TRUE(LoginWith(""));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_TRUE(LoginWith("")) << "a log-in lets go of the file";

    EXPECT_FALSE(LoginWith("wrong"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"密码错误，请重新输入！"});
    EXPECT_EQ(dialogs_.LastMessage().Icon, DialogIcon::Error);

    dialogs_.Clear();
    LoginPassword = "";
    TNodeTree holder;
    holder.Query = NewNoteQuery();
    ASSERT_TRUE(holder.FindAll() || holder.Query->Active());
    EXPECT_FALSE(LoginWith(""));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"数据库文件正在被使用，无法验证密码！"});
    EXPECT_EQ(dialogs_.LastMessage().Icon, DialogIcon::Warning);
    holder.Query.reset();

    dialogs_.Clear();
    DeleteFile(DBPath);
    EXPECT_FALSE(LoginWith(""));
    EXPECT_TRUE(MessageTexts().empty()) << "a missing file fails silently";
}

TEST_F(NoteTest, OtherFailuresShowTheirSignedCode)
{
    ShowLoginFailure(EOleException("syntax", static_cast<int32_t>(0x80040E14)));
    ShowLoginFailure(EOleException("no table", 1));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"错误代码：-2147217900", "错误代码：1"}));
}

TEST_F(NoteTest, PasswordChangesBetweenEveryKindOfPassword)
{
    const std::vector<std::pair<std::string, std::string>> changes = {
        {"", "abc"}, {"abc", "a'b;c]"}, {"a'b;c]", "密码"}, {"密码", ""}, {"", ""},
    };
    for (const auto &[from, to] : changes) {
        SCOPED_TRACE(from + " -> " + to);
        dialogs_.Clear();
        TNodeTree temporary;
        EXPECT_TRUE(temporary.ChangePW(from, to));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"修改密码成功！"});
        EXPECT_TRUE(LoginWith(to));
        if (from != to) {
            EXPECT_FALSE(LoginWith(from));
        }
    }
    dialogs_.Clear();
    TNodeTree temporary;
    EXPECT_FALSE(temporary.ChangePW("not-it", "x"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"您输入的旧密码错误，请重新输入！"});
    EXPECT_TRUE(LoginWith("")) << "a refused change leaves the password";

    dialogs_.Clear();
    DeleteFile(DBPath);
    EXPECT_FALSE(temporary.ChangePW("", "x"));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(NoteTest, EveryStoreMakesNewReminderLists)
{
    AlarmShown->Add("7");
    TStringList *before = AlarmShown.get();
    TNodeTree another;
    EXPECT_NE(AlarmShown.get(), before);
    EXPECT_EQ(AlarmShown->Count(), 0);
    EXPECT_EQ(AlarmQueue->Count(), 0);
}

TEST_F(NoteTest, TheLongLivedStoreKeepsItsFirstConnection)
{
    LoginPassword = "first";
    TNodeTree &store = GetNodeTree();
    LoginPassword = "second";
    EXPECT_EQ(&GetNodeTree(), &store);
    EXPECT_EQ(store.Query->Password, "first");
    EXPECT_FALSE(store.Query->Active()) << "the first call opens nothing";
}
