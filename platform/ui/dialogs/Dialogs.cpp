/*
 * Routes every dialog the program opens through a replaceable DialogSeam: by default Qt dialogs,
 * or a DialogScript that records each call and returns queued answers. The entry points
 * (MessageDlg, ShowMessage, MessageBox and each dialog's Execute) build a request and go through
 * ModalDialog, which cancels modal modes before the seam is read. They write a result back only
 * when the seam reports acceptance. Message boxes describe their buttons as a list of modal
 * results; MakeRequest pairs each with a caption, and the Qt side maps them to button roles and
 * back to a result. A DialogScript installs itself on construction and restores the previous seam
 * on destruction, so scripts nest.
 */
#include "platform/ui/dialogs/Dialogs.h"

#include "platform/core/SysUtils.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Contrast.h"
#include "platform/gfx/Font.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/FontDialog_p.h"
#include "platform/ui/dialogs/MessageIcons.h"
#include "platform/ui/dialogs/PrinterSetupDialog_p.h"
#include "platform/ui/kernel/ModalHold_p.h"
#include "platform/ui/desktop/Printer.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <stdexcept>


namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }

// The style draws the default button's edge in the highlight deepened a little: a theme's pale (or
// mid-light) highlight left it hardly told from the other buttons' grey edges. The box takes the
// highlight shaded until it reads on the box as text would.
void ShowDefaultButton(QMessageBox &box)
{
    // Only this box's palette changes, in its Active and Inactive groups; other windows keep the
    // theme's highlight.
    QPalette palette = box.palette();
    const TColor window = FromQColor(palette.color(QPalette::Window));
    const TColor highlight = ReadableFill(FromQColor(palette.color(QPalette::Highlight)), window, kReadableContrast);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, ToQColor(highlight));
    box.setPalette(palette);
}

// Real dialogs on Qt, parented to the active window so they stay in front of it.
class QtDialogs : public DialogSeam {
public:
    int ShowMessageBox(const MessageRequest &request) override
    {
        // Parented to whichever window is active; with none active the box has no parent.
        QMessageBox box(QApplication::activeWindow());
        ShowDefaultButton(box);
        box.setWindowTitle(Q(request.Caption));
        box.setText(Q(request.Text));
        switch (request.Icon) {
        case DialogIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case DialogIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case DialogIcon::Information: box.setIcon(QMessageBox::Information); break;
        case DialogIcon::Question: box.setIcon(QMessageBox::Question); break;
        case DialogIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        }
        // setIcon above still picks the icon kind; this pixmap then replaces the style's picture
        // with one drawn for the box's device pixel ratio.
        if (request.Icon != DialogIcon::None) box.setIconPixmap(MessageIconPixmap(request.Icon, box.devicePixelRatio()));
        std::vector<QAbstractButton *> buttons;
        // Texts and results are read by the same index; MakeRequest makes one text per result.
        // Cancel and No get RejectRole and all others AcceptRole, so {mrYes, mrNo, mrCancel} gives
        // Accept, Reject, Reject.
        for (size_t i = 0; i < request.ButtonTexts.size(); ++i) {
            const int result = request.Results[i];
            const auto role = (result == mrCancel || result == mrNo) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
            buttons.push_back(box.addButton(Q(request.ButtonTexts[i]), role));
        }
        // The first button is the default, e.g. Yes in a yes/no/cancel box.
        if (!buttons.empty()) box.setDefaultButton(static_cast<QPushButton *>(buttons.front()));
        box.exec();
        // The clicked button is found by pointer and its index gives the result.
        for (size_t i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i]) return request.Results[i];
        // Closed by the window manager: the cancelling answer when there is one, else the last button.
        for (int r : request.Results)
            if (r == mrCancel) return r;
        // Results {mrYes, mrNo} closed this way return mrNo; an empty list returns mrCancel.
        return request.Results.empty() ? mrCancel : request.Results.back();
    }

    bool ChooseColor(TColor &color) override
    {
        // An invalid colour means the dialog was cancelled, and the caller's colour stays as it
        // was.
        const QColor chosen = QColorDialog::getColor(ToQColor(color), QApplication::activeWindow());
        if (!chosen.isValid()) return false;
        color = FromQColor(chosen);
        return true;
    }

    bool ChooseFont(FontChoice &font) override
    {
        FontDialog dialog(font, QApplication::activeWindow());
        // The caller's font changes only on acceptance.
        if (dialog.exec() != QDialog::Accepted) return false;
        font = dialog.Chosen();
        return true;
    }

    bool ChooseOpenFile(const std::string &filter, const std::string &title, std::string &fileName) override
    {
        // The dialog opens in the directory of the current file name; an empty answer means
        // cancelled and leaves fileName alone.
        const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(title),
                                                            Q(ExtractFilePath(fileName)), QtFilter(filter));
        if (chosen.isEmpty()) return false;
        fileName = chosen.toStdString();
        return true;
    }

    bool PrinterSetup(PrinterChoice &printer) override { return RunPrinterSetup(printer); }

    // "All|*.jpg;*.bmp|Text|*.txt" -> "All (*.jpg *.bmp);;Text (*.txt)".
    static QString QtFilter(const std::string &filter)
    {
        // Parts are taken in name/pattern pairs; a trailing name without patterns is dropped, so
        // "All|*.jpg;*.bmp|Text" gives "All (*.jpg *.bmp)".
        const QStringList parts = Q(filter).split('|');
        QStringList out;
        for (int i = 0; i + 1 < parts.size(); i += 2)
            out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        return out.join(";;");
    }
};

