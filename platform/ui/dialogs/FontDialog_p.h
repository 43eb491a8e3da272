// Private: the real font dialog. Qt's font dialog offers no colour; the system font dialog the
// program expects has a colour list among its effects, so this one adds it there.
#pragma once

#include "platform/ui/dialogs/Dialogs.h"

#include <QFontDialog>

class QComboBox;

// Qt's font dialog preset from a FontChoice, with the colour list.
class FontDialog : public QFontDialog {
public:
    FontDialog(const FontChoice &font, QWidget *parent);
    FontChoice Chosen() const;                      // what the dialog shows now
    QComboBox *ColorBox() const { return FColors; }

private:
    FontChoice FInitial;
    QComboBox *FColors;
};
