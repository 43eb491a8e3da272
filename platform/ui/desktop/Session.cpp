#include "platform/ui/desktop/Session.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <exception>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};  // the handler writes, the GUI thread reads

// Only what is safe inside a signal handler: one byte into the pipe.
void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void WatchSessionEnd()
{
    static bool watching = false;
    if (watching || !qApp) return;
    watching = true;
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager &) { EndSession(); },
                     Qt::DirectConnection);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        EndSession();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Ctrl+C and Ctrl+\ in the starting terminal end the program as a log-out does, keeping typed text.
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}

void EndSession()
{
    if (Application->Terminated()) return;  // ending already
    // A failure goes to the log: an error box now would keep the program from ending.
    try {
        if (TForm *main = Application->MainForm())
            main->Perform(WM_ENDSESSION, 1, 0);
    } catch (const std::exception &failure) {
        qWarning("Mossbrook: the session ended; closing failed: %s", failure.what());
    }
    Application->Terminate();
    // A box still open would hold the program past the log-out until someone answered it: each is
    // dismissed, so its caller goes on and the program's loop ends.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
}
