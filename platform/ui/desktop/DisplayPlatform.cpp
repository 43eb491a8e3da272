#include "platform/ui/desktop/DisplayPlatform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

DisplayChoice ChooseDisplayPlatform(const DisplayEnvironment &environment)
{
    if (!environment.QtPlatform.empty())
        return {"", environment.QtPlatform.starts_with("wayland")};
    const bool wayland = environment.SessionType == "wayland" || !environment.WaylandDisplay.empty();
    if (!wayland)
        return {};
    if (!environment.X11Display.empty())
        return {"xcb", false};
    return {"wayland", true};
}

void PrepareDisplay()
{
    const DisplayChoice choice = ChooseDisplayPlatform({qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
                                                        qEnvironmentVariable("DISPLAY").toStdString(),
                                                        qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                                                        qEnvironmentVariable("XDG_SESSION_TYPE").toStdString()});
    if (!choice.QtPlatform.empty())
        qputenv("QT_QPA_PLATFORM", choice.QtPlatform.c_str());
    if (choice.WindowsCannotPlaceThemselves)
        qInfo("Mossbrook: no X display, running on Wayland: windows cannot place themselves there "
              "(the log-in window, the reminder window over the task bar, the remembered position).");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
