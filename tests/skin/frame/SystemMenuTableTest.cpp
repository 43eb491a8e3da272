// The system menu in every window state: the entries it offers, opened by Alt+Space, and the state
// each entry leaves the window in when the user picks it with the mouse.
#include "FrameFixture.h"

#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuItem.h"
#include "skin/frame/SkinPopupWindow.h"
#include "platform/ui/menus/Menus.h"

#include <functional>

namespace {

struct SystemMenuTableTest : FrameTest {
    // A fresh sizeable secondary window in the built-in look, shown active.
    void ShowFresh()
    {
        delete form;
        form = new TForm(Application);
        form->SetCaption("Frame");
        frame = new TbsSkinFrame(form);
        form->SetBounds(100, 100, 300, 200);
        form->SetBorderStyle(bsSizeable);
        ShowActive();
    }
    std::vector<std::string> OpenByKeyboard()
    {
        realinput::Key(Qt::Key_Space, Qt::AltModifier);
        std::vector<std::string> names;
        if (frame->SkinMenu().LevelCount() != 1) return names;
        TbsSkinPopupWindow *level = frame->SkinMenu().Level(0);
        for (int i = 0; i < level->RowCount(); ++i) {
            const std::string name = level->Row(i)->MenuItem->Name();
            names.push_back(name.empty() ? "-" : name);
        }
        return names;
    }
    void ClickRow(int index)
    {
        TbsSkinPopupWindow *level = frame->SkinMenu().Level(0);
        const TRect r = level->Row(index)->ObjectRect;
        const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseMove(level->Widget()->windowHandle(), at);
        QTest::mouseClick(level->Widget()->windowHandle(), Qt::LeftButton, {}, at);
        realinput::Pump();
    }
    // "normal", "maximised", "minimised", each with " rolled up" when it is; "closed".
    std::string State(bool closed) const
    {
        if (closed) return "closed";
        const char *names[] = {"normal", "minimised", "maximised"};
        return std::string(names[frame->WindowState()]) + (frame->RollUpState() ? " rolled up" : "");
    }
};

TEST_F(SystemMenuTableTest, EveryEntryInEveryWindowState)
{
    struct Case {
        const char *state;
        std::function<void(TbsSkinFrame &)> enter;
        std::vector<std::pair<std::string, std::string>> entries;  // entry, the state it leaves
    };
    const Case cases[] = {
        {"normal", [](TbsSkinFrame &) {},
         {{"BSF_MINITEM", "minimised"}, {"BSF_MAXITEM", "maximised"}, {"BSF_ROLLUP", "normal rolled up"}, {"-", ""},
          {"BSF_CLOSE", "closed"}}},
        {"maximised", [](TbsSkinFrame &f) { f.SetWindowState(kStateMaximized); },
         {{"BSF_MINITEM", "minimised"}, {"BSF_RESTORE", "normal"}, {"BSF_ROLLUP", "maximised rolled up"}, {"-", ""},
          {"BSF_CLOSE", "closed"}}},
        {"minimised", [](TbsSkinFrame &f) { f.SetWindowState(kStateMinimized); },
         {{"BSF_MAXITEM", "maximised"}, {"BSF_RESTORE", "normal"}, {"-", ""}, {"BSF_CLOSE", "closed"}}},
        {"rolled up", [](TbsSkinFrame &f) { f.SetRollUpState(true); },
         {{"BSF_MINITEM", "minimised rolled up"}, {"BSF_MAXITEM", "maximised rolled up"}, {"BSF_RESTORE", "normal"},
          {"-", ""}, {"BSF_CLOSE", "closed"}}},
        // Rolled up while maximised, Restore unrolls and leaves it maximised.
        {"maximised, then rolled up",
         [](TbsSkinFrame &f) {
             f.SetWindowState(kStateMaximized);
             f.SetRollUpState(true);
         },
         {{"BSF_MINITEM", "minimised rolled up"}, {"BSF_RESTORE", "maximised"}, {"-", ""}, {"BSF_CLOSE", "closed"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        std::vector<std::string> expected;
        for (const auto &entry : c.entries) expected.push_back(entry.first);
        for (size_t row = 0; row < c.entries.size(); ++row) {
            if (c.entries[row].first == "-") continue;
            ShowFresh();
            bool closed = false;
            form->OnClose = [&](TObject *, TCloseAction &) { closed = true; };
            c.enter(*frame);
            ASSERT_EQ(OpenByKeyboard(), expected);
            ClickRow(static_cast<int>(row));
            EXPECT_EQ(State(closed), c.entries[row].second) << c.entries[row].first;
            EXPECT_EQ(frame->SkinMenu().LevelCount(), 0) << c.entries[row].first;
        }
    }
}

}  // namespace
