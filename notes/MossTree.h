// TNodeTree, the note store: the event tree's data layer over table `main` of the password-protected
// database. It logs in and changes the database password, runs every row operation through its one
// query, builds the main tree view from the structure files or the table, writes the structure files
// and the sibling order, adds and deletes events with their subtrees, and keeps the in-memory
// reminder records with their per-second due check. The application windows reach the one
// long-lived instance through GetNodeTree().
#pragma once

#include "notes/AlarmData.h"
#include "notes/NodeIcons.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class EOleException;
class TMemoryStream;
class TStream;
class TTreeNode;
class TTreeNodes;
class TTreeView;

// What GetNode loads an event's body into: the editor's lines, emptied and then loaded from a
// rich-text stream.
class TEditorLines {
public:
    virtual ~TEditorLines() = default;
    virtual void Clear() = 0;
    virtual void LoadFromStream(TStream &stream) = 0;
};

// The note store. Operations without an id of their own act on the event they are meant for (the
// selected event), positioning the query on it first.
class TNodeTree {
public:
    // Makes new, empty AlarmQueue and AlarmShown lists, replacing the ones in use.
    TNodeTree();
    ~TNodeTree();

    TTreeNodes *Items = nullptr;   // the main tree view's nodes; set by the main window's data loading
    std::unique_ptr<TADOQuery> Query;  // the one query every row operation runs through

    // Log-in and password, each showing its own messages.
    bool LoginDB();  // test-opens DBPath with LoginPassword
    // The first load's work that needs no log-in, done ahead of its check while the key is derived:
    // the structure files loaded into `view`, and the reminder records read on a connection of
    // their own. The store's next BuildTree takes what still stands for the files as they lie.
    // Returns once the read-ahead no longer holds the database, which the log-in then opens alone.
    // Made before the store, which takes the password the log-in accepts.
    static void ReadAheadOfLogin(TTreeView &view);
    static void DropReadAhead();  // the log-in failed: nothing read ahead is kept or shown
    bool ChangePW(const std::string &oldPassword, const std::string &newPassword);

    // Rows. The finds answer whether a row was found, the first of them becoming current; a failure
    // to read the table (locked, damaged, the disk) is an EOleException naming the file and cause.
    bool FindAll();
    bool FindID(int id);
    bool FindPID(int pid);
    bool FindAlarm();  // every column but the body
    bool GetNode(int id, TEditorLines &target);  // loads the body; false when the id is not in the table
    // The event's row made current after a change that succeeded, which a failure to read it back
    // does not undo: no row is then current.
    void MakeCurrent(int id);
    bool SaveMsg(int id, TStream &body);         // stores the whole stream as the body; false on any failure
    std::string SaveFailure;                     // why the last SaveMsg failed, in the user's words
    void EditTitle(int id, const std::string &title);
    void MoveNode(int id, int parentId);
    void ChangePriority(int id, int priority);
    void ClearRichEdit(int id);

    // The tree and its structure files.
    // From the structure files when usable and in agreement with the table, else from the table.
    void BuildTree(TTreeView &view);
    // BuildTree, then GetAlarmData, as the data loading runs them; where the structure files are
    // used, the reminders are read while the files load.
    void BuildTreeAndGetAlarmData(TTreeView &view);
    void BuildTreeFromDB(TTreeView &view);  // from the table; selects the first node
    void AddChildrenFromDB(TTreeNode *parent, int pid);
    void ShowAlarmIcons();  // every node's icon from the table: the reminder icon where its reminder is on
    void LoadTreeFromFiles(TTreeView &view);  // ETreeViewError or EStreamError on a broken file
    bool CheckStreamFile();                   // both files there and consistent with each other
    void SaveToStream(TTreeView &view);       // rewrites both files, replaced whole and together
    void OneKeyBak();                         // every row's priority := its node's sibling index
    // The priorities of the children of `parent` (nullptr: the top level) set to their places in
    // the tree, writing only the rows whose place changed; failures reach the caller.
    void WriteSiblingOrder(TTreeNode *parent);
    // Runs `change` as one transaction, or inside the one already open; a failure rolls it back
    // and reaches the caller.
    void InOneTransaction(const std::function<void()> &change);
    int FindNode(int start, const std::string &text);  // index of the node selected, or -1

    // Adding and deleting events.
    void AddNode(TTreeView &view, TTreeNode *selected, uint8_t workdays, uint8_t alarmOn, TDateTime alarmTime,
                 const std::string &alarmDate, const std::string &alarmType, const std::string &title, int parentId);
    void AddChildNode(TTreeView &view, TTreeNode *parent, uint8_t workdays, uint8_t alarmOn, TDateTime alarmTime,
                      const std::string &alarmDate, const std::string &alarmType, const std::string &title,
                      int parentId);
    bool DelNode(int id);      // false on any failure
    bool DelSubNode(int pid);  // every descendant's row, deepest first; false on any failure
    // The event's subtree and its own row as one transaction: every row goes, or on any failure
    // none does and the in-memory reminder records and queue are as they were.
    bool DeleteEvent(int id);
    std::string DeleteFailure;  // why the last of the three deletes failed, in the user's words

