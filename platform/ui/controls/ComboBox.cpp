#include "platform/ui/controls/ComboBox.h"

#include "platform/core/SysUtils.h"
#include "platform/ui/controls/FocusFrame_p.h"
#include "platform/ui/kernel/ControlBridge_p.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

// The items of the combo box, kept in the QComboBox itself.
class TComboBox::ItemList : public TStrings {
public:
    explicit ItemList(TComboBox *owner) : FOwner(owner) {}
    int Count() const override { return FOwner->Combo()->count(); }
    std::string Get(int index) const override
    {
        Check(index);
        return FOwner->Combo()->itemText(index).toStdString();
    }
    void Put(int index, const std::string &value) override
    {
        Check(index);
        FOwner->Combo()->setItemText(index, QString::fromStdString(value));
    }
    // Qt chooses an item by itself when the list changes (the first one added to an empty list, a
    // neighbour of the chosen one removed); the framework leaves the choice as it was, or none.
    void Insert(int index, const std::string &value) override
    {
        QComboBox *c = FOwner->Combo();
        QSignalBlocker block(c);
        const QString keep = c->currentText();
        const bool noChoice = c->currentIndex() < 0;
        c->insertItem(index, QString::fromStdString(value));
        if (noChoice) c->setCurrentIndex(-1);
        FOwner->KeepText(keep);
    }
    void Delete(int index) override
    {
        Check(index);
        QComboBox *c = FOwner->Combo();
        QSignalBlocker block(c);
        const QString keep = c->currentText();
        const bool wasChosen = c->currentIndex() == index;
        c->removeItem(index);
        if (wasChosen) c->setCurrentIndex(-1);
        FOwner->KeepText(keep);
    }
    void Clear() override
    {
        QSignalBlocker block(FOwner->Combo());
        const QString keep = FOwner->Combo()->isEditable() ? FOwner->Combo()->currentText() : QString();
        FOwner->Combo()->clear();
        FOwner->KeepText(keep);
    }

private:
    void Check(int index) const
    {
        if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    TComboBox *FOwner;
};

namespace {

// The user's keys and an input method's text reach the combo box itself, editable or not (it is its
// line edit's focus proxy and hands them on to it), so the box is where they are heard.
class ComboKeys : public QObject {
public:
    explicit ComboKeys(TComboBox *owner) : QObject(owner->Combo()), FOwner(owner) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
            event->type() != QEvent::InputMethod)
            return false;
        if (!bridge::IsLive(FOwner)) return false;
        return bridge::TranslateEvent(FOwner, static_cast<QWidget *>(watched), event);
    }

private:
    TComboBox *FOwner;
};

// A combo box that draws its focus whenever it has it, as the desktop the program comes from does:
// a pick-only list's text highlighted inside a dotted frame (the frame alone while nothing is
// chosen). Qt's style drew a faint frame, and only after keyboard navigation, so a box that a
// window opens focused showed none; a pale highlight alone hardly shows on a white field.
// A pick-only list stands on the field's plate with the field's text, as an editable box and an
// edit beside it do, rather than on the style's light button face, which a dark theme left white.
class FocusShowingCombo : public QComboBox {
public:
    // The list that opens stands on the field's plate with the field's text too: it is a window of
    // its own and would take the application's light face (its entries are drawn as menu rows).
    void showPopup() override
    {
        QPalette list = view()->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
                list.setColor(group, role, palette().color(group, QPalette::Base));
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                list.setColor(group, role, palette().color(group, QPalette::Text));
        }
        view()->setPalette(list);
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const bool showFocus = hasFocus() && !isEditable();
        QStyleOptionComboBox plate = option;
        plate.editable = true;
        painter.drawComplexControl(QStyle::CC_ComboBox, plate);
        option.palette.setBrush(QPalette::ButtonText, option.palette.brush(QPalette::Text));
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).adjusted(1, 1, -1, -1);
        QColor focusInk = option.palette.color(QPalette::Text);
        if (showFocus && currentIndex() >= 0) {
            painter.fillRect(field, option.palette.brush(QPalette::Highlight));
            focusInk = option.palette.color(QPalette::HighlightedText);
            painter.setPen(option.palette.color(QPalette::HighlightedText));
            option.palette.setBrush(QPalette::ButtonText, option.palette.brush(QPalette::HighlightedText));
            option.palette.setBrush(QPalette::Text, option.palette.brush(QPalette::HighlightedText));
        }
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        if (showFocus) DrawFocusFrame(painter, field, focusInk);
    }
};

}  // namespace

