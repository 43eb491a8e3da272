// A form with a skinned frame on a fixed 1280 x 800 screen (work area 1280 x 760), and the user's
// mouse on its frame: points are in window coordinates (the frame's own), delivered as real
// events to the window.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/RealInput.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Screen.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinFrame.h"

inline std::string ThemeIni(const std::string &name)
{
    return std::string(MB_PROGRAM_DIR) + "/Theme/" + name + "/skin.ini";
}

struct FrameTest : testing::Test {
    TForm *form = nullptr;
    TbsSkinFrame *frame = nullptr;

    void SetUp() override
    {
        SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 760));
        form = new TForm(Application);
        form->SetCaption("Frame");
        frame = new TbsSkinFrame(form);
        form->SetBounds(100, 100, 300, 200);
    }
    void TearDown() override
    {
        Application->ModalRunner = nullptr;
        while (Application->FormCount() > 0) delete Application->Forms(0);
        Application->ProcessMessages();
        ResetScreenLayout();
        ResetCursorPos();
    }

    // A fresh sizeable form at 100,100 300x200 in `look` ("" for the built-in look), not yet shown;
    // `borderWidth` in place of the look's sizing band width when given. `skin` must outlive it.
    void NewSizeableForm(TbsSkinData &skin, const std::string &look, int borderWidth = -1)
    {
        delete form;
        form = new TForm(Application);
        form->SetCaption("Frame");
        frame = new TbsSkinFrame(form);
        form->SetBounds(100, 100, 300, 200);
        form->SetBorderStyle(bsSizeable);
        if (!look.empty()) {
            ASSERT_TRUE(skin.LoadFromFile(ThemeIni(look))) << skin.LastLoadError();
            if (borderWidth >= 0) skin.BorderWidth = borderWidth;
            frame->SetSkinData(&skin);
        }
    }

    void ShowActive()
    {
        form->Show();
        realinput::Activate(form);
        ASSERT_TRUE(form->Active());
    }

    QWindow *Window() const { return form->Widget()->windowHandle(); }

    // The pointer moves to a window point (the cursor with it).
    void MoveTo(TPoint p)
    {
        QCursor::setPos(form->Left() + p.X, form->Top() + p.Y);
        QTest::mouseMove(Window(), QPoint(p.X, p.Y));
        realinput::Pump();
    }
    void Press(TPoint p) { QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(p.X, p.Y)); }
    void Release(TPoint p) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(p.X, p.Y)); }
    void Click(TPoint p)
    {
        MoveTo(p);
        Press(p);
        Release(p);
        realinput::Pump();
    }
    // Press and release (the press on a caption runs the move loop, so the release is queued),
    // then the second press, which the window system gives as a double click.
    void DoubleClick(TPoint p)
    {
        Drag(p, p);
        QWidget *w = form->Widget();
        const QPointF at(p.X, p.Y);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(w, &dbl);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
        realinput::Pump();
    }
    // A press at `from`, then (while the press is being handled, as the move loop runs inside it)
    // the pointer to `to` and the release there.
    void Drag(TPoint from, TPoint to)
    {
        QWidget *w = form->Widget();
        MoveTo(from);
        QTimer::singleShot(0, [this, w, to] {
            QCursor::setPos(form->Left() + to.X, form->Top() + to.Y);
            QMouseEvent move(QEvent::MouseMove, QPointF(to.X, to.Y), w->mapToGlobal(QPointF(to.X, to.Y)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
            QMouseEvent up(QEvent::MouseButtonRelease, QPointF(to.X, to.Y), w->mapToGlobal(QPointF(to.X, to.Y)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &up);
        });
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(from.X, from.Y), w->mapToGlobal(QPointF(from.X, from.Y)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        realinput::Pump();
    }

    // The whole window as it is drawn now, frame and client.
    QImage Shot() const { return form->Widget()->grab().toImage(); }
    TColor PixelAt(TPoint p) const { return FromQColor(Shot().pixelColor(p.X, p.Y)); }

    TPoint CentreOf(const std::string &object) const
    {
        TbsActiveSkinObject *o = frame->ObjectByName(object);
        EXPECT_NE(o, nullptr) << object;
        if (!o) return {};
        return Point((o->ObjectRect.Left + o->ObjectRect.Right) / 2, (o->ObjectRect.Top + o->ObjectRect.Bottom) / 2);
    }
};
