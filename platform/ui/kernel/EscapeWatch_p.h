// Private: Esc heard anywhere in the program while a mode runs (a drag, a splitter's drag), before
// the control with the focus: the watch runs its callback and keeps the key. Off until started.
#pragma once

#include <QObject>

#include <functional>

class EscapeWatch : public QObject {
public:
    explicit EscapeWatch(std::function<void()> onEscape);

    void Start();  // on the application from now on
    void Stop();   // off again; may be called from the callback

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> FOnEscape;
};
