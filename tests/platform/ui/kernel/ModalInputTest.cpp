// A modal form holds from the user's input only the windows that were up when it opened: a window
// opened while it runs takes input, code still reaches every window, and the held ones take input
// again once it closes. Clicks go through the window system's path, where Qt blocks windows too.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/kernel/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace {

// A shown window with one button that counts its clicks.
struct Window {
    TForm *form;
    TButton *button;
    int clicks = 0;

    explicit Window(int left)
    {
        form = new TForm(Application);
        form->SetBounds(left, 10, 200, 100);
        button = new TButton(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 80, 25);
        button->OnClick = [this](TObject *) { ++clicks; };
    }
    // The user clicks the button, as the window system delivers it.
    void Click() const
    {
        QWidget *w = button->Widget();
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
    }
    // The user closes the window from its frame; false when the close was refused.
    bool CloseByUser() const
    {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        qApp->notify(form->Widget(), &close);  // as the window system delivers it: spontaneous
        return close.isAccepted();
    }
};

struct ModalInputTest : testing::Test {
    void TearDown() override
    {
        Application->ModalRunner = nullptr;
        while (Application->FormCount() > 0) delete Application->Forms(0);
        Application->ProcessMessages();
    }
};

TEST_F(ModalInputTest, OnlyTheWindowsUpWhenItOpenedAreHeld)
{
    Window before(10), dialog(220), later(430), hidden(640);
    before.form->Show();
    bool closedWhileHeld = true;
    Application->ModalRunner = [&](TForm *) {
        later.form->Show();   // opened from the modal window
        hidden.form->Show();  // there before, but not up: not held either
        for (const Window *w : {&before, &dialog, &later, &hidden}) w->Click();
        closedWhileHeld = before.CloseByUser();
        before.button->Click();  // code still reaches a held window
    };
    dialog.form->ShowModal();
    EXPECT_EQ(before.clicks, 1);  // the one from code
    EXPECT_EQ(dialog.clicks, 1);
    EXPECT_EQ(later.clicks, 1);
    EXPECT_EQ(hidden.clicks, 1);
    EXPECT_FALSE(closedWhileHeld);
    EXPECT_TRUE(before.form->Visible());

    before.Click();  // given back when the modal window closed
    EXPECT_EQ(before.clicks, 2);
}

// A modal window opened from a modal one holds the first as well; each gives back what it held.
TEST_F(ModalInputTest, NestedModalWindowsGiveBackInTurn)
{
    Window main(10), outer(220), inner(430);
    main.form->Show();
    Application->ModalRunner = [&](TForm *form) {
        if (form == outer.form) {
            inner.form->ShowModal();
            outer.Click();
            main.Click();
        } else {
            outer.Click();
            main.Click();
            inner.Click();
        }
    };
    outer.form->ShowModal();
    EXPECT_EQ(inner.clicks, 1);
    EXPECT_EQ(outer.clicks, 1);  // after the inner one closed
    EXPECT_EQ(main.clicks, 0);
    main.Click();
    EXPECT_EQ(main.clicks, 1);
}

}  // namespace