QtDialogs &Real()
{
    // Built on first use and kept for the life of the program.
    static QtDialogs real;
    return real;
}

DialogSeam *&CurrentSeam()
{
    // Returned by reference so DialogScript can swap the pointer; it starts at the Qt dialogs.
    static DialogSeam *current = &Real();
    return current;
}

MessageRequest MakeRequest(const std::string &text, const std::string &caption, DialogIcon icon,
                           const std::vector<int> &results)
{
    // Button texts start empty and are filled below, one per result, in the results' order.
    MessageRequest r{text, caption, icon, {}, results};
    for (int result : results) {
        switch (result) {
        case mrYes: r.ButtonTexts.push_back("是"); break;
        case mrNo: r.ButtonTexts.push_back("否"); break;
        case mrOk: r.ButtonTexts.push_back("确定"); break;
        case mrCancel: r.ButtonTexts.push_back("取消"); break;
        case mrAbort: r.ButtonTexts.push_back("中止"); break;
        case mrRetry: r.ButtonTexts.push_back("重试"); break;
        case mrIgnore: r.ButtonTexts.push_back("忽略"); break;
        // Unknown results still get a text, so texts and results keep the same length.
        default: r.ButtonTexts.push_back("?"); break;
        }
    }
    return r;
}

}  // namespace

DialogSeam &DialogService()
{
    // Whichever seam is current: the newest live DialogScript, else the Qt dialogs.
    return *CurrentSeam();
}

DialogSeam &RealDialogs()
{
    // Always the Qt dialogs, whatever script is installed.
    return Real();
}

namespace {

// The seam for a dialog about to open: the modal window takes the input from the one active now.
DialogSeam &ModalDialog()
{
    // Modes are cancelled before the seam is chosen, so this happens even when a script answers.
    modal::CancelModes();
    return DialogService();
}

}  // namespace

// The previous seam is saved so scripts must end in reverse order of creation for the seam to
// return to where it was.
DialogScript::DialogScript() : FPrevious(CurrentSeam())
{
    CurrentSeam() = this;
}

DialogScript::~DialogScript()
{
    CurrentSeam() = FPrevious;
}

std::vector<std::string> DialogScript::MessageTexts() const
{
    std::vector<std::string> texts;
    // Texts come in call order, message boxes only.
    for (const DialogCall &c : FCalls)
        if (c.Type == DialogCall::Message) texts.push_back(c.Request.Text);
    return texts;
}

const MessageRequest &DialogScript::LastMessage() const
{
    for (auto it = FCalls.rbegin(); it != FCalls.rend(); ++it)
        if (it->Type == DialogCall::Message) return it->Request;
    // Asking with no message box recorded throws instead of returning a blank request.
    throw std::logic_error("no message box was shown");
}

int DialogScript::ShowMessageBox(const MessageRequest &request)
{
    // Without a queued answer the first result, the default button, is returned, or mrOk when
    // there are none; queued answers are used up front first.
    int answer = request.Results.empty() ? mrOk : request.Results.front();
    if (!FMessageAnswers.empty()) {
        answer = FMessageAnswers.front();
        FMessageAnswers.pop_front();
    }
    DialogCall call;
    call.Type = DialogCall::Message;
    call.Request = request;
    // Message boxes are always recorded as accepted, whatever the answer.
    call.Accepted = true;
    call.Result = answer;
    FCalls.push_back(call);
    return answer;
}

template <typename T, typename Queue>
static bool TakeAnswer(Queue &queue, T &value)
{
    // An empty queue, or an entry that tests false, returns false and leaves the value untouched;
    // the false entry is still used up, so it stands for one cancelled dialog.
    if (queue.empty()) return false;
    auto answer = queue.front();
    queue.pop_front();
    if (!answer) return false;
    value = *answer;
    return true;
}

bool DialogScript::ChooseColor(TColor &color)
{
    const bool ok = TakeAnswer(FColors, color);
    // Cancelled calls are recorded too, with ok false and result mrNone.
    FCalls.push_back({DialogCall::Color, {}, {}, ok, mrNone});
    return ok;
}

bool DialogScript::ChooseFont(FontChoice &font)
{
    const bool ok = TakeAnswer(FFonts, font);
    FCalls.push_back({DialogCall::Font, {}, {}, ok, mrNone});
    return ok;
}

bool DialogScript::ChooseOpenFile(const std::string &filter, const std::string &, std::string &fileName)
{
    const bool ok = TakeAnswer(FFiles, fileName);
    // The filter is recorded for checking; the title is not.
    FCalls.push_back({DialogCall::OpenFile, {}, filter, ok, mrNone});
    return ok;
}

