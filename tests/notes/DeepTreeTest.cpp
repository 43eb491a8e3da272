// A chain of 100 000 events, each the only child of the one before: built from the table, saved,
// searched, deleted and cleared without overflowing the machine stack or filling the disk.
#include "NoteFixture.h"

#include "notes/TreeFiles.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"

#include <sys/resource.h>

namespace {

constexpr int Levels = 100000;

// The machine stack limited to what a thread is given by default while it lives: the tree view
// raises the limit for its own layout of expanded nodes, and a walk of the tree that recursed
// would then pass unseen.
class DefaultStack {
public:
    DefaultStack()
    {
        getrlimit(RLIMIT_STACK, &FSaved);
        rlimit limit = FSaved;
        limit.rlim_cur = rlim_t{8} << 20;
        setrlimit(RLIMIT_STACK, &limit);
    }
    ~DefaultStack() { setrlimit(RLIMIT_STACK, &FSaved); }

private:
    rlimit FSaved{};
};

}  // namespace

class DeepTreeTest : public NoteTest {
protected:
    // Events 1 .. Levels, event n titled "层n" below event n - 1; the deepest has a reminder on.
    void FillChain()
    {
        TADOConnection &connection = FStore->Query->Connection();
        connection.Execute("insert into main (id, pid, title, priority, alarmyes) "
                           "with recursive chain(n) as (select 1 union all select n + 1 from chain where n < " +
                           std::to_string(Levels) + ") select n, n - 1, '层' || n, 0, n = " + std::to_string(Levels) +
                           " from chain");
    }

    // The view shows the chain: every node the only child of the one before, with its own id.
    static void ExpectChain(TTreeView &view)
    {
        ASSERT_EQ(view.Items().Count(), Levels);
        TTreeNode *node = view.Items().GetFirstNode();
        for (int level = 0; level < Levels; ++level) {
            ASSERT_EQ(node->Data, level + 1);
            ASSERT_EQ(node->Level(), level);
            ASSERT_EQ(node->Count(), level + 1 < Levels ? 1 : 0);
            node = node->Item(0);
        }
        EXPECT_EQ(view.Items().Item(Levels - 1)->Text(), "层" + std::to_string(Levels));
        EXPECT_EQ(view.Items().Item(Levels - 1)->ImageIndex(), imgAlarm);
    }
};

TEST_F(DeepTreeTest, AChainOfAHundredThousandLevelsIsBuiltSavedSearchedAndDeleted)
{
    DefaultStack stack;
    FillChain();
    FStore->BuildTree(FView);  // no structure files yet: from the table
    ExpectChain(FView);

    // A TAB per level would make the tree file 5 GB: it is written empty, and the next start builds
    // from the table, as for a tree without files.
    FStore->SaveToStream(FView);
    EXPECT_EQ(ReadFileBytes(TreeFilePath), "");
    EXPECT_EQ(ReadFileBytes(PointerFilePath), std::string(4, '\0'));
    EXPECT_FALSE(FStore->CheckStreamFile());
    {
        TTreeView next;  // freed with its whole chain
        FStore->BuildTree(next);
        ExpectChain(next);
    }
    FStore->Items = &FView.Items();  // the store works on the main view again

    EXPECT_EQ(FStore->FindNode(0, "层" + std::to_string(Levels)), Levels - 1);
    EXPECT_EQ(FView.Selected(), FView.Items().Item(Levels - 1));

    // The middle of the chain goes with everything below it; the view lets go of the same nodes.
    const int middle = Levels / 2;
    ASSERT_TRUE(FStore->DeleteEvent(middle));
    FView.Items().Item(middle - 1)->Delete();
    ASSERT_TRUE(FStore->FindAll());
    EXPECT_EQ(FStore->Query->RecordCount(), middle - 1);
    EXPECT_EQ(FView.Items().Count(), middle - 1);
    FStore->BuildTree(FView);  // the old chain cleared, the shorter one built from the table
    EXPECT_EQ(FView.Items().Count(), middle - 1);
}
