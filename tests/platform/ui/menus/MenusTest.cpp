#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"

// A separator item once carried its "-" as the action's text, and Qt's styles drew it beside the line.
TEST(Menus, SeparatorShowsNoDashBesideItsLine)
{
    TMenuItem item(nullptr);
    item.SetCaption("-");
    EXPECT_TRUE(item.Action()->isSeparator());
    EXPECT_TRUE(item.Action()->text().isEmpty());
    EXPECT_EQ(item.Caption(), "-");

    item.SetCaption("退出");  // a line that becomes an item again shows its caption
    EXPECT_FALSE(item.Action()->isSeparator());
    EXPECT_EQ(item.Action()->text().toStdString(), "退出");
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
    EXPECT_EQ(bar->actions(), (QList<QAction *>{file->Action(), options->Action(), help->Action()}));
    // The bar was empty, with no height, when the form took it; the client now sits below it.
    EXPECT_GT(bar->sizeHint().height(), 0);
    EXPECT_EQ(form.ClientRectInWindow().Top, bar->sizeHint().height());
    EXPECT_FALSE(bar->actionGeometry(options->Action()).isEmpty());

    options->SetVisible(false);
    EXPECT_TRUE(bar->actionGeometry(options->Action()).isEmpty());
    delete help;
    EXPECT_EQ(bar->actions(), (QList<QAction *>{file->Action(), options->Action()}));
}
