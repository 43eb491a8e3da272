// Modal message boxes and the common dialogs (colour, font, open file, printer set-up), all reached
// through one replaceable seam: the program asks DialogService(), which shows real Qt dialogs unless a
// test has put a DialogScript in place to record every request and answer it from a script.
#pragma once

#include "platform/gfx/Color.h"
#include "platform/ui/kernel/Component.h"

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

// Modal results (also the answers of MessageDlg).
constexpr int mrNone = 0;    // no answer yet
constexpr int mrOk = 1;      // "确定"
constexpr int mrCancel = 2;  // "取消", or the box was closed
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;     // "是"
constexpr int mrNo = 7;      // "否"

// MessageBox flags: buttons in the low nibble, icon in the next one.
constexpr unsigned MB_OK = 0x00;               // "确定"
constexpr unsigned MB_OKCANCEL = 0x01;         // "确定" "取消"
constexpr unsigned MB_YESNOCANCEL = 0x03;      // "是" "否" "取消"
constexpr unsigned MB_YESNO = 0x04;            // "是" "否"
constexpr unsigned MB_ICONERROR = 0x10;        // error icon
constexpr unsigned MB_ICONQUESTION = 0x20;     // question icon
constexpr unsigned MB_ICONWARNING = 0x30;      // warning icon
constexpr unsigned MB_ICONINFORMATION = 0x40;  // information icon
constexpr unsigned MB_ICONSTOP = MB_ICONERROR;
constexpr unsigned MB_ICONEXCLAMATION = MB_ICONWARNING;
// MessageBox answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum class DialogIcon { None, Warning, Error, Information, Question };

// One message box as shown: texts, icon, and its buttons with the result each one gives.
struct MessageRequest {
    std::string Text;
    std::string Caption;
    DialogIcon Icon = DialogIcon::None;
    std::vector<std::string> ButtonTexts;  // "是", "否", "确定", "取消", ...
    std::vector<int> Results;              // mr* per button, same order
};

// A font as the font dialog offers and answers it.
struct FontChoice {
    std::string Name = "Arial";
    int Size = 8;             // points
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Charset = 1;          // DEFAULT_CHARSET
};

// A printer as the set-up offers and answers it.
struct PrinterChoice {
    int Index = -1;        // in the printer list; -1 the system's default printer
    std::string FileName;  // what the file printer writes; empty: a new PDF named after the job
};

// The replaceable place where every modal dialog is shown. Each call blocks until answered.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    virtual int ShowMessageBox(const MessageRequest &request) = 0;  // one of request.Results
    virtual bool ChooseColor(TColor &color) = 0;                     // false: cancelled, colour kept
    virtual bool ChooseFont(FontChoice &font) = 0;
    // `filter` in the framework's form "All|*.jpg;*.bmp"; false: cancelled, name kept.
    virtual bool ChooseOpenFile(const std::string &filter, const std::string &title, std::string &fileName) = 0;
    virtual bool PrinterSetup(PrinterChoice &printer) = 0;
};

DialogSeam &DialogService();
// The real dialogs, whatever script is in place: for a test that lets one kind of dialog through.
DialogSeam &RealDialogs();

// One recorded dialog request and the answer it got.
struct DialogCall {
    enum Kind { Message, Color, Font, OpenFile, PrinterSetup } Type = Message;
    MessageRequest Request;   // Message only
    std::string Filter;       // OpenFile only
    bool Accepted = false;    // the dialog was confirmed (always true for a message box)
    int Result = mrNone;      // Message only
};

// Test hook: while it lives it is the dialog seam; it records every request and answers from its
// queues. An unscripted message box answers with its first button; an unscripted common dialog is
// cancelled.
class DialogScript : public DialogSeam {
public:
    DialogScript();
    ~DialogScript() override;

    void Answer(int modalResult) { FMessageAnswers.push_back(modalResult); }
    void AnswerColor(std::optional<TColor> color) { FColors.push_back(color); }   // nullopt cancels
    void AnswerFont(std::optional<FontChoice> font) { FFonts.push_back(font); }
    void AnswerFile(std::optional<std::string> name) { FFiles.push_back(name); }
    // nullopt cancels; a file counts where the printer chosen is the file printer.
    void AnswerPrinter(std::optional<int> index, const std::string &fileName = "")
    {
        FPrinters.push_back(index ? std::optional<PrinterChoice>(PrinterChoice{*index, fileName}) : std::nullopt);
    }

    const std::vector<DialogCall> &Calls() const { return FCalls; }
    std::vector<std::string> MessageTexts() const;  // texts of the message boxes, in order
    const MessageRequest &LastMessage() const;      // throws when none was shown
    void Clear() { FCalls.clear(); }

    int ShowMessageBox(const MessageRequest &request) override;
    bool ChooseColor(TColor &color) override;
    bool ChooseFont(FontChoice &font) override;
    bool ChooseOpenFile(const std::string &filter, const std::string &title, std::string &fileName) override;
    bool PrinterSetup(PrinterChoice &printer) override;

private:
    DialogSeam *FPrevious;
    std::vector<DialogCall> FCalls;
    std::deque<int> FMessageAnswers;
    std::deque<std::optional<TColor>> FColors;
    std::deque<std::optional<FontChoice>> FFonts;
    std::deque<std::optional<std::string>> FFiles;
    std::deque<std::optional<PrinterChoice>> FPrinters;
};

// Message box with the caption of its kind ("警告", "错误", "信息", "确认"); answers mr*.
int MessageDlg(const std::string &text, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons, int helpContext = 0);
// Information without an icon, "确定", captioned with the application title.
void ShowMessage(const std::string &text);
// The system message box: caption and MB_* flags as given; answers ID*.
int MessageBox(const std::string &text, const std::string &caption, unsigned flags);

class TFont;

// Colour dialog component: Execute shows it preset with Color; true when confirmed.
class TColorDialog : public TComponent {
public:
    using TComponent::TComponent;
    TColor Color = clBlack;
    bool Execute();
};

// Font dialog component: Execute shows it preset with Font (owned); true when confirmed.
class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent *owner);
    ~TFontDialog() override;
    TFont *Font() const { return FFont; }
    bool Execute();

private:
    TFont *FFont;
};

// Open-file dialog component: Filter in the form "All|*.jpg;*.bmp"; FileName holds the choice.
class TOpenDialog : public TComponent {
public:
    using TComponent::TComponent;
    std::string Filter;
    std::string FileName;
    std::string Title;
    bool Execute();
};

// Printer set-up dialog component: confirms or cancels the choice of the framework printer and,
// for the file printer, of the file it writes.
class TPrinterSetupDialog : public TComponent {
public:
    using TComponent::TComponent;
    bool Execute();
};
