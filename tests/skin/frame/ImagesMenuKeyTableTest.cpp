// The images menu's keys as a table, in the built-in look and in every generated theme: the arrows
// from no hot cell, at each end of the grid, round its ends and past its header row, down and up a
// column that a row does not fill, to and from the whole-row button, and in a grid with neither;
// Enter, Space and Esc.
#include <QTest>

#include "platform/gfx/ImageList.h"
#include "skin/frame/SkinImagesMenu.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

const char *const kLooks[] = {"", "Corner", "Creative", "Express", "Mac", "MossLine", "VistaLight"};
constexpr int none = -1;  // no hot cell

struct KeyCase {
    const char *what;
    int from;  // the hot cell before the key
    Qt::Key key;
    int to;  // the hot cell after it
};

// A framed form the grid's opener stands on.
struct ImagesMenuKeyTableTest : FrameTest {
    // In every look: a grid of `count` items in three columns, item `header` its header row and
    // item `button` its whole-row button (-1: none); each case opens it, makes `from` hot, presses
    // the key and checks the hot cell, and Esc closes it choosing nothing. Enter and Space then
    // choose the last choosable item.
    void CheckKeys(int count, int header, int button, const std::vector<KeyCase> &cases)
    {
        TImageList images{16, 16};
        TBitmap picture(16, 16);
        for (int i = 0; i < count; ++i) images.Add(picture);
        TbsSkinData skin{nullptr};
        for (const char *look : kLooks) {
            SCOPED_TRACE(*look ? look : "built-in look");
            auto *grid = new TbsSkinImagesMenu(form);
            grid->Images = &images;
            grid->SetColumnsCount(3);
            if (*look) {
                ASSERT_TRUE(skin.LoadFromFile(ThemeIni(look))) << skin.LastLoadError();
                grid->SetSkinData(&skin);
            }
            std::vector<int> chosen;
            for (int i = 0; i < count; ++i) {
                TbsImagesMenuItem *item = grid->AddItem();
                item->Header = i == header;
                item->Button = i == button;
                item->SetCaption(i == header ? "Symbols" : i == button ? "More" : "");
                item->SetImageIndex(i == header || i == button ? -1 : i);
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
                for (int i = 0; i < count && grid->PopupWindow()->HotIndex() != cell; ++i)
                    realinput::Key(Qt::Key_Right);
                ASSERT_EQ(grid->PopupWindow()->HotIndex(), cell);
            };
            for (const KeyCase &c : cases) {
                SCOPED_TRACE(c.what);
                open(c.from);
                ASSERT_EQ(grid->PopupWindow()->HotIndex(), c.from);
                realinput::Key(c.key);
                EXPECT_EQ(grid->PopupWindow()->HotIndex(), c.to);
                realinput::Key(Qt::Key_Escape);
                EXPECT_FALSE(grid->IsOpen());
            }
            EXPECT_TRUE(chosen.empty()) << "Esc chooses nothing";
            const int last = count - 1;
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Space");
                chosen.clear();
                open(last);
                realinput::Key(key);
                EXPECT_FALSE(grid->IsOpen());
                EXPECT_EQ(chosen, std::vector<int>{last});
                EXPECT_EQ(grid->ItemIndex, last);
            }
            delete opener;
            delete grid;
        }
    }
};

TEST_F(ImagesMenuKeyTableTest, EveryKeyAtTheEndsOfTheGridPastItsHeaderAndToItsButton)
{
    // Index 0 the header row, 1..5 the cells in three columns (1 2 3 / 4 5), 6 the whole-row button.
    constexpr int header = 0, button = 6;
    CheckKeys(7, header, button,
              {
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
              });
}

TEST_F(ImagesMenuKeyTableTest, AGridWithoutHeaderOrButtonReachesItsFirstCellAndStopsAtItsEdges)
{
    // The cells 0..4 in three columns (0 1 2 / 3 4), nothing else.
    CheckKeys(5, -1, -1,
              {
                  {"Right from no cell takes the very first", none, Qt::Key_Right, 0},
                  {"Left from the first round to the last", 0, Qt::Key_Left, 4},
                  {"Right from the last round to the first", 4, Qt::Key_Right, 0},
                  {"Up to the first cell", 3, Qt::Key_Up, 0},
                  {"Up to the first row's second cell", 4, Qt::Key_Up, 1},
                  {"Up in the first row stays", 0, Qt::Key_Up, 0},
                  {"Down where no cell stands below stays", 2, Qt::Key_Down, 2},
                  {"Down at the last row stays", 3, Qt::Key_Down, 3},
              });
}

}  // namespace