TComboBox::TComboBox(TComponent *owner) : TWinControl(owner), FItems(new ItemList(this))
{
    auto *combo = new FocusShowingCombo();
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    SetTabStop(true);
    FColorFillsField = true;
    SetColor(clWindow);
    FControlStyle &= ~csClickEvents;
    AttachWidget(combo, bridge::kWatchMouse | bridge::kWatchFocus);
    combo->installEventFilter(new ComboKeys(this));
    WatchLineEdit();
    SetBounds(0, 0, 145, 21);
    QObject::connect(combo, &QComboBox::activated, [this](int) {
        bridge::Guarded([this] {
            if (OnSelect) OnSelect(this);
            Change();
        });
    });
    // No item is chosen until the program or the user chooses one.
    combo->setCurrentIndex(-1);
}

void TComboBox::WatchLineEdit()
{
    QLineEdit *edit = Combo()->lineEdit();
    if (!edit) return;
    QObject::connect(edit, &QLineEdit::textEdited, [this](const QString &) {
        bridge::Guarded([this] { Change(); });
    });
}

TComboBox::~TComboBox()
{
    delete FItems;
}

QComboBox *TComboBox::Combo() const
{
    return static_cast<QComboBox *>(Widget());
}

void TComboBox::KeepText(const QString &text)
{
    QComboBox *c = Combo();
    if (c->isEditable()) {
        c->setCurrentIndex(c->findText(text, Qt::MatchExactly));
        c->setEditText(text);
    }
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    FStyle = style;
    QComboBox *c = Combo();
    QSignalBlocker block(c);
    const int index = c->currentIndex();
    const bool wasEditable = c->isEditable();
    c->setEditable(style == csDropDown);
    if (style == csDropDown && !wasEditable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        WatchLineEdit();
    }
    c->setCurrentIndex(index);
}

int TComboBox::ItemIndex() const
{
    QComboBox *c = Combo();
    const int index = c->currentIndex();
    // An edited text that no longer matches its item means no item is chosen.
    if (index >= 0 && c->isEditable() && c->currentText() != c->itemText(index)) return -1;
    return index;
}

void TComboBox::SetItemIndex(int index)
{
    QComboBox *c = Combo();
    QSignalBlocker block(c);
    if (index < 0 || index >= c->count()) {
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText("");
        return;
    }
    c->setCurrentIndex(index);
}

int TComboBox::MaxLength() const
{
    return Combo()->lineEdit() ? Combo()->lineEdit()->maxLength() : 0;
}

void TComboBox::SetMaxLength(int length)
{
    if (Combo()->lineEdit()) Combo()->lineEdit()->setMaxLength(length > 0 ? length : 32767);
}

void TComboBox::Clear()
{
    FItems->Clear();
    SetItemIndex(-1);
}

std::string TComboBox::GetText() const
{
    return Combo() ? Combo()->currentText().toStdString() : FText;
}

void TComboBox::SetTextValue(const std::string &text)
{
    FText = text;
    QComboBox *c = Combo();
    if (!c) return;
    QSignalBlocker block(c);
    const QString q = QString::fromStdString(text);
    const int match = c->findText(q, Qt::MatchExactly);
    if (c->isEditable()) {
        c->setCurrentIndex(match);
        c->setEditText(q);
    } else if (match >= 0) {
        c->setCurrentIndex(match);
    }
}

void TComboBox::Change()
{
    if (OnChange) OnChange(this);
}
