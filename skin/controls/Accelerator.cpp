#include "skin/controls/Accelerator.h"

#include <QString>

bool IsAccel(char32_t key, const std::string &caption)
{
    const QString text = QString::fromStdString(caption);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        const QString wanted = QString::fromUcs4(&key, 1);
        return QString(text[i + 1]).compare(wanted, Qt::CaseInsensitive) == 0;
    }
    return false;
}
