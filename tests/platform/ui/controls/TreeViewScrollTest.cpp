// A node nested deeper than the tree view is wide stays within reach: the view scrolls sideways to it
// as the user clicks its horizontal scroll bar.
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/controls/TreeViewWidget.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

TEST(TreeViewScroll, ADeepNodeIsReachedByTheHorizontalScrollBar)
{
    TTreeView view;
    view.Widget()->resize(150, 300);
    TTreeNode *deepest = view.Items().Add(nullptr, "level 0");
    for (int level = 1; level < 20; ++level)
        deepest = view.Items().AddChild(deepest, "level " + std::to_string(level));
    view.Widget()->show();
    QApplication::processEvents();
    view.FullExpand();  // as the user opens the branch, after the view is up
    QApplication::processEvents();
    QWidget *viewport = view.Widget()->viewport();
    const auto captionShown = [&] {
        const QRect row = view.Widget()->VisualRect(deepest);
        return row.right() > 0 && row.right() <= viewport->width() && row.left() >= -viewport->width();
    };
    ASSERT_FALSE(captionShown()) << "the chain must reach past the right edge";

    QScrollBar *bar = view.Widget()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    for (int press = 0; press < 50 && !captionShown(); ++press) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
        QApplication::processEvents();
    }
    EXPECT_TRUE(captionShown());
}
