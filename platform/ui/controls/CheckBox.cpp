/*
 * TCheckBox wraps a QCheckBox and keeps its state in FState. A user's click reads the new state
 * back from the widget and reports it. SetState pushes a state into the widget with its signals
 * blocked, then fires Click() itself, so code and user changes both reach OnClick once.
 */
#include "platform/ui/controls/CheckBox.h"

#include "platform/ui/controls/CheckBoxStyle_p.h"
#include "platform/ui/kernel/ControlBridge_p.h"

#include <QCheckBox>
#include <QSignalBlocker>

TCheckBox::TCheckBox(TComponent *owner) : TWinControl(owner)
{
    auto *box = new QCheckBox();
    box->setStyle(CheckBoxStyle());
    SetTabStop(true);
    SetColor(clBtnFace);
    FControlStyle &= ~csClickEvents;  // clicks come from the box itself
    AttachWidget(box);
    SetBounds(0, 0, 97, 17);
    QObject::connect(box, &QCheckBox::clicked, [this](bool) {
        // The user clicked: the box moved on by itself; take its state and report the click.
        const Qt::CheckState s = CheckBox()->checkState();
        // Maps Qt's states: Checked to cbChecked, PartiallyChecked to cbGrayed, else cbUnchecked.
        FState = s == Qt::Checked ? cbChecked : s == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
        bridge::Guarded([this] { Click(); });
    });
}

QCheckBox *TCheckBox::CheckBox() const
{
    return static_cast<QCheckBox *>(Widget());
}

void TCheckBox::SetState(TCheckBoxState state)
{
    // Greyed is refused without AllowGrayed, and an unchanged state returns before any Click.
    if (state == cbGrayed && !AllowGrayed) state = cbUnchecked;
    if (state == FState) return;
    FState = state;
    if (QCheckBox *box = CheckBox()) {
        // The widget's own signals stay quiet; the one Click below reports the change.
        QSignalBlocker block(box);
        // The third state is enabled or disabled each time to follow AllowGrayed.
        box->setTristate(AllowGrayed);
        box->setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    Click();
}

void TCheckBox::SetTextValue(const std::string &text)
{
    FText = text;
    if (CheckBox()) CheckBox()->setText(QString::fromStdString(text));
}
