// The sibling order in the table: every change of the tree's shape writes the priorities of the
// siblings it changed, inside the change's own transaction, so the table alone rebuilds the tree the
// user sees.
#include "notes/MossTree.h"

#include "platform/db/Connection.h"
#include "platform/ui/controls/TreeView.h"

#include <unordered_map>

void TNodeTree::InOneTransaction(const std::function<void()> &change)
{
    EnsureQuery();
    TADOConnection &connection = Query->Connection();
    if (connection.InTransaction()) {
        change();  // part of the transaction already open
        return;
    }
    connection.BeginTrans();
    try {
        change();
        connection.CommitTrans();
    } catch (...) {
        if (Query->State() == TDataSetState::dsEdit || Query->State() == TDataSetState::dsInsert)
            Query->Cancel();
        connection.RollbackTrans();
        throw;
    }
}

void TNodeTree::WriteSiblingOrder(TTreeNode *parent)
{
    if (!Items)
        throw Exception("The note store has no tree to take the order from");
    std::unordered_map<int, int> indexOf;  // event id -> its index among the siblings
    int index = 0;
    for (TTreeNode *child = parent ? parent->Item(0) : Items->GetFirstNode(); child; child = child->GetNextSibling())
        indexOf.emplace(child->Data, index++);
    EnsureQuery();
    Query->Close();
    Query->SQL.Clear();
    Query->SQL.Add("select id,priority from main where pid =:IN_PID");
    Query->Parameters.ParamByName("IN_PID").Value = parent ? parent->Data : 0;
    Query->Open();
    for (Query->First(); !Query->Eof(); Query->Next()) {
        auto at = indexOf.find(Query->FieldByName("id").AsInteger());
        if (at == indexOf.end())
            continue;
        TField &priority = Query->FieldByName("priority");
        if (!priority.IsNull() && priority.AsInteger() == at->second)
            continue;  // only the rows whose place changed are written
        Query->Edit();
        priority.SetAsInteger(at->second);
        Query->Post();
    }
}
