// The images menu's keys as a table, in the built-in look and in every generated theme: the arrows
// from no hot cell, at each end of the grid, round its ends and past its header row, down and up a
// column that a row does not fill, to and from the whole-row button; Enter, Space and Esc.
#include <QTest>

#include "platform/gfx/ImageList.h"
#include "skin/frame/SkinImagesMenu.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};

// A framed form the grid's opener stands on.
struct ImagesMenuKeyTableTest : FrameTest {};

TEST_F(ImagesMenuKeyTableTest, EveryKeyAtTheEndsOfTheGridPastItsHeaderAndToItsButton)
{
    // Index 0 the header row, 1..5 the cells in three columns (1 2 3 / 4 5), 6 the whole-row button.
    constexpr int none = -1, header = 0, button = 6;
    struct Case {
        const char *what;
        int from;  // the hot cell before the key
        Qt::Key key;
        int to;  // the hot cell after it
    };
    const Case cases[] = {
        {"Right from no cell takes the first past the header", none, Qt::Key_Right, 1},
        {"Left from no cell takes the last", none, Qt::Key_Left, button},
        {"Down from no cell takes the first", none, Qt::Key_Down, 1},
        {"Right along a row", 1, Qt::Key_Right, 2},
        {"Right at a row's end to the next row", 3, Qt::Key_Right, 4},
        {"Right from the button round past the header", button, Qt::Key_Right, 1},
        {"Left from the first round to the button", 1, Qt::Key_Left, button},
        {"Down a column", 2, Qt::Key_Down, 5},
        {"Down where the next row does not fill the column: the button", 3, Qt::Key_Down, button},
        {"Down from the last row of cells: the button", 5, Qt::Key_Down, button},
        {"Down at the button stays", button, Qt::Key_Down, button},
        {"Up a column", 5, Qt::Key_Up, 2},
        {"Up under the header stays", 1, Qt::Key_Up, 1},
        {"Up from the button to the last row", button, Qt::Key_Up, 5},
    };
    TImageList images{16, 16};
    TBitmap picture(16, 16);
    for (int i = 0; i < 5; ++i) images.Add(picture);
    TbsSkinData skin{nullptr};
    for (const char *look : kLooks) {
        SCOPED_TRACE(*look ? look : "built-in look");
        auto *grid = new TbsSkinImagesMenu(form);
        grid->Images = &images;
        grid->SetColumnsCount(3);
        if (*look) {
            ASSERT_TRUE(skin.LoadFromFile(ThemeIni(look))) << skin.LastLoadError();
            grid->SkinData = &skin;
        }
        std::vector<int> chosen;
        for (int i = 0; i < 7; ++i) {
            TbsImagesMenuItem *item = grid->AddItem();
            item->Header = i == header;
            item->Button = i == button;
            item->Caption = i == header ? "Symbols" : i == button ? "More" : "";
            item->ImageIndex = i == header || i == button ? -1 : i - 1;
            item->OnClick = [&chosen, i](TObject *) { chosen.push_back(i); };
        }
        auto *opener = new TbsSkinMenuSpeedButton(form);
        opener->SetParent(form);
        opener->SetBounds(10, 10, 60, 24);
        opener->SetSkinImagesMenu(grid);
        if (!form->Visible()) ShowActive();
        // Opens the grid and makes `cell` hot by the keys from its first cell.
        const auto open = [&](int cell) {
            realinput::Click(opener);
            ASSERT_TRUE(grid->IsOpen());
            if (cell == none) return;
            realinput::Key(Qt::Key_Right);
            for (int i = 0; i < 7 && grid->PopupWindow()->HotIndex() != cell; ++i) realinput::Key(Qt::Key_Right);
            ASSERT_EQ(grid->PopupWindow()->HotIndex(), cell);
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            open(c.from);
            ASSERT_EQ(grid->PopupWindow()->HotIndex(), c.from);
            realinput::Key(c.key);
            EXPECT_EQ(grid->PopupWindow()->HotIndex(), c.to);
            realinput::Key(Qt::Key_Escape);
            EXPECT_FALSE(grid->IsOpen());
        }
        EXPECT_TRUE(chosen.empty()) << "Esc chooses nothing";
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Space");
            chosen.clear();
            open(button);
            realinput::Key(key);
            EXPECT_FALSE(grid->IsOpen());
            EXPECT_EQ(chosen, std::vector<int>{button});
            EXPECT_EQ(grid->ItemIndex, button);
        }
        delete opener;
        delete grid;
    }
}

}  // namespace
