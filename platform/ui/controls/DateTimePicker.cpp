#include "platform/ui/controls/DateTimePicker.h"

#include "platform/ui/kernel/ControlBridge_p.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCharFormat>

#include <cmath>

namespace {

QDate ToQDate(TDateTime value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    return QDate(y, m, d);
}

// A click into the field selects the whole part under it (year, month or day), as the system's date
// picker does, so digits typed next replace it; a bare caret in a full part took no digit at all.
class SelectPartOnClick : public QObject {
public:
    SelectPartOnClick(QDateEdit *edit, QLineEdit *text) : QObject(edit), FEdit(edit), FText(text) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != FText || event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        FText->event(event);  // the caret lands first, naming the part
        FEdit->setSelectedSection(FEdit->currentSection());
        return true;
    }

private:
    QDateEdit *FEdit;
    QLineEdit *FText;
};

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent *owner) : TWinControl(owner)
{
    auto *edit = new QDateEdit();
    edit->setCalendarPopup(true);
    // As the date picker of the Chinese system the program is written for, whatever the desktop's
    // language: the short date, and the calendar's month and weekday names.
    edit->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    edit->setDisplayFormat("yyyy/M/d");
    // Qt draws the weekend in a fixed red, which reads poorly on a dark or tinted field; every day
    // keeps the field's own text colour instead.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        edit->calendarWidget()->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), QTextCharFormat());
    SetTabStop(true);
    FColorFillsField = true;
    SetColor(clWindow);
    FControlStyle &= ~csClickEvents;
    AttachWidget(edit);
    if (auto *text = edit->findChild<QLineEdit *>()) text->installEventFilter(new SelectPartOnClick(edit, text));
    SetBounds(0, 0, 186, 21);
    SetDate(::Date());
    QObject::connect(edit, &QDateEdit::dateChanged, [this](const QDate &) {
        if (!FSetting && OnChange) bridge::Guarded([this] { OnChange(this); });
    });
}

QDateEdit *TDateTimePicker::Editor() const
{
    return static_cast<QDateEdit *>(Widget());
}

TDateTime TDateTimePicker::Date() const
{
    const QDate d = Editor()->date();
    return EncodeDate(d.year(), d.month(), d.day());
}

TDateTime TDateTimePicker::DateTime() const
{
    return Date() + FTimeOfDay;
}

void TDateTimePicker::SetDate(TDateTime value)
{
    FSetting = true;
    Editor()->setDate(ToQDate(value));
    FSetting = false;
}

void TDateTimePicker::SetDateTime(TDateTime value)
{
    FTimeOfDay = value - std::floor(value);
    SetDate(value);
}

void TDateTimePicker::DropDown()
{
    // Qt opens the calendar only for a press on the arrow, so the press is made there.
    QDateEdit *edit = Editor();
    if (!edit->calendarPopup() || edit->isReadOnly()) return;
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, edit->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
}

void TDateTimePicker::KeyDown(int &key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    const bool f4 = key == VK_F4 && !(shift & (ssAlt | ssCtrl | ssShift));
    const bool altDown = key == VK_DOWN && (shift & ssAlt) && !(shift & ssCtrl);
    if (!f4 && !altDown) return;
    key = 0;  // Alt+Down opens the calendar; it no longer steps the date
    DropDown();
}
