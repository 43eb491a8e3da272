// Forms: the window-position pipeline (limits, the client area a replaced WindowProc carves out,
// synchronous read-back), alignment of children, showing, closing with its actions, modal showing
// through the test seam, and minimising the whole program.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/Splitter.h"
#include "platform/ui/controls/StatusBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Frees whatever form a test leaves behind and the modal seam it set.
struct FormTest : testing::Test {
    void TearDown() override
    {
        Application->ModalRunner = nullptr;
        while (Application->FormCount() > 0) delete Application->Forms(0);
        Application->ProcessMessages();
    }
};

TEST_F(FormTest, SizeIsClampedByMinMaxInfoAndReadBackAtOnce)
{
    auto *form = new TForm(Application);
    form->WindowProc = [saved = form->WindowProc](TMessage &m) {
        if (m.Msg == WM_GETMINMAXINFO) {
            auto *info = reinterpret_cast<MINMAXINFO *>(m.LParam);
            info->ptMinTrackSize = {200, 100};
            info->ptMaxTrackSize = {800, 600};
        }
        saved(m);
    };
    form->SetWidth(50);
    EXPECT_EQ(form->Width(), 200);
    form->SetBounds(5, 6, 1000, 700);
    EXPECT_EQ(form->BoundsRect(), Bounds(5, 6, 800, 600));
    EXPECT_EQ(form->Widget()->geometry(), QRect(5, 6, 800, 600));
}

TEST_F(FormTest, ReplacedNcCalcSizeCarvesTheClientArea)
{
    auto *form = new TForm(Application);
    form->SetBounds(100, 100, 300, 200);
    EXPECT_EQ(form->ClientRect(), Rect(0, 0, 300, 200));  // decorated: all of it is client
    // A frame takes the non-client area: 3-pixel borders and a 19-pixel caption.
    form->WindowProc = [saved = form->WindowProc](TMessage &m) {
        if (m.Msg == WM_NCCALCSIZE) {
            auto *p = reinterpret_cast<NCCALCSIZE_PARAMS *>(m.LParam);
            p->rgrc[0] = Rect(p->rgrc[0].Left + 3, p->rgrc[0].Top + 22, p->rgrc[0].Right - 3, p->rgrc[0].Bottom - 3);
            return;
        }
        saved(m);
    };
    form->SetFrameless(true);
    EXPECT_EQ(form->ClientRectInWindow(), Rect(3, 22, 297, 197));
    EXPECT_EQ(form->ClientWidth(), 294);
    EXPECT_EQ(form->ClientOrigin(), Point(103, 122));
    form->SetClientHeight(100);
    EXPECT_EQ(form->Height(), 125);
}

TEST_F(FormTest, ChildrenAlignInOrderAndFollowTheSplitter)
{
    auto *form = new TForm(Application);
    form->SetBounds(0, 0, 748, 450);
    auto *status = new TStatusBar(form);
    status->SetParent(form);
    auto *left = new TPanel(form);
    left->SetAlign(alLeft);
    left->SetWidth(209);
    left->SetParent(form);
    auto *splitter = new TSplitter(form);
    splitter->SetWidth(2);
    splitter->SetLeft(300);  // right of the panel, so it aligns after it
    splitter->SetParent(form);
    auto *rest = new TPanel(form);
    rest->SetAlign(alClient);
    rest->SetParent(form);

    EXPECT_EQ(status->BoundsRect(), Rect(0, 431, 748, 450));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 0, 209, 431));
    EXPECT_EQ(splitter->BoundsRect(), Rect(209, 0, 211, 431));
    EXPECT_EQ(rest->BoundsRect(), Rect(211, 0, 748, 431));

    int moved = 0;
    splitter->OnMoved = [&](TObject *) { ++moved; };
    splitter->MoveBy(40);
    EXPECT_EQ(left->Width(), 249);
    EXPECT_EQ(rest->Left(), 251);
    splitter->MoveBy(-1000);  // never below MinSize
    EXPECT_EQ(left->Width(), splitter->MinSize);
    EXPECT_EQ(moved, 2);

    form->SetWidth(800);  // the client panel follows the window
    EXPECT_EQ(rest->Width(), 800 - rest->Left());
}

