/*
 * Sends every TClipboard call straight to the Qt application's system clipboard, converting
 * between std::string and QString. Clipboard() hands out one function-local instance that is built
 * on first use.
 */
#include "platform/ui/kernel/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

std::string TClipboard::AsText() const
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void TClipboard::SetAsText(const std::string &text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool TClipboard::HasFormat(unsigned format) const
{
    // Only the two text formats are recognised; any other format reports false even when the
    // clipboard holds data.
    if (format != CF_TEXT && format != CF_UNICODETEXT) return false;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void TClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

TClipboard *Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}
