// Private: the plain menu bar a form shows for its main menu while it has no skinned frame.
#pragma once

#include <QMenuBar>
#include <QPointer>

#include <functional>

class QMenu;

// A menu bar that shows the actions of a menu's top level and follows them: items added, removed
// or hidden after the bar was made show at once, and a change of the bar's height is reported so
// the form can place its client area again.
class PlainMenuBar : public QMenuBar {
public:
    PlainMenuBar(QMenu *topLevel, QWidget *window, std::function<void()> heightChanged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void actionEvent(QActionEvent *event) override;

private:
    void Follow();
    void CheckHeight();

    QPointer<QMenu> FTopLevel;
    std::function<void()> FHeightChanged;
    int FHeight;
};