TEST_F(FormTest, CloseActionsHideFreeOrRefuse)
{
    struct Case {
        TCloseAction action;
        bool visibleAfter;
        bool freedAfter;
    };
    for (const Case c : {Case{caHide, false, false}, Case{caNone, true, false}, Case{caFree, false, true}}) {
        auto *form = new TForm(Application);
        new TForm(Application);  // the main form is the first; closing it would end the program
        Application->SetMainForm(Application->Forms(Application->FormCount() - 1));
        form->OnClose = [&](TObject *, TCloseAction &a) { a = c.action; };
        form->Show();
        form->Close();
        Application->ProcessMessages();
        EXPECT_EQ(Application->HasForm(form), !c.freedAfter) << c.action;
        if (!c.freedAfter) {
            EXPECT_EQ(form->Visible(), c.visibleAfter) << c.action;
        }
        TearDown();
    }
}

TEST_F(FormTest, ShowModalReturnsTheResultTheRunnerLeft)
{
    auto *form = new TForm(Application);
    int closes = 0;
    form->OnClose = [&](TObject *, TCloseAction &) { ++closes; };
    Application->ModalRunner = [](TForm *f) {
        EXPECT_TRUE(f->Visible());
        EXPECT_TRUE(f->Modal());
        f->ModalResult = mrOk;
    };
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(closes, 1);
    // A runner that does nothing is the user closing the window.
    Application->ModalRunner = [](TForm *) {};
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // Close inside a modal showing ends it.
    Application->ModalRunner = [](TForm *f) { f->Close(); };
    EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(FormTest, ClosingTheMainFormEndsTheProgram)
{
    auto *main = new TForm(Application);
    Application->SetMainForm(main);
    main->Show();
    main->Close();
    EXPECT_TRUE(Application->Terminated());
    Application->Run();  // returns at once: the program already ended
    Application->ResetTerminated();
}

TEST_F(FormTest, MinimiseHidesOwnedFormsButNotTopMostOnes)
{
    auto *main = new TForm(Application);
    auto *message = new TForm(Application);
    message->SetFormStyle(fsStayOnTop);
    main->Show();
    message->Show();
    int minimised = 0, restored = 0;
    Application->OnMinimize = [&](TObject *) { ++minimised; };
    Application->OnRestore = [&](TObject *) { ++restored; };
    Application->Minimize();
    EXPECT_FALSE(main->Widget()->isVisible());
    EXPECT_TRUE(main->Visible());  // still meant to be shown: Restore brings it back
    EXPECT_TRUE(message->Widget()->isVisible());
    ShowWindow(Application->Handle(), SW_RESTORE);
    EXPECT_TRUE(main->Widget()->isVisible());
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(restored, 1);
    Application->OnMinimize = Application->OnRestore = nullptr;
}

TEST_F(FormTest, SystemCloseIsACommandTheFormMayRefuse)
{
    auto *form = new TForm(Application);
    new TForm(Application);
    Application->SetMainForm(Application->Forms(1));
    form->Show();
    bool takeIt = true;
    form->WindowProc = [&, saved = form->WindowProc](TMessage &m) {
        if (m.Msg == WM_SYSCOMMAND && m.WParam == SC_CLOSE && takeIt) return;  // hide to tray, say
        saved(m);
    };
    QCloseEvent close;
    QApplication::sendEvent(form->Widget(), &close);  // not spontaneous: Qt closes nothing itself
    form->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(form->Visible());
    takeIt = false;
    form->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(form->Visible());
}

}  // namespace

