// TFm_Exit, the exit-password window: when leaving the program needs the exit password (the
// remembered log-in password), the exit commands and the main window's close open it; a right
// password closes the reminder window and the main window, which ends the program. At most one
// exists, in Fm_Exit.
#pragma once

#include "platform/ui/kernel/Form.h"

class TbsSkinFrame;
class TAction;
class TActionList;
class TbsSkinButton;
class TEdit;
class TLabel;

// The exit-password window.
class TFm_Exit : public TForm {
public:
    explicit TFm_Exit(TComponent *owner);
    ~TFm_Exit() override;

    TbsSkinFrame *BSF;  // the skinned frame
    TLabel *Lb_PS;   // "请输入退出密码："
    TEdit *Ed_PS;    // the typed exit password; Enter runs AT_Do
    TbsSkinButton *Bt_OK;  // "确认"
    TActionList *AL;
    TAction *AT_Do;  // the check

    void AT_DoExecute(TObject *sender);
    void Bt_OKClick(TObject *sender);
    void Ed_PSKeyDown(TObject *sender, int &key, TShiftState shift);
    void FormClose(TObject *sender, TCloseAction &action);
};

extern TFm_Exit *Fm_Exit;  // the exit-password window, nullptr when none is open

// Opens the exit-password window with `caption`, centred on the screen, unless one is open.
void OpenExitPasswordWindow(const std::string &caption);
