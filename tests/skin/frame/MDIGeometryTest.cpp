// The MDI form's geometry and client background: the client window shows the work-space colour and
// the logo without a skin and the skin's MDI background (tiled or stretched) with one; a child
// dragged by its caption snaps to the client window's edges; minimised children line up along the
// client's bottom; after a skin change a maximised child still fills the client window.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/controls/MDIClient.h"
#include "tests/skin/frame/MDIFixture.h"

namespace {

// The Mac theme copied into a folder of its own, with a 10 x 10 MDI background picture (red left
// half, blue right half) as its eighth active picture and [FORMINFO] values changed as asked.
class MDIBackgroundSkin {
public:
    using FormInfo = std::map<std::string, std::string>;
    explicit MDIBackgroundSkin(const FormInfo &formInfo)
    {
        const QDir theme(QString::fromStdString(std::string(MB_PROGRAM_DIR) + "/Theme/Mac"));
        for (const QString &name : theme.entryList(QDir::Files))
            QFile::copy(theme.filePath(name), FDir.filePath(name));
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 5; ++x) picture.setPixelColor(x, y, Qt::red);
        TBitmap bitmap;
        bitmap.SetImage(picture);
        bitmap.SaveToFile(FDir.filePath("mdibg.bmp").toStdString());

        QFile file(FDir.filePath("skin.ini"));
        file.open(QIODevice::ReadOnly);
        QString ini = QString::fromUtf8(file.readAll());
        file.close();
        ini.replace("activepicturescount=7\r\n", "activepicturescount=8\r\n7=mdibg.bmp\r\n");
        for (const auto &[key, value] : formInfo) {
            const QString line = QString::fromStdString(key) + "=";
            const int at = ini.indexOf("\n" + line) + 1;
            const int end = ini.indexOf('\r', at);
            ini.replace(at, end - at, line + QString::fromStdString(value));
        }
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(ini.toUtf8());
    }
    std::string IniPath() const { return FDir.filePath("skin.ini").toStdString(); }

private:
    QTemporaryDir FDir;
};

TColor Red() { return FromQColor(QColor(Qt::red)); }
TColor Blue() { return FromQColor(QColor(Qt::blue)); }

struct MDIGeometryTest : MDITest {
    TbsSkinData skin{nullptr};

    TRect Client() const { return form->MDIClient()->ClientRect(); }
    // The client window as it is drawn now, with the children on it.
    QImage ClientShot() const { return form->MDIClient()->Widget()->grab().toImage(); }
    TColor ClientPixel(int x, int y) const { return FromQColor(ClientShot().pixelColor(x, y)); }

    void Skin(const std::string &iniPath)
    {
        ASSERT_TRUE(skin.LoadFromFile(iniPath)) << skin.LastLoadError();
        frame->SetSkinData(&skin);
        realinput::Pump();
    }

