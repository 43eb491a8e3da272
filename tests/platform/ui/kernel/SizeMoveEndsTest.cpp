// The window's move loop, begun by a press on its caption, ended by every way it can end: the
// release, Esc, Enter, a modal window opening, another window activated, the window hidden,
// disabled or destroyed. Afterwards the press has returned, nothing holds the mouse, the window
// stands where that end leaves it, and the next drag on the caption moves it again.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

void WindowMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A frameless window whose top 20 pixels are its caption.
TForm *CaptionedForm()
{
    auto *form = new TForm(Application);
    form->SetBounds(100, 100, 300, 200);
    form->WindowProc = [form, saved = form->WindowProc](TMessage &m) {
        if (m.Msg == WM_NCHITTEST) {
            m.Result = GET_Y_LPARAM(m.LParam) - form->Top() < 20 ? HTCAPTION : HTCLIENT;
            return;
        }
        saved(m);
    };
    form->SetFrameless(true);
    form->Show();
    realinput::Activate(form);
    return form;
}

// Presses the caption at (50, 10), moves 40 right and 30 down, then runs `end` while the move is
// held; true when the press returned, that is the loop ended, before a safety Esc had to end it.
bool MoveThenEnd(TForm *form, const std::function<void(QWidget *)> &end)
{
    QPointer<QWidget> w = form->Widget();
    struct Guard {
        bool Returned = false, Rescued = false;
    };
    auto guard = std::make_shared<Guard>();  // outlives this call: the guard's timer may fire later
    QTimer::singleShot(0, [w, end] {
        WindowMouse(w, QEvent::MouseMove, {90, 40}, Qt::LeftButton);
        end(w);
    });
    QTimer::singleShot(1500, [w, guard] {
        if (guard->Returned) return;
        guard->Rescued = true;
        QWidget anyWidget;  // the loop hears keys for any widget
        QTest::keyClick(w ? w.data() : &anyWidget, Qt::Key_Escape);
    });
    WindowMouse(w, QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton);
    guard->Returned = true;
    return !guard->Rescued;
}

struct Ending {
    std::string Name;
    std::function<void(TForm *&, QWidget *)> End;
    TPoint LeftAt;  // where the window's top-left stands afterwards
};

TEST(SizeMoveEndsTest, EveryEndReturnsTheMouseAndTheNextDragMoves)
{
    const TPoint moved{140, 130}, start{100, 100};
    const std::vector<Ending> endings = {
        {"released", [](TForm *&, QWidget *w) { WindowMouse(w, QEvent::MouseButtonRelease, {90, 40}, Qt::NoButton); },
         moved},
        {"Esc", [](TForm *&, QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }, start},
        {"Enter", [](TForm *&, QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }, moved},
        {"a modal window opens",
         [](TForm *&, QWidget *) {
             DialogScript script;
             script.Answer(mrOk);
             ShowMessage("提示");
         },
         moved},
        {"another window activated",
         [](TForm *&, QWidget *) {
             auto *other = new TForm(Application);
             other->SetBounds(600, 100, 200, 100);
             other->Show();
             realinput::Activate(other);
             delete other;
         },
         moved},
        {"hidden", [](TForm *&form, QWidget *) { form->Hide(); }, moved},
        {"disabled", [](TForm *&form, QWidget *) { form->SetEnabled(false); }, moved},
        {"destroyed",
         [](TForm *&form, QWidget *) {
             delete form;
             form = nullptr;
         },
         moved},
    };
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.Name);
        TForm *form = CaptionedForm();
        EXPECT_TRUE(MoveThenEnd(form, [&](QWidget *w) { ending.End(form, w); })) << "the move loop ended";
        EXPECT_EQ(GetCapture(), 0u) << "nothing holds the mouse";
        if (!form) continue;
        if (QWidget *w = form->Widget()) WindowMouse(w, QEvent::MouseButtonRelease, {90, 40}, Qt::NoButton);
        EXPECT_EQ(Point(form->Left(), form->Top()), ending.LeftAt) << "not left half-moved";
        // The next drag works as the first did.
        form->SetEnabled(true);
        form->Show();
        realinput::Activate(form);
        const TPoint before{form->Left(), form->Top()};
        EXPECT_TRUE(MoveThenEnd(form, [](QWidget *w) {
            WindowMouse(w, QEvent::MouseButtonRelease, {90, 40}, Qt::NoButton);
        }));
        EXPECT_EQ(Point(form->Left(), form->Top()), Point(before.X + 40, before.Y + 30));
        EXPECT_EQ(GetCapture(), 0u);
        delete form;
    }
}

}  // namespace
