// TFM_PW, the settings window the log-in window opens before log-in: one page chooses the log-in
// picture (shown in the log-in window at once, its path kept in Config.ini), the other changes the
// database password and keeps the new one as the remembered password. At most one exists, in FM_PW;
// while it is open the log-in window is not top-most and cannot log in.
#pragma once

#include "platform/ui/kernel/Form.h"

class TbsSkinFrame;
class TbsSkinButton;
class TEdit;
class TLabel;
class TbsSkinPageControl;
class TbsSkinTabSheet;

// The settings and password window.
class TFM_PW : public TForm {
public:
    explicit TFM_PW(TComponent *owner);
    ~TFM_PW() override;

    TbsSkinFrame *BSF;  // the skinned frame
    TbsSkinPageControl *SPC_Setting;  // button-style tabs, no skin: the default look
    TbsSkinTabSheet *STS_Theme;  // "登陆界面皮肤修改"
    TLabel *LB_Skin;
    TEdit *Ed_Skin;        // path of the log-in picture
    TbsSkinButton *BT_Open;      // "打开"
    TLabel *Label1;
    TbsSkinTabSheet *STS_Pass;   // "密码修改"
    TLabel *Label2, *Label3, *Label4, *Label5;
    TEdit *ED_OPD;         // old password
    TEdit *ED_NPD;         // new password
    TEdit *Ed_CPD;         // the new password again
    TbsSkinButton *Bt_OK;        // "确定"
    TbsSkinButton *Bt_Cancel;    // "取消"

    void FormCreate(TObject *sender);
    void BT_OpenClick(TObject *sender);
    void ED_OPDKeyPress(TObject *sender, char32_t &key);
    void ED_NPDKeyPress(TObject *sender, char32_t &key);
    void Ed_CPDKeyPress(TObject *sender, char32_t &key);
    void Bt_OKClick(TObject *sender);  // the password change
    void Bt_CancelClick(TObject *sender);
    void FormClose(TObject *sender, TCloseAction &action);
    // Keeps ED_NPD's text as the remembered password ("Setting" "PS").
    void SaveNewPassword();
};

extern TFM_PW *FM_PW;  // the settings window, nullptr when none is open

// The log-in window's settings button: unless a settings window is open, the log-in button is
// disabled, the log-in window stops being top-most and the settings window opens centred.
void OpenSettingsWindow();

inline constexpr const char *PictureFilter = "All|*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf";  // log-in pictures
