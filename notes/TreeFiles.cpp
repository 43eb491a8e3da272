// Building the tree from the structure files or from the table, writing the structure files,
// storing the sibling order and finding a node by its caption.
#include "notes/TreeFiles.h"

#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "notes/PointerRecords.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/ui/controls/TreeView.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

// The pointer file's integers are copied as they lie in memory: the file is little-endian.
static_assert(std::endian::native == std::endian::little, "Pointer.tr is stored little-endian");

size_t CountTreeLines(const std::string &text)
{
    // A line ends at LF, at CR LF, or at a CR alone; the searches run over the bytes, not per byte.
    size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
        if (at + 1 == text.size() || text[at + 1] != '\n')
            ++lines;
    if (!text.empty() && text.back() != '\r' && text.back() != '\n')
        ++lines;  // a last line without its line break
    return lines;
}

namespace {

constexpr size_t PointerRecordsPerBlock = 1024;  // pointer-file records written at a time

// A little-endian int32; bytes past the end of a short file read as zero.
int32_t ReadInt32(const std::string &bytes, size_t at)
{
    int32_t whole;
    if (at + sizeof whole <= bytes.size()) {
        std::memcpy(&whole, bytes.data() + at, sizeof whole);
        return whole;
    }
    unsigned char raw[4] = {0, 0, 0, 0};
    if (at < bytes.size())
        std::memcpy(raw, bytes.data() + at, std::min<size_t>(sizeof raw, bytes.size() - at));
    int32_t value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

}  // namespace

std::optional<int32_t> TNodeTree::SizedStructureFiles()
{
    if (!FileExists(TreeFilePath) || !FileExists(PointerFilePath))
        return std::nullopt;
    try {
        const int64_t treeBytes = TFileStream(TreeFilePath, fmOpenRead).Size();
        if (treeBytes == 0 || treeBytes > MaxTreeFileBytes)
            return std::nullopt;
        TFileStream pointer(PointerFilePath, fmOpenRead);
        std::string header(PointerHeaderSize, '\0');
        header.resize(static_cast<size_t>(pointer.Read(header.data(), PointerHeaderSize)));
        const int32_t count = ReadInt32(header, 0);
        if (count < 0 || pointer.Size() != static_cast<int64_t>(PointerHeaderSize + TreeDataSize * static_cast<size_t>(count)))
            return std::nullopt;
        return count;
    } catch (const EStreamError &) {
        return std::nullopt;
    }
}

bool TNodeTree::CheckStreamFile()
{
    // Written one after the other, the two files can disagree after a failure between them; only a
    // pointer file that holds exactly one record per tree line is used.
    const std::optional<int32_t> count = SizedStructureFiles();
    try {
        return count && CountTreeLines(ReadFileBytes(TreeFilePath)) == static_cast<size_t>(*count);
    } catch (const EStreamError &) {
        return false;
    }
}

void TNodeTree::BuildTree(TTreeView &view) { BuildTree(view, false); }

void TNodeTree::BuildTreeAndGetAlarmData(TTreeView &view) { BuildTree(view, true); }

void TNodeTree::BuildTree(TTreeView &view, bool getAlarmData)
{
    // What the log-in read ahead serves this build alone, its files only while they are the files
    // there.
    const std::unique_ptr<ReadAhead> ahead = std::move(FReadAhead);
    if (ahead && ahead->records && !FilesStillReadAhead(*ahead, view))
        ahead->records.reset();
    Items = &view.Items();
    if (!ahead || !ahead->records)
        view.Items().Clear();
    bool alarmDataGot = false;
    // The tree text's lines are counted as it loads, not read once more beforehand.
    if (std::optional<int32_t> records = ahead && ahead->records ? ahead->records : SizedStructureFiles()) {
        // Files stamped with the table's stamp as it is now show the table: only other files are
        // compared with every row of it.
        bool stamped = FilesStampMatches();
        if (LoadTreeFromFilesMatchingTable(view, *records, !stamped, getAlarmData, alarmDataGot, ahead.get())) {
            if (!stamped)
                StampFiles(ReadStructureStamp());
            return;
        }
        view.Items().Clear();  // stale or damaged files: the table decides
    }
    TTreeNodes &items = view.Items();
    items.BeginUpdate();
    try {
        AddChildrenFromDB(nullptr, 0);
        ShowAlarmIcons();
    } catch (...) {
        items.EndUpdate();
        throw;
    }
    items.EndUpdate();
    if (getAlarmData && !alarmDataGot)
        GetAlarmDataOrTakeReadAhead(ahead.get());
}

void TNodeTree::BuildTreeFromDB(TTreeView &view)
{
    Items = &view.Items();
    view.Items().Clear();
    AddChildrenFromDB(nullptr, 0);
    if (view.Items().Count() > 0)
        view.SetSelected(view.Items().Item(0));
}

void TNodeTree::AddChildrenFromDB(TTreeNode *parent, int pid)
{
    if (!Items)
        throw Exception("The note store has no tree to build");
    EnsureQuery();
    Query->Close();
    Query->SQL.Clear();
    // Every row at once, each parent's children together in their order: one query, not one per
    // event, and the tree is then walked with a stack of its own, so any depth fits.
    Query->SQL.Add("select id,pid,title from main order by pid,priority");
    Query->Open();
    struct Row {
        int id;
        int pid;
        std::string title;
    };
    std::vector<Row> rows;
    {
        TField &id = Query->FieldByName("id"), &parentId = Query->FieldByName("pid"), &title = Query->FieldByName("title");
        for (Query->First(); !Query->Eof(); Query->Next())
            rows.push_back({id.AsInteger(), parentId.AsInteger(), title.AsString()});
    }
    Query->Close();
    // The rows' places grouped by parent, each group in the query's order (a parent id that is no
    // integer reads as 0, so the table's own grouping is not relied on).
    std::vector<uint32_t> byParent(rows.size());
    for (uint32_t i = 0; i < byParent.size(); ++i)
        byParent[i] = i;
    std::stable_sort(byParent.begin(), byParent.end(), [&](uint32_t a, uint32_t b) { return rows[a].pid < rows[b].pid; });
    struct ParentOf {
        const std::vector<Row> &rows;
        bool operator()(uint32_t place, int id) const { return rows[place].pid < id; }
        bool operator()(int id, uint32_t place) const { return id < rows[place].pid; }
    };
    auto childrenOf = [&](int id) { return std::equal_range(byParent.begin(), byParent.end(), id, ParentOf{rows}); };
    // Pre-order: each node's subtree before its next sibling.
    struct Pending {
        const Row *row;
        int level;
    };
    std::vector<Pending> stack;
    auto pushChildren = [&](int id, int level) {
        auto [first, last] = childrenOf(id);
        for (auto at = last; at != first;)
            stack.push_back({&rows[*--at], level});
    };
    pushChildren(pid, 0);
    std::vector<TTreeNodeSpec> nodes;
    nodes.reserve(rows.size());
    while (!stack.empty()) {
        Pending at = stack.back();
        stack.pop_back();
        // A title from an older table may still hold line breaks; the caption shows it as one line.
        nodes.push_back({StoredTitle(at.row->title), at.row->id, at.level});
        // Parent id 0 is the top level: a row of id 0 (never given out, but the file comes from
        // outside) would list the top level below itself without end. Any other row is reached
        // once only: each row has one parent, and only the rows below `pid` are reached.
        if (at.row->id != 0 && at.row->id != pid)
            pushChildren(at.row->id, at.level + 1);
    }
    Items->AddSubtree(parent, nodes);
}

void TNodeTree::ShowAlarmIcons()
{
    if (!Items)
        throw Exception("The note store has no tree to draw");
    // One query for the rows with a reminder on, not one per node.
    std::unordered_set<int> alarmOn;
    if (FindAlarm())
        for (Query->First(); !Query->Eof(); Query->Next())
            alarmOn.insert(Query->FieldByName("id").AsInteger());
    for (int i = 0; i < Items->Count(); ++i) {
        TTreeNode *node = Items->Item(i);
        SetNodeIcons(node, alarmOn.count(node->Data) ? imgAlarm : PlainNodeIcon(node));
    }
}

void TNodeTree::LoadTreeFromFiles(TTreeView &view)
{
    int32_t count = LoadTreeWithRecords(view);
    int nodes = view.Items().Count();
    if (count < 0 || count > nodes)
        throw EStreamError("The structure file \"" + PointerFilePath + "\" counts " + std::to_string(count) +
                           " nodes, the tree has " + std::to_string(nodes));
}

int32_t TNodeTree::LoadTreeWithRecords(TTreeView &view)
{
    TFileStream tree(TreeFilePath, fmOpenRead);
    TFileStream pointer(PointerFilePath, fmOpenRead);
    std::string header(PointerHeaderSize, '\0');
    header.resize(static_cast<size_t>(pointer.Read(header.data(), PointerHeaderSize)));
    const int32_t count = ReadInt32(header, 0);
    TPointerRecords records(pointer, count);
    view.LoadFromStream(tree, [&](TTreeNode &node, int index) {
        if (index >= count)
            return;  // a count smaller than the tree leaves the rest without data
        const TPointerRecord record = records.At(static_cast<size_t>(index));
        node.Data = record.id;
        SetNodeIcons(&node, record.image);
    });
    return count;
}

void TNodeTree::SaveToStream(TTreeView &view)
{
    TTreeNodes &items = view.Items();
    int32_t count = items.Count();
    int64_t indentation = 0;
    for (int i = 0; i < count && indentation <= MaxTreeFileBytes; ++i)
        indentation += items.Item(i)->Level();
    bool tooDeep = indentation > MaxTreeFileBytes;
    if (tooDeep)
        count = 0;
    ForceDirectories(ExtractFilePath(TreeFilePath));
    ForceDirectories(ExtractFilePath(PointerFilePath));
    // Both replaced whole, and together: a new tree text beside an old pointer file of the same
    // length would give nodes the ids of others. The pointer file goes out a block of records at a
    // time: whole, it is 213 bytes a node, nearly all of them zeros.
    auto writePointer = [&](TStream &file) {
        file.WriteBuffer(&count, sizeof count);
        // Only the id and the picture differ between records: the zeros of the rest stay put.
        std::string block(TreeDataSize * PointerRecordsPerBlock, '\0');
        for (int first = 0; first < count; first += static_cast<int>(PointerRecordsPerBlock)) {
            int records = std::min(count - first, static_cast<int>(PointerRecordsPerBlock));
            for (int r = 0; r < records; ++r) {
                TTreeNode *node = items.Item(first + r);
                int32_t id = node->Data;
                int32_t image = node->ImageIndex();
                char *record = block.data() + TreeDataSize * static_cast<size_t>(r);
                std::memcpy(record + TreeDataIdAt, &id, sizeof id);
                std::memcpy(record + TreeDataImageAt, &image, sizeof image);
            }
            file.WriteBuffer(block.data(), static_cast<int64_t>(TreeDataSize * static_cast<size_t>(records)));
        }
    };
    std::string stamp = ReadStructureStamp();  // of the table the tree shows
    WriteFilesAtomically({{TreeFilePath, [&](TStream &file) {
                               if (!tooDeep)
                                   view.SaveToStream(file);
                           }},
                          {PointerFilePath, writePointer}});
    StampFiles(stamp);
}

void TNodeTree::OneKeyBak()
{
    if (!Items || Items->Count() == 0)
        return;
    EnsureQuery();
    // One transaction: a row at a time would wait for the disk once per event.
    TADOConnection &connection = Query->Connection();
    connection.BeginTrans();
    try {
        int count = Items->Count();
        for (int i = 0; i < count; ++i) {
            TTreeNode *node = Items->Item(i);
            if (FindID(node->Data)) {
                Query->Edit();
                Query->FieldByName("priority").SetAsInteger(node->Index());
                Query->Post();
            }
        }
        connection.CommitTrans();
    } catch (...) {
        connection.RollbackTrans();
        throw;
    }
}

int TNodeTree::FindNode(int start, const std::string &text)
{
    if (!Items || text.empty())
        return -1;
    // Compared in UTF-8, upper-casing ASCII letters as the 8-bit comparison did; a byte search in
    // the 8-bit text could match the second byte of one character and the first of the next.
    std::string wanted = UpperCase(text);
    int count = Items->Count();
    for (int i = std::max(start, 0); i < count; ++i) {
        TTreeNode *node = Items->Item(i);
        if (UpperCase(node->Text()).find(wanted) != std::string::npos) {
            node->Owner().Owner().SetSelected(node);
            return i;
        }
    }
    return -1;
}