    // The user clicks one of a child's caption buttons.
    void ClickChildButton(TForm *child, const std::string &button)
    {
        const TRect r = FindSkinFrame(child)->ObjectByName(button)->ObjectRect;
        const QPoint at = child->Widget()->mapTo(form->Widget(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QTest::mouseMove(Window(), at);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
        realinput::Pump();
    }

    // The user drags a child by its caption: pressed at `from` (the child's window coordinates),
    // moved by (dx, dy) and released there, while the move loop runs inside the press.
    void DragChild(TForm *child, TPoint from, int dx, int dy)
    {
        QWindow *window = Window();
        const QPoint start = child->Widget()->mapTo(form->Widget(), QPoint(from.X, from.Y));
        const QPoint end = start + QPoint(dx, dy);
        QCursor::setPos(form->Widget()->mapToGlobal(start));
        QTest::mouseMove(window, start);
        QTimer::singleShot(0, [=, this] {
            QCursor::setPos(form->Widget()->mapToGlobal(end));
            QTest::mouseMove(window, end);
            QTest::mouseRelease(window, Qt::LeftButton, {}, end);
        });
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        realinput::Pump();
    }
};

TEST_F(MDIGeometryTest, WithoutASkinTheClientShowsTheWorkSpaceColourAndTheLogoInItsMiddle)
{
    frame->LogoBitMap = TBitmap(20, 20);
    frame->LogoBitMap.Canvas().Brush.Color = clRed;
    frame->LogoBitMap.Canvas().FillRect(Rect(0, 0, 20, 20));
    form->MDIClient()->Invalidate();
    const TRect client = Client();
    const int cx = client.Width() / 2, cy = client.Height() / 2;
    ASSERT_GT(cx, 260) << "no child covers the middle";

    const QImage shot = ClientShot();
    EXPECT_EQ(FromQColor(shot.pixelColor(cx, cy)), clRed);
    EXPECT_EQ(FromQColor(shot.pixelColor(cx - 10, cy - 10)), clRed) << "the logo's top-left corner";
    EXPECT_EQ(FromQColor(shot.pixelColor(cx - 11, cy)), ColorToRGB(clAppWorkSpace));
    EXPECT_EQ(FromQColor(shot.pixelColor(client.Width() - 1, client.Height() - 1)), ColorToRGB(clAppWorkSpace));
}

// Where the skin's pictures go: the MDI picture tiled from the client's corner or stretched over
// the form's size; without an MDI picture, the client part of the frame picture.
TEST_F(MDIGeometryTest, TheClientShowsTheSkinsMDIBackgroundTiledOrStretched)
{
    {
        MDIBackgroundSkin tiled(MDIBackgroundSkin::FormInfo{{"mdibgpictureindex", "7"}});
        Skin(tiled.IniPath());
        const TRect c = Client();
        const int y = c.Height() - 3;
        for (int x : {c.Width() - 1, c.Width() - 4, c.Width() - 6, c.Width() - 9, 300, 305})
            EXPECT_EQ(ClientPixel(x, y), x % 10 < 5 ? Red() : Blue()) << "tiled, x " << x;
    }
    {
        MDIBackgroundSkin stretched(MDIBackgroundSkin::FormInfo{{"mdibgpictureindex", "7"}, {"mdibgstretcheffect", "1"}});
        Skin(stretched.IniPath());
        const TRect c = Client();
        EXPECT_EQ(ClientPixel(3, c.Height() - 3), Red()) << "stretched: the left half";
        EXPECT_EQ(ClientPixel(c.Width() / 2 + 20, c.Height() - 3), Blue()) << "stretched: the right half";
    }
    {
        MDIBackgroundSkin none(MDIBackgroundSkin::FormInfo{});
        Skin(none.IniPath());
        const TRect part = skin.Frame.ClientRect;
        const TColor corner = FromQColor(skin.Picture->Image().pixelColor(part.Left, part.Top));
        EXPECT_EQ(ClientPixel(0, 0), corner) << "the frame's client part";
        EXPECT_EQ(ClientPixel(0, part.Height()), corner) << "tiled downwards";
    }
}

TEST_F(MDIGeometryTest, AChildDraggedNearTheClientsEdgesSnapsToThem)
{
    TForm *child = children[0];
    TbsSkinFrame *childFrame = FindSkinFrame(child);
    childFrame->Magnetic = true;
    childFrame->MagneticSize = 5;
    const TPoint caption = Point(60, 10);

    DragChild(child, caption, 30, 40);
    EXPECT_EQ(child->BoundsRect(), Bounds(50, 60, 200, 150)) << "away from the edges it follows the pointer";

    // 3 pixels short of the client's right and bottom edges: on them (the screen's are far away).
    const TRect c = Client();
    DragChild(child, caption, c.Width() - 3 - child->Width() - child->Left(), c.Height() - 2 - child->Height() - child->Top());
    EXPECT_EQ(child->BoundsRect(), Bounds(c.Width() - 200, c.Height() - 150, 200, 150));
}

TEST_F(MDIGeometryTest, MinimisedChildrenStandSideBySideAtTheClientsBottomAndFollowIt)
{
    TbsSkinFrame *first = FindSkinFrame(children[0]);
    TbsSkinFrame *second = FindSkinFrame(children[1]);
    const int w = first->GetMinWidth(), h = first->GetMinHeight();
    TRect c = Client();

    // A minimised top-level form standing on the screen where the first child's place is in the
    // client window takes no child's place.
    auto *other = new TForm(Application);
    auto *otherFrame = new TbsSkinFrame(other);
    other->Show();
    otherFrame->SetWindowState(kStateMinimized);
    other->SetBounds(0, c.Height() - h, w, h);

    ClickChildButton(children[0], "minbutton");
    ClickChildButton(children[1], "minbutton");
    ASSERT_EQ(first->WindowState(), kStateMinimized);
    ASSERT_EQ(second->WindowState(), kStateMinimized);
    EXPECT_EQ(children[0]->BoundsRect(), Bounds(0, c.Height() - h, w, h));
    EXPECT_EQ(children[1]->BoundsRect(), Bounds(w, c.Height() - h, w, h));

    form->SetHeight(form->Height() - 40);
    realinput::Pump();
    c = Client();
    EXPECT_EQ(children[0]->BoundsRect(), Bounds(0, c.Height() - h, w, h)) << "they keep to the client's new bottom";
    EXPECT_EQ(children[1]->BoundsRect(), Bounds(w, c.Height() - h, w, h));

    ClickChildButton(children[0], "minbutton");
    EXPECT_EQ(first->WindowState(), kStateNormal);
    EXPECT_EQ(children[0]->BoundsRect(), Bounds(20, 20, 200, 150));
}

TEST_F(MDIGeometryTest, AMaximisedChildStillFillsTheClientAfterSkinChanges)
{
    TbsSkinFrame *childFrame = FindSkinFrame(children[1]);
    childFrame->SetWindowState(kStateMaximized);
    const TRect plain = Client();

    Skin(ThemeIni("Mac"));
    ASSERT_NE(Client(), plain) << "the skin's frame changes the client window's size";
    EXPECT_EQ(children[1]->BoundsRect(), Rect(0, 0, Client().Width(), Client().Height()));

    const TRect mac = Client();
    Skin(ThemeIni("Express"));
    ASSERT_NE(Client(), mac);
    EXPECT_EQ(children[1]->BoundsRect(), Rect(0, 0, Client().Width(), Client().Height()));

    frame->SetSkinData(nullptr);
    realinput::Pump();
    EXPECT_EQ(children[1]->BoundsRect(), Rect(0, 0, plain.Width(), plain.Height()));
}

TEST_F(MDIGeometryTest, SkinningIsNotSwitchedOffOnAnMDIFormWithChildrenNorOnTheChildren)
{
    Skin(ThemeIni("Mac"));
    TbsSkinFrame *childFrame = FindSkinFrame(children[0]);
    childFrame->SetSkinData(&skin);
    const TRect bounds = form->BoundsRect();

    skin.SetSkinnableForm(false);
    realinput::Pump();
    EXPECT_TRUE(frame->Skinnable());
    EXPECT_TRUE(childFrame->Skinnable());
    EXPECT_EQ(form->BoundsRect(), bounds);

    TbsSkinData unskinned{nullptr};
    unskinned.SetSkinnableForm(false);
    childFrame->SetSkinData(&unskinned);
    EXPECT_TRUE(childFrame->Skinnable()) << "a child follows its form, not the skin data's switch";
}

}  // namespace
