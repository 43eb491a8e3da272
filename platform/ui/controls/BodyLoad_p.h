// Reading a stored body into a document, and doing it on a thread of its own for a big body, so
// the window goes on painting and running its timers while the body is read.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string_view>

class QEventLoop;
class QTextDocument;
class QThread;

// Fills the empty `document` from a stored body: the compact form, markup in the editor's format,
// or else plain code page 936 text (always so when `plainText`).
void ReadBody(std::string_view bytes, bool plainText, QTextDocument &document);
// Whether ReadBody takes these bytes for plain text.
bool ReadsAsPlainText(std::string_view bytes);

// One body being read on its own thread into a new document made like `like` (font, margins,
// text options); the bytes stay where they are until the load is finished or destroyed.
// Finish() waits for the thread and hands the document over; destroying an unfinished load waits
// for the thread and drops its document.
class BodyLoad {
public:
    BodyLoad(std::string_view bytes, bool plainText, const QTextDocument &like);
    ~BodyLoad();
    BodyLoad(const BodyLoad &) = delete;
    BodyLoad &operator=(const BodyLoad &) = delete;

    // Waits in an event loop that paints and runs timers but takes no input, until the thread is
    // done or Finish() is called from within that loop.
    void Wait();
    // The read document (its parent none, in the window's thread); the read's failure rethrown.
    std::unique_ptr<QTextDocument> Finish();

private:
    std::string_view FBytes;
    bool FPlainText;
    std::unique_ptr<QTextDocument> FDocument;
    std::exception_ptr FFailure;
    std::unique_ptr<QEventLoop> FWaiting;
    std::atomic<bool> FRead{false};  // the thread is done with the document
    QThread *FThread = nullptr;
};
