// A note store on a fresh, empty database in a folder of its own, with the main tree view, the
// message boxes it shows and a settable clock.
#pragma once

#include "appvars/WrenReg.h"
#include "notes/AlarmHook.h"
#include "notes/MossTree.h"
#include "notes/NoteSchema.h"
#include "platform/core/DateTime.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/TreeView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class NoteTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        std::string base = FDir.path().toStdString() + "/";
        DBPath = base + "DB/Mossbrook.db";
        TreeFilePath = base + "Structure/Tree.tr";
        PointerFilePath = base + "Structure/Pointer.tr";
        LoginPassword.clear();
        ASSERT_TRUE(CreateNoteDatabase(DBPath));
        ShowAlarmHook = [this] { ++FShows; };
        AlarmBuffers.clear();
        AlarmCount = AlarmCountTemp = 0;
        SetTime(2011, 4, 6, 12, 0, 0);  // a Wednesday
        Today = Date();
        NewStore();
    }

    void TearDown() override
    {
        FStore.reset();
        ShowAlarmHook = nullptr;
        ResetClock();
    }

    // A store as the data loading sets it up (new reminder lists, its own query, the tree's items).
    void NewStore()
    {
        FStore.reset();
        FStore = std::make_unique<TNodeTree>();
        FStore->Query = NewNoteQuery();
        FStore->Items = &FView.Items();
    }

    static void SetTime(int year, int month, int day, int hour, int minute, int second)
    {
        TDateTime at = EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
        SetClock([at] { return at; });
    }

    // Adds an event as the next sibling of `after` (or a child of `parent`) without a reminder.
    TTreeNode *Add(const std::string &title, TTreeNode *parent = nullptr)
    {
        if (parent)
            FStore->AddChildNode(FView, parent, 0, 0, 0, "", "", title, parent->Data);
        else
            FStore->AddNode(FView, nullptr, 0, 0, 0, "", "", title, 0);
        return FView.Selected();
    }

    std::vector<std::string> MessageTexts() const { return FDialogs.MessageTexts(); }

    QTemporaryDir FDir;
    TTreeView FView;
    std::unique_ptr<TNodeTree> FStore;
    DialogScript FDialogs;  // every message box shown, answered OK
    int FShows = 0;
};