    // Reminders.
    void GetAlarmData();  // AlarmBuffers rebuilt from the rows with an active reminder
    // Empties AlarmQueue for a reload of the reminder records; every reminder it held is due again
    // at the next tick, still to be acknowledged, while an acknowledged one still comes only once.
    void EmptyAlarmQueue();
    void ChangeAlarm(TTreeView &view, const std::string &alarmType, uint8_t workdays, uint8_t alarmOn,
                     TDateTime alarmTime, const std::string &alarmDate);  // of the selected event
    void SaveAlarmToBuffer();  // one due check; hands queued reminders to ShowAlarmHook

private:
    // What the log-in read ahead for the first load.
    struct ReadAhead {
        TTreeView *view = nullptr;
        std::optional<int32_t> records;  // the pointer file's count, when the files were loaded
        int32_t loaded = 0;  // what LoadTreeWithRecords returned for them
        std::string treeIdentity, pointerIdentity;  // the files' identities before they were read
        std::optional<std::vector<std::unique_ptr<TMemoryStream>>> alarmRecords;
    };
    static std::unique_ptr<ReadAhead> FReadAhead;
    // The files loaded ahead into `view` are still the files there.
    static bool FilesStillReadAhead(const ReadAhead &ahead, const TTreeView &view);

    bool Find(const std::string &sql, const char *parameter, int value);
    void EnsureQuery();
    struct TableTree;  // every event of the table as the structure files must show it
    // Reads it with one query of the table; nullptr when the table cannot be read.
    std::unique_ptr<TableTree> ReadTableTree(size_t expectedRows);
    // The tree loaded from the structure files shows exactly the table's events, each under its own
    // parent, with its own title and reminder icon.
    bool FilesMatchTable(const TableTree *table);
    void BuildTree(TTreeView &view, bool getAlarmData);
    // The pointer file's record count, when both structure files are there, the tree text is of a
    // size that is read and not empty, and the pointer file is as long as its count says.
    static std::optional<int32_t> SizedStructureFiles();
    // Loads the tree text and gives each node, in order, its pointer-file record's id and icon;
    // returns the pointer file's count, which is not checked against the nodes here.
    static int32_t LoadTreeWithRecords(TTreeView &view);
    // Loads the tree from the structure files (as LoadTreeFromFiles); with `compare` the table is
    // read meanwhile, and with `getAlarmData` GetAlarmData runs once it has been (`alarmDataGot`
    // then says so). True when the tree has the pointer file's `records` nodes and the files and
    // the table agree, or were not compared. Files the log-in loaded ahead into the view are not
    // loaded again, and reminder records it read are taken.
    bool LoadTreeFromFilesMatchingTable(TTreeView &view, int32_t records, bool compare, bool getAlarmData,
                                        bool &alarmDataGot, ReadAhead *ahead);
    // The structure stamp: a value the table replaces at every change of an event's id, parent,
    // title or reminder flag, kept beside the structure files with their identities when written.
    std::string ReadStructureStamp();  // the table's, as text; empty when it cannot be read or lacks a trigger
    void StampFiles(const std::string &stamp);  // the files as they lie now stamped with it
    bool FilesStampMatches();  // the files are the ones stamped, with the table's stamp as it is now
    // Inserts the event's row with its reminder record (steps shared by both adds); returns its id.
    int InsertEvent(int parentId, const std::string &title, uint8_t workdays, uint8_t alarmOn, TDateTime alarmTime,
                    const std::string &alarmDate, const std::string &alarmType, const int *priority,
                    TAlarmData &record);
    // A new event's node gets its icon and the selection; an active reminder is kept in memory,
    // marked handled for today; the structure files are rewritten.
    void ShowNewEvent(TTreeView &view, TTreeNode *node, const TAlarmData &record);
    void DisableAlarmRecord(int id);              // its in-memory record switched off
    void DropFromQueue(int id);                   // every queued entry of the id
    // The event's in-memory record replaced by a copy of `record`; false when it has none.
    bool ReplaceAlarmBuffer(int id, TMemoryStream &record);
    // The reminder records kept in memory as GetAlarmData keeps them: the queue emptied, the count set.
    void UseAlarmRecords(std::vector<std::unique_ptr<TMemoryStream>> records);
    // GetAlarmData, unless the log-in read the records ahead: those are taken instead, once.
    void GetAlarmDataOrTakeReadAhead(ReadAhead *ahead);
    void AppendAlarmBuffer(const TAlarmData &record);  // kept in memory as the new last record
    void MarkHandledToday(int id);                     // into AlarmShown unless there already

    int64_t FLastCheckSecond = -1;  // the whole second of the previous due check (seconds since 1899-12-30)
    // Per reminder id, the latest due moment it was queued for: a moment comes once, however the
    // clock steps back (set back by hand, a daylight-saving fall-back, a new time zone).
    std::unordered_map<int32_t, int64_t> FQueuedMoments;
};

// The one long-lived note store. Its query's connection is set from DBPath and LoginPassword at the
// first call and kept.
TNodeTree &GetNodeTree();
// Whether the long-lived store has opened the database; the store is not made by asking.
bool NoteStoreOpen();
// Test seam: frees the long-lived store (letting go of its database), so that the next GetNodeTree
// starts afresh as in a new run of the program.
void ResetNodeTree();

// A query on DBPath with LoginPassword, holding the file alone once opened.
std::unique_ptr<TADOQuery> NewNoteQuery();
// The rows with a reminder on, with the columns the reminder index holds: the records for the
// reminder scan, the ids for the icons.
extern const char *const SelectAlarmRecords;
// Every reminder record of an open query of SelectAlarmRecords, in its order.
std::vector<std::unique_ptr<TMemoryStream>> TakeAlarmRecords(TADOQuery &query);
// The index of the first of the AlarmCount in-memory reminder records that belongs to the event,
// -1 when none.
int AlarmBufferOf(int id);
// The message LoginDB shows for a database failure of this code (also used by the data loading).
void ShowLoginFailure(const EOleException &failure);
// A title as the store keeps it: without leading blanks and TABs, line breaks turned into blanks, so
// that the tree's text file always reads back into the same shape.
std::string StoredTitle(const std::string &title);
