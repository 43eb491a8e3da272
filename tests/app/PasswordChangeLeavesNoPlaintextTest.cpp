// After the password changes from none to a real one, no file of the program folder holds any
// event's text in the clear: the store once kept a journal beside the database for good, world
// readable, with titles and bodies of every event it had written, deleted ones included.
#include "ProgramFixture.h"

#include <filesystem>
#include <sys/stat.h>

#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"
#include "platform/ui/controls/TreeViewControl.h"

namespace {

class PasswordChangeLeavesNoPlaintextTest : public ProgramFixture {
protected:
    void SaveBody(TTreeNode *node, const std::string &body)
    {
        TMemoryStream stream;
        stream.WriteBuffer(body.data(), static_cast<int64_t>(body.size()));
        stream.SetPosition(0);
        ASSERT_TRUE(GetNodeTree().SaveMsg(node->Data, stream));
    }
    // Every file of the program folder that holds `text` (in UTF-8 or in its 8-bit form).
    std::vector<std::string> FilesHolding(const std::string &text)
    {
        std::vector<std::string> found;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(FDir.path().toStdString())) {
            if (!entry.is_regular_file())
                continue;
            std::string bytes = ReadFileBytes(entry.path().string());
            if (bytes.find(text) != std::string::npos || bytes.find(ToAnsi(text)) != std::string::npos)
                found.push_back(std::filesystem::relative(entry.path(), FDir.path().toStdString()).string());
        }
        return found;
    }
};

TEST_F(PasswordChangeLeavesNoPlaintextTest, NoTitleOrBodyInAnyFile)
{
    StartLoggedIn();
    SaveBody(AddEvent("买菜清单"), "<p>Quokkabody 西红柿</p>");
    TTreeNode *gone = AddEvent("Wombatgone");
    SaveBody(gone, "<p>Numbatbody 土豆</p>");
    ASSERT_TRUE(GetNodeTree().DelNode(gone->Data));
    gone->Delete();
    Fm_Main->SaveStructure();
    // While the program runs (and if it is killed now): without a password the database itself is
    // plain, but nothing beside it keeps what its transactions wrote or replaced.
    for (const char *text : {"买菜清单", "Quokkabody", "西红柿", "Wombatgone", "Numbatbody", "土豆"})
        for (const std::string &file : FilesHolding(text))
            EXPECT_TRUE(file == "DB/Mossbrook.db" || file == "Structure/Tree.tr") << text << " in " << file;
    ResetNodeTree();  // the program ends and lets go of its database

    TNodeTree changer;
    ASSERT_TRUE(changer.ChangePW("", "secret"));
    EXPECT_EQ(dialogs.LastMessage().Text, "修改密码成功！");

    // The tree's text file keeps live titles by design; nothing else may hold any text of an event.
    EXPECT_EQ(FilesHolding("买菜清单"), std::vector<std::string>{"Structure/Tree.tr"});
    for (const char *text : {"Quokkabody", "西红柿", "Wombatgone", "Numbatbody", "土豆"})
        EXPECT_EQ(FilesHolding(text), std::vector<std::string>{}) << text;

    // Every file beside the database has the database's own permissions.
    struct stat database {};
    ASSERT_EQ(::stat(DBPath.c_str(), &database), 0);
    EXPECT_EQ(database.st_mode & 0777, 0600u);
    for (const auto &entry : std::filesystem::directory_iterator(ExtractFilePath(DBPath))) {
        struct stat file {};
        ASSERT_EQ(::stat(entry.path().c_str(), &file), 0);
        EXPECT_EQ(file.st_mode & 0777, database.st_mode & 0777) << entry.path();
    }
}

}  // namespace
