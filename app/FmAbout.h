// TFM_About, the About window: the program's version, its features and its release history in two
// read-only memos. At most one exists, in FM_About; Esc in either memo closes it.
#pragma once

#include "platform/ui/kernel/Form.h"

class TbsSkinFrame;
class TMemo;

// The About window.
class TFM_About : public TForm {
public:
    explicit TFM_About(TComponent *owner);
    ~TFM_About() override;

    TbsSkinFrame *BSF;  // the skinned frame
    TMemo *Memo1;  // contacts, version, features
    TMemo *Memo2;  // release history, newest first

    void FormShow(TObject *sender);
    void MemoKeyDown(TObject *sender, int &key, TShiftState shift);  // Memo1KeyDown and Memo2KeyDown
    void FormClose(TObject *sender, TCloseAction &action);
};

extern TFM_About *FM_About;  // the About window, nullptr when none is open

// Opens the About window centred on the screen, unless one is open (then nothing happens).
void OpenAboutWindow();