namespace {

void WindowMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(FormTest, FramelessWindowMovesAndSizesInTheLayersModalLoop)
{
    constexpr UINT kPressReturned = 0;  // logged when the press handler gives control back
    auto *form = new TForm(Application);
    form->SetBounds(100, 100, 300, 200);
    std::vector<UINT> log;
    form->WindowProc = [&, saved = form->WindowProc](TMessage &m) {
        switch (m.Msg) {
        case WM_NCCALCSIZE: {  // a 3-pixel border and a 19-pixel caption
            auto *p = reinterpret_cast<NCCALCSIZE_PARAMS *>(m.LParam);
            p->rgrc[0] = Rect(p->rgrc[0].Left + 3, p->rgrc[0].Top + 22, p->rgrc[0].Right - 3, p->rgrc[0].Bottom - 3);
            return;
        }
        case WM_NCHITTEST: {
            const TPoint p = Point(GET_X_LPARAM(m.LParam) - form->Left(), GET_Y_LPARAM(m.LParam) - form->Top());
            m.Result = p.X >= form->Width() - 3 ? HTRIGHT : HTCAPTION;
            return;
        }
        case WM_MOVING: {  // snaps to x = 0 when near, as a magnetic frame does
            auto *r = reinterpret_cast<TRect *>(m.LParam);
            if (r->Left < 10) OffsetRect(*r, -r->Left, 0);
            break;
        }
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO *>(m.LParam)->ptMinTrackSize = {120, 25};
            break;
        case WM_NCLBUTTONDOWN:
            log.push_back(m.Msg);
            saved(m);  // the whole move runs in here
            log.push_back(kPressReturned);
            return;
        case WM_NCACTIVATE:
        case WM_ACTIVATE:
        case WM_ENTERSIZEMOVE:
        case WM_EXITSIZEMOVE:
        case WM_SIZING:
            log.push_back(m.Msg);
            break;
        default:
            break;
        }
        saved(m);
    };
    form->SetFrameless(true);
    form->Show();
    QWidget *w = form->Widget();
    // What the user does once the press is down arrives while the press is being handled.
    const auto dragTo = [w](QPoint to) {
        QTimer::singleShot(0, [w, to] {
            WindowMouse(w, QEvent::MouseMove, to, Qt::LeftButton);
            WindowMouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
        });
    };
    dragTo({50 - 95, 10 + 30});
    WindowMouse(w, QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton);
    EXPECT_EQ(form->BoundsRect(), Bounds(0, 130, 300, 200));  // moved, then snapped
    EXPECT_EQ(log, (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_NCLBUTTONDOWN, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE,
                                      kPressReturned}));

    log.clear();
    dragTo({98, 100});  // narrower than the minimum
    WindowMouse(w, QEvent::MouseButtonPress, {298, 100}, Qt::LeftButton);
    EXPECT_EQ(form->Width(), 120);
    EXPECT_EQ(form->Left(), 0);
    EXPECT_EQ(log, (std::vector<UINT>{WM_NCLBUTTONDOWN, WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE, kPressReturned}));

    // Escape puts the window back where the move started.
    log.clear();
    QTimer::singleShot(0, [w] {
        WindowMouse(w, QEvent::MouseMove, {200, 200}, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    WindowMouse(w, QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton);
    EXPECT_EQ(form->BoundsRect(), Bounds(0, 130, 120, 200));
    EXPECT_EQ(log, (std::vector<UINT>{WM_NCLBUTTONDOWN, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE, kPressReturned}));
}

}  // namespace

namespace {

TEST_F(FormTest, RealModalLoopAndMessageLoopEndWhenAsked)
{
    auto *main = new TForm(Application);
    Application->SetMainForm(main);
    auto *dialog = new TForm(Application);
    QTimer::singleShot(0, [&] { dialog->ModalResult = mrYes; });
    EXPECT_EQ(dialog->ShowModal(), mrYes);
    EXPECT_FALSE(dialog->Visible());

    Application->ShowMainForm = true;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(main->Visible());  // Run showed the main form
        Application->Terminate();
    });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    Application->ResetTerminated();
}

}  // namespace
