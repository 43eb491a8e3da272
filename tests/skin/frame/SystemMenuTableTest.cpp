// The system menu in every window state: the entries it offers, opened by Alt+Space, and the state
// each entry leaves the window in when the user picks it with the mouse, or by its underlined letter
// in the built-in look and in every generated theme.
#include "FrameFixture.h"

#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuItem.h"
#include "skin/frame/SkinPopupWindow.h"
#include "platform/ui/menus/Menus.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

struct SystemMenuTableTest : FrameTest {
    TbsSkinData skin{nullptr};

    // A fresh sizeable secondary window in `look` ("" for the built-in one), shown active.
    void ShowFresh(const std::string &look = "")
    {
        NewSizeableForm(skin, look);
        ShowActive();
    }
    // The user presses the underlined letter of the open menu's row.
    void PressLetterOf(int index)
    {
        const std::string caption = frame->SkinMenu().Level(0)->Row(index)->MenuItem->Caption();
        const size_t amp = caption.find('&');
        ASSERT_TRUE(amp != std::string::npos && amp + 1 < caption.size()) << caption << " has no letter";
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1])));
        ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << caption;
        realinput::Key(static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')));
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
    // By the mouse in the built-in look; by the letter in every look.
    struct Way {
        const char *look;
        bool byLetter;
    };
    std::vector<Way> ways = {{"", false}};
    for (const char *look : kLooks) ways.push_back({look, true});
    for (const Way &way : ways)
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.state) + (way.byLetter ? ", by letter in " : ", by mouse in ") +
                     (*way.look ? way.look : "the built-in look"));
        std::vector<std::string> expected;
        for (const auto &entry : c.entries) expected.push_back(entry.first);
        for (size_t row = 0; row < c.entries.size(); ++row) {
            if (c.entries[row].first == "-") continue;
            ShowFresh(way.look);
            bool closed = false;
            form->OnClose = [&](TObject *, TCloseAction &) { closed = true; };
            c.enter(*frame);
            ASSERT_EQ(OpenByKeyboard(), expected);
            if (way.byLetter)
                PressLetterOf(static_cast<int>(row));
            else
                ClickRow(static_cast<int>(row));
            EXPECT_EQ(State(closed), c.entries[row].second) << c.entries[row].first;
            EXPECT_EQ(frame->SkinMenu().LevelCount(), 0) << c.entries[row].first;
        }
    }
}

// F9 and F3 send the codes of the letters 'x' and 'r' (of "Ma&ximize" and "&Restore"): they are no
// letters, and choose nothing.
TEST_F(SystemMenuTableTest, FunctionKeysChooseNoEntry)
{
    struct Case {
        const char *state;
        std::function<void(TbsSkinFrame &)> enter;
        Qt::Key key;
        const char *entry;  // the one whose letter shares the key's code
    };
    const Case cases[] = {
        {"normal", [](TbsSkinFrame &) {}, Qt::Key_F9, "BSF_MAXITEM"},
        {"maximised", [](TbsSkinFrame &f) { f.SetWindowState(kStateMaximized); }, Qt::Key_F3, "BSF_RESTORE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        ShowFresh();
        c.enter(*frame);
        const std::vector<std::string> entries = OpenByKeyboard();
        ASSERT_NE(std::find(entries.begin(), entries.end(), c.entry), entries.end());
        realinput::Key(c.key);
        EXPECT_EQ(State(false), c.state);
        EXPECT_EQ(frame->SkinMenu().LevelCount(), 1) << "the menu stays open";
        realinput::Key(Qt::Key_Escape);
    }
}

}  // namespace
