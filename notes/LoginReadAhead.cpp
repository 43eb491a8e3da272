// The first load's work that needs no log-in, done while the log-in derives the key: the structure
// files loaded into the tree, and the reminder records read on a connection of the read-ahead's own.
// A large store spends as long on each as the derivation takes; done after it, they doubled the wait.
#include "notes/MossTree.h"

#include "appvars/WrenReg.h"
#include "platform/core/FileIdentity.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/controls/TreeView.h"

#include <future>

namespace {

// The reminder records of the file opened with the password on a connection that shares it and is
// closed again before returning; nothing when they cannot be read (a wrong password, a file another
// copy holds): the store then reads them itself and says why.
std::optional<std::vector<std::unique_ptr<TMemoryStream>>> ReadAlarmRecordsApart(const std::string &path,
                                                                                 const std::string &password)
{
    try {
        TADOQuery query;
        query.ConnectionString = "Data Source=" + QuoteConnectionValue(path);
        query.Password = password;
        // Each record takes a page of its own, read once: a small cache reuses its memory instead of
        // growing by a page for every record.
        query.Connection().Open();
        query.Connection().Execute("PRAGMA cache_size = -64");
        query.SQL.Add(SelectAlarmRecords);
        query.Open();
        return TakeAlarmRecords(query);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<TNodeTree::ReadAhead> TNodeTree::FReadAhead;

void TNodeTree::ReadAheadOfLogin(TTreeView &view)
{
    DropReadAhead();
    auto ahead = std::make_unique<ReadAhead>();
    ahead->view = &view;
    // The thread derives the key (kept for the log-in, which waits for it) and then reads.
    std::future<std::optional<std::vector<std::unique_ptr<TMemoryStream>>>> alarmRecords =
        std::async(std::launch::async | std::launch::deferred,
                   [path = DBPath, password = LoginPassword] { return ReadAlarmRecordsApart(path, password); });
    view.Items().Clear();
    if (std::optional<int32_t> records = SizedStructureFiles()) {
        // Taken before the files are opened: a file replaced meanwhile no longer has it.
        ahead->treeIdentity = FileIdentity(TreeFilePath);
        ahead->pointerIdentity = FileIdentity(PointerFilePath);
        try {
            ahead->loaded = LoadTreeWithRecords(view);
            ahead->records = records;
        } catch (const std::exception &) {
            view.Items().Clear();  // the build finds the files broken and takes the table
        }
    }
    ahead->alarmRecords = alarmRecords.get();
    FReadAhead = std::move(ahead);
}

void TNodeTree::DropReadAhead()
{
    if (FReadAhead && FReadAhead->records)
        FReadAhead->view->Items().Clear();
    FReadAhead.reset();
}

bool TNodeTree::FilesStillReadAhead(const ReadAhead &ahead, const TTreeView &view)
{
    return ahead.view == &view && FileIdentity(TreeFilePath) == ahead.treeIdentity &&
           FileIdentity(PointerFilePath) == ahead.pointerIdentity;
}
