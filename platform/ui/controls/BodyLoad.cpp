/*
 * Reads a stored body into a QTextDocument as plain text, the compact form or HTML. A BodyLoad
 * does the read on a worker thread into a new document that copies a model's settings. The
 * document moves to the worker before the start and back to the constructing thread before the
 * worker ends. Wait() spins a nested event loop that the worker quits, and Finish() joins the
 * thread, rethrows any failure and hands the document over.
 */
#include "platform/ui/controls/BodyLoad_p.h"

#include "platform/core/SysUtils.h"
#include "platform/ui/controls/BodyText_p.h"
#include "platform/ui/controls/CompactBody.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>

namespace {

bool LooksLikeRichText(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[i]))) ++i;
    // Reads up to 15 bytes after any leading white space, lowercased, so "  <HTML>" gives "<html>"
    // and matches.
    const std::string head = LowerCase(std::string(bytes.substr(i, 15)));
    return head.rfind("<!doctype html", 0) == 0 || head.rfind("<html", 0) == 0 || head.rfind("<meta", 0) == 0;
}

}  // namespace

bool ReadsAsPlainText(std::string_view bytes)
{
    return !IsCompactBody(bytes) && !LooksLikeRichText(bytes);
}

void ReadBody(std::string_view bytes, bool plainText, QTextDocument &document)
{
    // A plain-text request wins; otherwise the compact form is tested before markup, and anything
    // else is HTML.
    if (plainText || ReadsAsPlainText(bytes))
        AppendBodyText(bytes, false, document);
    else if (IsCompactBody(bytes))
        ReadCompactBody(bytes, document);
    else
        document.setHtml(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // A freshly read body does not count as an edit.
    document.setModified(false);
}

BodyLoad::BodyLoad(std::string_view bytes, bool plainText, const QTextDocument &like)
    : FBytes(bytes), FPlainText(plainText), FDocument(std::make_unique<QTextDocument>())
{
    FDocument->setDefaultFont(like.defaultFont());
    FDocument->setDefaultTextOption(like.defaultTextOption());
    FDocument->setDefaultStyleSheet(like.defaultStyleSheet());
    FDocument->setDocumentMargin(like.documentMargin());
    FDocument->setIndentWidth(like.indentWidth());
    FDocument->setUseDesignMetrics(like.useDesignMetrics());
    // Inserts made while reading build no undo history; Finish() turns undo back on.
    FDocument->setUndoRedoEnabled(false);
    // The loop is made in this thread before the worker starts, so the worker can post its quit to
    // it.
    FWaiting = std::make_unique<QEventLoop>();
    QThread *window = QThread::currentThread();
    FThread = QThread::create([this, window] {
        try {
            ReadBody(FBytes, FPlainText, *FDocument);
        } catch (...) {
            FFailure = std::current_exception();
        }
        FDocument->moveToThread(window);  // handed back before the thread ends
        FRead = true;
        QEventLoop *waiting = FWaiting.get();
        // Queued, so the quit runs in the waiting loop's own thread.
        QMetaObject::invokeMethod(waiting, [waiting] { waiting->quit(); }, Qt::QueuedConnection);
    });
    // The worker that fills the document owns it while it does.
    FDocument->moveToThread(FThread);
    FThread->start();
}

BodyLoad::~BodyLoad()
{
    // Quits a Wait() still running and joins the thread before the members the worker uses are
    // destroyed.
    FWaiting->quit();
    FThread->wait();
    delete FThread;
}

void BodyLoad::Wait()
{
    // Done before the check, the thread is not waited for; done after it, its quit is posted to the
    // loop and ends it once it runs.
    if (!FRead)
        FWaiting->exec(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<QTextDocument> BodyLoad::Finish()
{
    FWaiting->quit();
    FThread->wait();
    // A failed read is rethrown only after the join; the document then stays in the load and goes
    // with it.
    if (FFailure)
        std::rethrow_exception(FFailure);
    FDocument->setUndoRedoEnabled(true);
    return std::move(FDocument);
}
