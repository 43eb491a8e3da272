// The start-up check of the structure files against the table: files stamped with the table's
// structure stamp as it is now are taken as they stand; any others are compared with the table's
// events, read with one query (on a worker thread while the files load), node by node.
#include "notes/MossTree.h"

#include "appvars/WrenReg.h"
#include "notes/NoteSchema.h"
#include "platform/core/FileIdentity.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/ui/controls/TreeView.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <utility>
#include <vector>

// The rows as read, and their places sorted by id for the lookups: sorting the places moves eight
// bytes where a row holds a string.
struct TNodeTree::TableTree {
    struct Row {
        std::string title;  // as the tree shows it
        int pid;
        bool alarmOn;
    };
    std::vector<Row> rows;
    std::vector<std::pair<int, uint32_t>> byId;  // id, place in `rows`
};

std::unique_ptr<TNodeTree::TableTree> TNodeTree::ReadTableTree(size_t expectedRows)
{
    try {
        Find("select id,pid,title,alarmyes from main", nullptr, 0);
    } catch (const std::exception &) {
        return nullptr;
    }
    auto table = std::make_unique<TableTree>();
    table->rows.reserve(expectedRows);
    table->byId.reserve(expectedRows);
    if (Query->Active()) {
        TField &id = Query->FieldByName("id"), &pid = Query->FieldByName("pid"),
               &title = Query->FieldByName("title"), &alarmOn = Query->FieldByName("alarmyes");
        for (Query->First(); !Query->Eof(); Query->Next()) {
            table->byId.emplace_back(id.AsInteger(), static_cast<uint32_t>(table->rows.size()));
            table->rows.push_back({StoredTitle(title.AsString()), pid.AsInteger(), alarmOn.AsBoolean()});
        }
    }
    std::sort(table->byId.begin(), table->byId.end());
    return table;
}

bool TNodeTree::FilesMatchTable(const TableTree *table)
{
    if (!table)
        return false;  // the table could not be read: the files cannot be checked against it
    // Every node one row, every row one node, each under its own parent with its own title and
    // reminder icon: otherwise a row is hidden, or nodes show another row's body.
    if (static_cast<size_t>(Items->Count()) != table->rows.size())
        return false;
    std::vector<bool> shown(table->rows.size());  // a node of the tree stands for the row
    for (int i = 0; i < Items->Count(); ++i) {
        TTreeNode *node = Items->Item(i);
        auto at = std::lower_bound(table->byId.begin(), table->byId.end(), std::make_pair(node->Data, uint32_t{0}));
        if (at == table->byId.end() || at->first != node->Data)
            return false;
        if (shown[at->second])
            return false;
        shown[at->second] = true;
        const TableTree::Row &row = table->rows[at->second];
        int parentId = node->Parent() ? node->Parent()->Data : 0;
        if (row.pid != parentId || row.alarmOn != (node->ImageIndex() == imgAlarm) || node->Text() != row.title)
            return false;
    }
    return true;
}

bool TNodeTree::LoadTreeFromFilesMatchingTable(TTreeView &view, int32_t records, bool compare, bool getAlarmData,
                                               bool &alarmDataGot, ReadAhead *ahead)
{
    // The store's query, and with `getAlarmData` the reminder records, are the worker's alone until
    // its rows are taken (the future waits for the worker however the load ends); loading the files
    // touches neither. Where no thread can be started, the worker's steps run here once the files
    // are loaded. The reminders are read only once the table could be, as after a build.
    //
    // Room is made for as many rows as the files hold nodes, which they must to match: grown row by
    // row, the rows took half as much memory again for a while.
    auto readTable = [this, records, compare, getAlarmData, &alarmDataGot, ahead] {
        std::unique_ptr<TableTree> read = compare ? ReadTableTree(static_cast<size_t>(records)) : nullptr;
        if ((read || !compare) && getAlarmData) {
            GetAlarmDataOrTakeReadAhead(ahead);
            alarmDataGot = true;
        }
        return read;
    };
    int32_t loaded;
    std::unique_ptr<TableTree> read;
    if (ahead && ahead->records) {
        loaded = ahead->loaded;  // the files are in the view already: nothing to overlap
        read = readTable();
    } else {
        std::future<std::unique_ptr<TableTree>> table = std::async(std::launch::async | std::launch::deferred, readTable);
        loaded = LoadTreeWithRecords(view);
        read = table.get();
    }
    // A pointer file of more or fewer records than the tree text has lines belongs to other files.
    if (loaded != records || view.Items().Count() != records)
        return false;
    return !compare || FilesMatchTable(read.get());
}

std::string TNodeTree::ReadStructureStamp()
{
    try {
        EnsureQuery();
        return StructureStampValue(Query->Connection());
    } catch (const std::exception &) {
        return {};  // a table without the stamp: the files are compared with it at every start
    }
}

namespace {

// Beside the tree file: the stamp, then the identity of each structure file as it was written.
std::string StampFilePath() { return TreeFilePath + ".stamp"; }

std::string StampText(const std::string &stamp)
{
    return stamp + "\n" + FileIdentity(TreeFilePath) + "\n" + FileIdentity(PointerFilePath) + "\n";
}

}  // namespace

void TNodeTree::StampFiles(const std::string &stamp)
{
    // A stamp not written only costs the next start its full comparison; a file replaced after it
    // was stamped no longer has the identity the stamp names.
    try {
        if (stamp.empty())
            DeleteFile(StampFilePath());
        else
            WriteFileAtomically(StampFilePath(), StampText(stamp));
    } catch (const EStreamError &) {
        DeleteFile(StampFilePath());
    }
}

bool TNodeTree::FilesStampMatches()
{
    if (!FileExists(StampFilePath()))
        return false;
    std::string stamp = ReadStructureStamp();
    try {
        return !stamp.empty() && ReadFileBytes(StampFilePath()) == StampText(stamp);
    } catch (const EStreamError &) {
        return false;
    }
}
