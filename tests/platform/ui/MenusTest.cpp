#include <gtest/gtest.h>

#include <QAction>

#include "platform/ui/Menus.h"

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
