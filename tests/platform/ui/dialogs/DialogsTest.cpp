// The dialog seam: every message box and common dialog goes through DialogService, and a
// DialogScript records texts, captions, icons and buttons and answers from its script.
#include "platform/gfx/Font.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

TEST(Dialogs, MessageBoxesShowTheirTextsIconsAndButtons)
{
    DialogScript script;
    script.Answer(mrNo);
    EXPECT_EQ(MessageDlg("你确定要退出吗？", mtConfirmation, {mbYes, mbNo}), mrNo);
    const MessageRequest &confirm = script.LastMessage();
    EXPECT_EQ(confirm.Caption, "确认");
    EXPECT_EQ(confirm.Icon, DialogIcon::Question);
    EXPECT_EQ(confirm.ButtonTexts, (std::vector<std::string>{"是", "否"}));

    EXPECT_EQ(MessageBox("设置将在下次启动时生效！", "提示", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(script.LastMessage().Caption, "提示");
    EXPECT_EQ(script.LastMessage().Icon, DialogIcon::Information);
    EXPECT_EQ(script.LastMessage().ButtonTexts, (std::vector<std::string>{"确定"}));

    // Unscripted: the first button.
    EXPECT_EQ(MessageDlg("你确定要删除事件 [a] ？", mtConfirmation, {mbYes, mbNo}), mrYes);
    MessageDlg("数据库已损坏，数据加载失败！", mtError, {mbOK});
    EXPECT_EQ(script.LastMessage().Caption, "错误");
    EXPECT_EQ(script.MessageTexts().size(), 4u);
}

TEST(Dialogs, CommonDialogsAnswerOrCancelFromTheScript)
{
    DialogScript script;
    TColorDialog color(nullptr);
    color.Color = clWhite;
    script.AnswerColor(clYellow);
    EXPECT_TRUE(color.Execute());
    EXPECT_EQ(color.Color, clYellow);
    EXPECT_FALSE(color.Execute());  // unscripted: cancelled, colour kept
    EXPECT_EQ(color.Color, clYellow);

    TFontDialog font(nullptr);
    FontChoice choice;
    choice.Name = "宋体";
    choice.Size = 12;
    choice.Bold = true;
    choice.Color = clRed;
    script.AnswerFont(choice);
    ASSERT_TRUE(font.Execute());
    EXPECT_EQ(font.Font()->Name(), "宋体");
    EXPECT_EQ(font.Font()->Size(), 12);
    EXPECT_TRUE(font.Font()->Style().Contains(fsBold));
    EXPECT_EQ(font.Font()->Color(), clRed);

    TOpenDialog open(nullptr);
    open.Filter = "All|*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.emf;*.wmf";
    script.AnswerFile(std::nullopt);
    EXPECT_FALSE(open.Execute());
    script.AnswerFile("/tmp/login.jpg");
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/tmp/login.jpg");
    EXPECT_EQ(script.Calls().back().Filter, open.Filter);
}

// The real font dialog, opened through the seam: `look` sees it once it is up, then Enter confirms.
FontChoice ChooseInRealDialog(FontChoice preset, const std::function<void(QWidget *)> &look = {})
{
    realinput::OnNextModal([&](QWidget *dialog) {
        if (look) look(dialog);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(DialogService().ChooseFont(preset)) << "the dialog was not confirmed";
    return preset;
}

// The dialog's colour list: the combo box that offers the colour names.
QComboBox *ColorBox(QWidget *dialog)
{
    for (QComboBox *box : dialog->findChildren<QComboBox *>())
        if (box->findText("红色") >= 0) return box;
    ADD_FAILURE() << "the font dialog has no colour list";
    return nullptr;
}

// Qt's font dialog has no colour; the real one offers the system dialog's sixteen colours among its
// effects, preset from the font (a system colour resolved, one outside the list kept as it is).
TEST(Dialogs, RealFontDialogOffersTheFontsColour)
{
    FontChoice preset;
    preset.Size = 12;
    preset.Bold = true;
    preset.Color = clNavy;
    const FontChoice chosen = ChooseInRealDialog(preset, [](QWidget *dialog) {
        QComboBox *colors = ColorBox(dialog);
        ASSERT_NE(colors, nullptr);
        EXPECT_NE(qobject_cast<QGroupBox *>(colors->parentWidget()), nullptr);  // with the effects
        EXPECT_EQ(colors->count(), 16);
        EXPECT_EQ(colors->currentText().toStdString(), "藏青色");
        colors->setCurrentIndex(colors->findText("红色"));
    });
    EXPECT_EQ(chosen.Color, clRed);
    EXPECT_EQ(chosen.Size, 12);
    EXPECT_TRUE(chosen.Bold);

    preset.Color = clWindowText;
    EXPECT_EQ(ChooseInRealDialog(preset).Color, clBlack);
    preset.Color = 0x123456;
    int entries = 0;
    EXPECT_EQ(ChooseInRealDialog(preset, [&](QWidget *dialog) {
                  if (QComboBox *colors = ColorBox(dialog)) entries = colors->count();
              }).Color,
              0x123456);
    EXPECT_EQ(entries, 17);
}

// The dialog once opened regular text on an oblique style, so OK without a change made it italic.
TEST(Dialogs, RealFontDialogOpensOnTheFontsOwnStyle)
{
    for (const char *name : {"Arial", "Tahoma", "SimSun"})
    for (bool bold : {false, true})
        for (bool italic : {false, true}) {
            FontChoice preset;
            preset.Name = name;
            preset.Size = 10;
            preset.Bold = bold;
            preset.Italic = italic;
            const FontChoice chosen = ChooseInRealDialog(preset);
            EXPECT_EQ(chosen.Bold, bold) << name << bold << italic;
            EXPECT_EQ(chosen.Italic, italic) << name << bold << italic;
            EXPECT_EQ(chosen.Size, 10);
        }
}

// A library's English is never the whole message: it follows the program's words as detail.
// Each icon of a real message box is a picture of the device's own size, shown pixel for pixel:
// on a screen of two device pixels per pixel (a process of its own runs this at scale 2) the
// toolkit's 32-pixel pictures were smoothed up and blurred.
TEST(Dialogs, MessageBoxIconsAreDrawnAtTheDevicesSize)
{
    const qreal ratio = qApp->devicePixelRatio();
    for (DialogIcon icon : {DialogIcon::Question, DialogIcon::Information, DialogIcon::Warning, DialogIcon::Error}) {
        SCOPED_TRACE(static_cast<int>(icon));
        QImage shown, picture;
        realinput::OnNextModal([&](QWidget *dialog) {
            if (auto *label = dialog->findChild<QLabel *>("qt_msgboxex_icon_label")) {
                picture = label->pixmap().toImage();
                shown = label->grab(QRect(QPoint(0, 0), label->pixmap().deviceIndependentSize().toSize())).toImage();
            }
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        DialogService().ShowMessageBox(MessageRequest{"你确定要退出吗？", "确认", icon, {"是", "否"}, {mrYes, mrNo}});
        ASSERT_FALSE(picture.isNull()) << "the box shows an icon";
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.width(), qRound(32 * ratio));
        shown = shown.convertToFormat(QImage::Format_ARGB32);
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), picture.size());
        int opaque = 0, same = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255) {
                    ++opaque;
                    same += shown.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
                }
        EXPECT_GT(opaque, picture.width() * picture.height() / 3);
        EXPECT_EQ(same, opaque) << "shown pixel for pixel";
    }
}

TEST(Dialogs, TheDefaultExceptionHandlerShowsAnErrorBoxInTheProgramsLanguage)
{
    DialogScript script;
    Application->SetTitle("Mossbrook");
    const struct {
        const char *failure;
        std::string shown;
    } cases[] = {
        {"Unable to write to /ro/Config.ini", "操作未能完成：程序遇到了意外的错误。\n详细信息：Unable to write to /ro/Config.ini."},
        {"无法写入设置文件 [/ro/Config.ini]：没有权限。\n详细信息：Permission denied",
         "无法写入设置文件 [/ro/Config.ini]：没有权限。\n详细信息：Permission denied."},
    };
    for (const auto &c : cases) {
        Application->HandleException(nullptr, std::runtime_error(c.failure));
        EXPECT_EQ(script.LastMessage().Text, c.shown);
        EXPECT_EQ(script.LastMessage().Caption, "Mossbrook");
        EXPECT_EQ(script.LastMessage().Icon, DialogIcon::Error);
    }
}

TEST(Dialogs, TheApplicationTitleAddsNothingToWindowCaptions)
{
    // The window system appends Qt's display name, when one is set, to every caption it shows.
    std::string before = QGuiApplication::applicationDisplayName().toStdString();
    Application->SetTitle("Mossbrook");
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), before);
}

}  // namespace