bool DialogScript::PrinterSetup(PrinterChoice &printer)
{
    const bool ok = TakeAnswer(FPrinters, printer);
    FCalls.push_back({DialogCall::PrinterSetup, {}, {}, ok, mrNone});
    return ok;
}

int MessageDlg(const std::string &text, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons, int)
{
    static const char *const captions[] = {"警告", "错误", "信息", "确认"};
    static const DialogIcon icons[] = {DialogIcon::Warning, DialogIcon::Error, DialogIcon::Information,
                                       DialogIcon::Question};
    // Captions and icons are indexed by type in the same order; mtCustom instead takes the
    // application title and no icon.
    const std::string caption = type == mtCustom ? Application->Title() : captions[type];
    const DialogIcon icon = type == mtCustom ? DialogIcon::None : icons[type];
    static const int results[] = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore};
    std::vector<int> order;
    // Each button enumerator indexes its modal result; an empty button list falls back to a single
    // OK.
    for (TMsgDlgBtn b : buttons) order.push_back(results[b]);
    if (order.empty()) order.push_back(mrOk);
    return ModalDialog().ShowMessageBox(MakeRequest(text, caption, icon, order));
}

void ShowMessage(const std::string &text)
{
    // One OK button under the application title, no icon; the answer is not used.
    ModalDialog().ShowMessageBox(MakeRequest(text, Application->Title(), DialogIcon::None, {mrOk}));
}

int MessageBox(const std::string &text, const std::string &caption, unsigned flags)
{
    std::vector<int> results;
    // The low four bits choose the buttons and the next four the icon; MB_YESNO with
    // MB_ICONQUESTION gives {mrYes, mrNo} with the question icon. Unknown values fall back to OK
    // only and no icon.
    switch (flags & 0x0F) {
    case MB_OKCANCEL: results = {mrOk, mrCancel}; break;
    case MB_YESNOCANCEL: results = {mrYes, mrNo, mrCancel}; break;
    case MB_YESNO: results = {mrYes, mrNo}; break;
    default: results = {mrOk}; break;
    }
    DialogIcon icon = DialogIcon::None;
    switch (flags & 0xF0) {
    case MB_ICONERROR: icon = DialogIcon::Error; break;
    case MB_ICONQUESTION: icon = DialogIcon::Question; break;
    case MB_ICONWARNING: icon = DialogIcon::Warning; break;
    case MB_ICONINFORMATION: icon = DialogIcon::Information; break;
    default: break;
    }
    // The modal results and the ID* answers share their numbers.
    return ModalDialog().ShowMessageBox(MakeRequest(text, caption, icon, results));
}

bool TColorDialog::Execute()
{
    // Worked on a copy so Color is unchanged when the dialog is cancelled.
    TColor chosen = Color;
    if (!ModalDialog().ChooseColor(chosen)) return false;
    Color = chosen;
    return true;
}

bool TOpenDialog::Execute()
{
    // Same pattern: FileName is replaced only when a file was chosen.
    std::string chosen = FileName;
    if (!ModalDialog().ChooseOpenFile(Filter, Title, chosen)) return false;
    FileName = chosen;
    return true;
}

TFontDialog::TFontDialog(TComponent *owner) : TComponent(owner), FFont(new TFont)
{
}

TFontDialog::~TFontDialog()
{
    delete FFont;
}

bool TFontDialog::Execute()
{
    // The font is flattened into a plain choice, and on acceptance its style is rebuilt from the
    // four flags alone.
    FontChoice choice;
    choice.Name = FFont->Name();
    choice.Size = FFont->Size();
    choice.Color = FFont->Color();
    choice.Bold = FFont->Style().Contains(fsBold);
    choice.Italic = FFont->Style().Contains(fsItalic);
    choice.Underline = FFont->Style().Contains(fsUnderline);
    choice.StrikeOut = FFont->Style().Contains(fsStrikeOut);
    choice.Charset = FFont->Charset();
    if (!ModalDialog().ChooseFont(choice)) return false;
    TFontStyles style;
    if (choice.Bold) style.Include(fsBold);
    if (choice.Italic) style.Include(fsItalic);
    if (choice.Underline) style.Include(fsUnderline);
    if (choice.StrikeOut) style.Include(fsStrikeOut);
    FFont->SetName(choice.Name);
    FFont->SetSize(choice.Size);
    FFont->SetColor(choice.Color);
    FFont->SetStyle(style);
    FFont->SetCharset(static_cast<TFontCharset>(choice.Charset));
    return true;
}

bool TPrinterSetupDialog::Execute()
{
    // Printer index and file name go in together and are written back only on acceptance.
    PrinterChoice choice{Printer()->PrinterIndex(), Printer()->FileName};
    if (!ModalDialog().PrinterSetup(choice)) return false;
    Printer()->SetPrinterIndex(choice.Index);
    Printer()->FileName = choice.FileName;
    return true;
}
