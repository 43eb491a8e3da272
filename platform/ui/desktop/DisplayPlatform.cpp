#include "platform/ui/desktop/DisplayPlatform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

namespace {

// The rounding Qt's RoundPreferFloor applies to the desktop's factor, so the user's factors and the
// desktop's agree: down below three quarters, up from them.
long WholeOf(double value)
{
    const double below = std::floor(value);
    return std::max(1L, static_cast<long>(value - below < 0.75 ? below : below + 1));
}

std::string WholeFactor(const std::string &factor)
{
    char *end = nullptr;
    const double value = std::strtod(factor.c_str(), &end);
    if (factor.empty() || end != factor.c_str() + factor.size() || !std::isfinite(value) || value <= 0)
        return factor;
    return std::to_string(WholeOf(value));
}

}  // namespace

std::string WholeScaleFactors(const std::string &factors)
{
    std::string result;
    size_t start = 0;
    while (start <= factors.size()) {
        const size_t end = std::min(factors.find_first_of(";,", start), factors.size());
        const std::string item = factors.substr(start, end - start);
        const size_t equals = item.find('=');
        result += equals == std::string::npos ? WholeFactor(item) : item.substr(0, equals + 1) + WholeFactor(item.substr(equals + 1));
        if (end == factors.size()) break;
        result += factors[end];
        start = end + 1;
    }
    return result;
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
    // Rounded down, a window is never drawn larger than the desktop asks: at 1.5 the log-in window
    // would otherwise reach past the foot of a 1200-pixel screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    // The environment's policy would win over the program's (PassThrough with Xft.dpi 144 gives 1.5).
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "RoundPreferFloor");
    // Qt applies these as they are, past the rounding: at 1.5 skin rows would be stretched unevenly.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(name))
            qputenv(name, WholeScaleFactors(qEnvironmentVariable(name).toStdString()).c_str());
    // A rounded factor would otherwise lower the logical DPI to make up the difference (Xft.dpi 144:
    // factor 2 at 72 DPI), and the style would draw check boxes and scroll bars at 3/4 of their size.
    if (!qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY"))
        qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
}
