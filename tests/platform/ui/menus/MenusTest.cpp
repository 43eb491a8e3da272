#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"

// A separator item once carried its "-" as the action's text, and Qt's styles drew it beside the line.
TEST(Menus, SeparatorShowsNoDashBesideItsLine)
{
    TMenuItem item(nullptr);
    item.SetCaption("-");
    EXPECT_TRUE(item.QtAction()->isSeparator());
    EXPECT_TRUE(item.QtAction()->text().isEmpty());
    EXPECT_EQ(item.Caption(), "-");

    item.SetCaption("退出");  // a line that becomes an item again shows its caption
    EXPECT_FALSE(item.QtAction()->isSeparator());
    EXPECT_EQ(item.QtAction()->text().toStdString(), "退出");
}

// The form's plain menu bar once showed only the top-level items the menu had when the form took it.
TEST(Menus, FormMenuBarFollowsTopLevelItemsAddedRemovedAndHiddenLater)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    TMainMenu menu(&form);
    form.SetMenu(&menu);
    auto *bar = form.Widget()->findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);

    auto *file = new TMenuItem(&menu);
    file->SetCaption("文件");
    menu.Items()->Add(file);
    auto *help = new TMenuItem(&menu);
    help->SetCaption("帮助");
    menu.Items()->Add(help);
    auto *options = new TMenuItem(&menu);
    options->SetCaption("选项");
    menu.Items()->Insert(1, options);
    EXPECT_EQ(bar->actions(), (QList<QAction *>{file->QtAction(), options->QtAction(), help->QtAction()}));
    // The bar was empty, with no height, when the form took it; the client now sits below it.
    EXPECT_GT(bar->sizeHint().height(), 0);
    EXPECT_EQ(form.ClientRectInWindow().Top, bar->sizeHint().height());
    EXPECT_FALSE(bar->actionGeometry(options->QtAction()).isEmpty());

    options->SetVisible(false);
    EXPECT_TRUE(bar->actionGeometry(options->QtAction()).isEmpty());
    delete help;
    EXPECT_EQ(bar->actions(), (QList<QAction *>{file->QtAction(), options->QtAction()}));
}

// A linked action gives the item its state and runs in place of OnClick; once the action is freed
// the item forgets it and its own OnClick runs again.
TEST(Menus, ALinkedActionGivesItsStateRunsOnClickAndIsForgottenWhenFreed)
{
    TMenuItem item(nullptr);
    int clicked = 0, executed = 0;
    item.OnClick = [&](TObject *) { ++clicked; };
    auto *action = new TAction(nullptr);
    action->Caption = "&Save";
    action->Checked = true;
    action->OnExecute = [&](TObject *) { ++executed; };
    item.SetAction(action);
    EXPECT_EQ(item.Caption(), "&Save");
    EXPECT_TRUE(item.Checked());
    item.Click();
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(clicked, 0);

    delete action;
    EXPECT_EQ(item.Action(), nullptr);
    item.InitiateAction();
    item.Click();
    EXPECT_EQ(clicked, 1);
}
