// A log-out while a message box waits for an answer: the box goes away and the program ends, rather
// than running on until someone answers it.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/desktop/Session.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(SessionEndDialog, SigtermDismissesAnOpenMessageBox)
{
    WatchSessionEnd();
    bool leftOpen = false;
    // Only a guard against a hanging test: the box must be gone long before.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            leftOpen = true;
            box->close();
        }
    });
    QTimer::singleShot(0, [&] {
        std::raise(SIGTERM);
        guard.start(5000);
    });

    const int answer = MessageDlg("你确定要退出吗？", mtConfirmation, {mbYes, mbNo});

    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(answer, mrNo);  // as if closed by its window's button
    EXPECT_TRUE(Application->Terminated());
    Application->ResetTerminated();
}

}  // namespace
