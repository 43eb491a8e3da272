// TFM_Login, the log-in window: asks for the database password before anything else is shown. Its
// creation runs the whole log-in before the message loop: automatically when automatic log-in and
// the remembered password are both set, otherwise as a modal window. A successful log-in loads the
// data into the main window and closes this window; closing it without success ends the program.
// It also stores the remember-password and automatic log-in choices and can be dragged by its picture.
#pragma once

#include "platform/ui/kernel/Form.h"

#include <string>

class TbsSkinFrame;
class TAction;
class TActionList;
class TCheckBox;
class TEdit;
class TImage;
class TLabel;
class TNodeTree;
class TbsSkinButton;

// The log-in window.
class TFM_Login : public TForm {
public:
    explicit TFM_Login(TComponent *owner);
    ~TFM_Login() override;

    TbsSkinFrame *BSF;  // the skinned frame
    TImage *Image1;        // the log-in picture; dragging it moves the window
    TLabel *Label1;        // "请输入密码："
    TEdit *Ed_PD;          // the typed password; Enter runs AT_In
    TCheckBox *CB_PS;      // "记住密码"
    TCheckBox *CB_Auto;    // "自动登陆"
    // The two tool buttons are windowed skinned buttons drawn from the tool-button descriptor, so
    // that they look as tool buttons do and still take the focus: Tab reaches them, and Space and
    // Enter press them.
    TbsSkinButton *BT_Login;    // "登陆"
    TbsSkinButton *BT_Setting;  // "设置": the settings window
    TActionList *AL;
    TAction *AT_In;        // the log-in command

    void FormCreate(TObject *sender);
    void AT_InExecute(TObject *sender);
    void BT_LoginClick(TObject *sender);
    void Ed_PDKeyDown(TObject *sender, int &key, TShiftState shift);
    // Enter in either check box logs in, as in the password box.
    void CheckBoxKeyDown(TObject *sender, int &key, TShiftState shift);
    void CB_PSClick(TObject *sender);
    void CB_AutoClick(TObject *sender);
    void BT_SettingClick(TObject *sender);
    void Image1MouseDown(TObject *sender, TMouseButton button, TShiftState shift, int x, int y);
    void Image1MouseMove(TObject *sender, TShiftState shift, int x, int y);
    void FormClose(TObject *sender, TCloseAction &action);

    // Shows the picture file in Image1; a file that cannot be decoded shows no picture.
    void LoadPicture(const std::string &path);

private:
    std::string ConfigPath() const;
    std::string ReadStoredPassword() const;
    void SaveStoredPassword();
    // Remembers the typed password; a settings file that refuses it is said, and the log-in stands.
    void RememberPassword();
    // Says which database file is missing or no file, and why; false when it is there.
    bool SayWhyTheDatabaseIsMissing() const;
};

extern TFM_Login *FM_Login;    // the log-in window while it exists
extern bool LoggedIn;          // the last log-in attempt succeeded
extern TNodeTree *LoginTree;   // the note store the log-in tests the password with
