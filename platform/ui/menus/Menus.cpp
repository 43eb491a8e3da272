#include "platform/ui/menus/Menus.h"

#include "platform/gfx/Color.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/ControlBridge_p.h"

#include <QAction>
#include <QMenu>
#include <QPalette>

#include <algorithm>

namespace {

// A menu takes the system's menu colours as it opens, as the plain controls take theirs: a theme
// lends them (Corner's charcoal) and the style's own white face would stand beside its skinned
// menus. The style lays a menu and its entries on the base colour (a shade lighter), so the menu
// colour goes there. The hot entry keeps the program's selection colours, which read already.
void ApplyMenuColors(QMenu *menu)
{
    QPalette palette = menu->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            palette.setColor(group, role, ToQColor(clMenu));
        const TColor text = group == QPalette::Disabled ? clGrayText : clMenuText;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, ToQColor(text));
    }
    menu->setPalette(palette);
}

}  // namespace

TMenuItem::TMenuItem(TComponent *owner) : TComponent(owner), FQAction(new QAction())
{
    QObject::connect(FQAction, &QAction::triggered, [this](bool) {
        // Qt flips a checkable action by itself; the tick is the handlers' business.
        FQAction->setChecked(FChecked);
        bridge::Guarded([this] { Click(); });
    });
}

TMenuItem::~TMenuItem()
{
    Destroying();
    Clear();
    if (FParent) FParent->Remove(this);
    delete FSubMenu;
    delete FQAction;
}

void TMenuItem::SetCaption(const std::string &caption)
{
    FCaption = caption;
    FQAction->setSeparator(IsLine());
    // Qt's styles draw a separator's text beside its line: a line keeps none.
    FQAction->setText(IsLine() ? QString() : QString::fromStdString(caption));
}

void TMenuItem::SetChecked(bool checked)
{
    FChecked = checked;
    FQAction->setCheckable(checked || FQAction->isCheckable());
    FQAction->setChecked(checked);
}

void TMenuItem::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    FQAction->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible)
{
    FLineReduced = false;  // the caller's choice from now on
    FVisible = visible;
    FQAction->setVisible(visible);
}

void TMenuItem::SetAction(TBasicAction *action)
{
    if (FAction) FAction->RemoveFreeNotification(this);
    FAction = action;
    if (!action) return;
    action->FreeNotification(this);
    ActionChange();
}

void TMenuItem::ActionChange()
{
    const auto *action = dynamic_cast<const TAction *>(FAction);
    if (!action) return;
    SetCaption(action->Caption);
    Hint = action->Hint;
    SetEnabled(action->Enabled);
    SetChecked(action->Checked);
    SetVisible(action->Visible);
}

void TMenuItem::InitiateAction()
{
    if (!FAction) return;
    FAction->Update();
    ActionChange();  // an OnUpdate that freed the action left FAction nil: nothing is taken then
}

void TMenuItem::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FAction) FAction = nullptr;
}

void TMenuItem::RethinkLines()
{
    // A separator hidden here before counts as shown while it is decided again.
    const auto shown = [](const TMenuItem *item) { return item->FVisible || item->FLineReduced; };
    const auto show = [](TMenuItem *line, bool visible) {
        line->FLineReduced = !visible;
        line->FVisible = visible;
        line->FQAction->setVisible(visible);
    };
    TMenuItem *pending = nullptr;  // the separator after the last shown entry, kept if one follows
    bool entryBefore = false;
    for (TMenuItem *item : FItems) {
        if (!shown(item)) continue;
        if (!item->IsLine()) {
            if (pending) show(pending, true);
            pending = nullptr;
            entryBefore = true;
        } else if (!entryBefore || pending) {
            show(item, false);
        } else {
            pending = item;
        }
    }
    if (pending) show(pending, false);
}

void TMenuItem::Add(TMenuItem *item)
{
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem *item)
{
    if (!item) return;
    if (item->FParent) item->FParent->Remove(item);
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    EnsureSubMenu();
    Rebuild();
}

void TMenuItem::Remove(TMenuItem *item)
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end()) return;
    FItems.erase(it);
    item->FParent = nullptr;
    if (FSubMenu) FSubMenu->removeAction(item->FQAction);
}

void TMenuItem::Delete(int index)
{
    TMenuItem *item = Items(index);
    Remove(item);
    delete item;
}

void TMenuItem::Clear()
{
    while (!FItems.empty()) Delete(Count() - 1);
}

int TMenuItem::IndexOf(const TMenuItem *item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Click()
{
    if (!FEnabled) return;
    if (FAction && FAction->Execute()) return;
    if (AutoCheck) SetChecked(!FChecked);
    if (OnClick) OnClick(this);
}

QMenu *TMenuItem::EnsureSubMenu()
{
    if (!FSubMenu) {
        FSubMenu = new QMenu();
        FQAction->setMenu(FSubMenu);
        QMenu *menu = FSubMenu;
        QObject::connect(menu, &QMenu::aboutToShow, [menu] { ApplyMenuColors(menu); });
    }
    return FSubMenu;
}

void TMenuItem::Rebuild()
{
    FSubMenu->clear();
    for (TMenuItem *item : FItems) FSubMenu->addAction(item->FQAction);
}

TMenu::TMenu(TComponent *owner) : TComponent(owner), FItems(new TMenuItem(nullptr))
{
    FItems->FMenu = this;
}

TMenu *TMenuItem::GetParentMenu() const
{
    const TMenuItem *root = this;
    while (root->FParent) root = root->FParent;
    return root->FMenu;
}

TMenu::~TMenu()
{
    delete FItems;
}

TPopupMenu::TPopupMenu(TComponent *owner) : TMenu(owner)
{
    // However the menu opens (Popup, or the notification area showing it by itself), OnPopup
    // runs just before it shows.
    QObject::connect(Items()->EnsureSubMenu(), &QMenu::aboutToShow, [this] {
        if (OnPopup) bridge::Guarded([this] { OnPopup(this); });
    });
}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int x, int y)
{
    Items()->EnsureSubMenu()->popup(QPoint(x, y));
}

void TPopupMenu::CloseMenu()
{
    if (Items()->SubMenu()) Items()->SubMenu()->hide();
}

bool TPopupMenu::IsShown() const
{
    return Items()->SubMenu() && Items()->SubMenu()->isVisible();
}

QMenu *TPopupMenu::Menu() const
{
    return Items()->EnsureSubMenu();
}

std::string ShortCutToText(TShortCut shortCut)
{
    const int key = shortCut & 0xFF;
    if (key == 0) return {};
    std::string name;
    if (key >= VK_F1 && key <= VK_F1 + 23)
        name = "F" + std::to_string(key - VK_F1 + 1);
    else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        name = std::string(1, static_cast<char>(key));
    else if (key == VK_DELETE)
        name = "Del";
    else if (key == VK_INSERT)
        name = "Ins";
    else if (key == VK_RETURN)
        name = "Enter";
    else if (key == VK_ESCAPE)
        name = "Esc";
    else if (key == VK_SPACE)
        name = "Space";
    else
        return {};
    std::string text;
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scAlt) text += "Alt+";
    return text + name;
}
