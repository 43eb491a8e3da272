// The database creator's core: a new file opens with an empty password and holds table `main`; an
// existing file is left byte for byte as it was.
#include "NoteFixture.h"

#include "platform/core/Stream.h"

TEST_F(NoteTest, TheCreatorNeverTouchesAnExistingFile)
{
    Add("kept");
    std::string before = ReadFileBytes(DBPath);
    EXPECT_FALSE(CreateNoteDatabase(DBPath));
    EXPECT_EQ(ReadFileBytes(DBPath), before);

    std::string fresh = FDir.path().toStdString() + "/new/folder/Mossbrook.db";
    EXPECT_TRUE(CreateNoteDatabase(fresh));
    DBPath = fresh;
    TNodeTree probe;
    EXPECT_TRUE(probe.LoginDB());
    EXPECT_TRUE(MessageTexts().empty());
}
