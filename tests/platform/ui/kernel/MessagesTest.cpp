// The message path: WindowProc replacement, synchronous Perform and SendMessage, queued messages
// through OnMessage, stale handles, ownership and free notifications, published properties.
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/Panel.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_PROBE = WM_USER + 7;

// A control that answers WM_PROBE with its wParam doubled and logs what it saw.
class Probe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<UINT> Seen;

protected:
    void Dispatch(TMessage &m) override
    {
        Seen.push_back(m.Msg);
        if (m.Msg == WM_PROBE) {
            m.Result = static_cast<LRESULT>(m.WParam * 2);
            return;
        }
        TCustomControl::Dispatch(m);
    }
};

TEST(Messages, PerformAndSendMessageAreSynchronousAndAnswer)
{
    Probe probe(nullptr);
    EXPECT_EQ(probe.Perform(WM_PROBE, 21, 0), 42);
    EXPECT_EQ(SendMessage(probe.Handle(), WM_PROBE, 5, 0), 10);
    ASSERT_FALSE(probe.Seen.empty());
    EXPECT_EQ(probe.Seen.back(), WM_PROBE);
}

TEST(Messages, ReplacedWindowProcSeesEveryMessageAndCanPassItOn)
{
    Probe probe(nullptr);
    TWndMethod saved = probe.WindowProc;
    std::vector<UINT> hooked;
    probe.WindowProc = [&](TMessage &m) {
        hooked.push_back(m.Msg);
        if (m.Msg == WM_PROBE && m.WParam == 0) {
            m.Result = 99;  // taken by the replacement, the control never hears it
            return;
        }
        saved(m);
    };
    EXPECT_EQ(probe.Perform(WM_PROBE, 0, 0), 99);
    EXPECT_EQ(probe.Perform(WM_PROBE, 4, 0), 8);
    EXPECT_EQ(hooked.size(), 2u);
    EXPECT_EQ(std::count(probe.Seen.begin(), probe.Seen.end(), WM_PROBE), 1);
    probe.WindowProc = saved;  // put back, as a frame does when destroyed
    EXPECT_EQ(probe.Perform(WM_PROBE, 1, 0), 2);
    EXPECT_EQ(hooked.size(), 2u);
}

TEST(Messages, SetBoundsRunsSizeAndMoveThroughWindowProc)
{
    Probe probe(nullptr);
    probe.Seen.clear();
    probe.SetBounds(10, 20, 30, 40);
    EXPECT_EQ(probe.Width(), 30);
    const auto has = [&](UINT m) { return std::find(probe.Seen.begin(), probe.Seen.end(), m) != probe.Seen.end(); };
    EXPECT_TRUE(has(WM_WINDOWPOSCHANGING));
    EXPECT_TRUE(has(WM_MOVE));
    EXPECT_TRUE(has(WM_SIZE));
}

TEST(Messages, StaleHandleFindsNothing)
{
    HWND handle;
    {
        Probe probe(nullptr);
        handle = probe.Handle();
        EXPECT_TRUE(IsWindow(handle));
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(SendMessage(handle, WM_PROBE, 1, 0), 0);
    EXPECT_FALSE(PostMessage(handle, WM_PROBE, 1, 0));
}

TEST(Messages, PostedMessagesPassOnMessageFirst)
{
    Probe probe(nullptr);
    std::vector<WPARAM> filtered;
    Application->OnMessage = [&](TMsg &msg, bool &handled) {
        if (msg.message != WM_PROBE) return;
        filtered.push_back(msg.wParam);
        handled = msg.wParam == 1;  // OnMessage keeps the first one
    };
    probe.Seen.clear();
    ASSERT_TRUE(PostMessage(probe.Handle(), WM_PROBE, 1, 0));
    ASSERT_TRUE(PostMessage(probe.Handle(), WM_PROBE, 2, 0));
    EXPECT_TRUE(probe.Seen.empty());  // queued, not yet delivered
    Application->ProcessMessages();
    Application->OnMessage = nullptr;
    EXPECT_EQ(filtered, (std::vector<WPARAM>{1, 2}));
    EXPECT_EQ(std::count(probe.Seen.begin(), probe.Seen.end(), WM_PROBE), 1);
}

// A self-painting control: its erase handler leaves the brush changed; Paint notes the brush it
// finds and fills its client with it.
template <class Base>
class Painter : public Base {
public:
    explicit Painter(TComponent *owner) : Base(owner) { this->SetColor(clYellow); }
    std::vector<std::string> Log;

protected:
    void Dispatch(TMessage &m) override
    {
        if (m.Msg == WM_ERASEBKGND) {
            auto *canvas = reinterpret_cast<TCanvas *>(m.WParam);
            Log.push_back("erase");
            canvas->Brush.Color = clRed;
            canvas->Brush.Style = bsClear;
            return;
        }
        Base::Dispatch(m);
    }
    void Paint() override
    {
        TCanvas &c = this->Canvas();
        Log.push_back(c.Brush.Color == clYellow && c.Brush.Style == bsSolid ? "paint" : "paint with a stale brush");
        c.FillRect(this->ClientRect());
    }
};

// Qt's paint becomes the erase (windowed controls only), then the paint with a fresh brush; a
// WM_PAINT carrying a canvas draws there, and one outside a paint waits for the next paint.
TEST(Messages, SelfPaintingControlsEraseThenPaintOnTheirCanvas)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 100, 100);
    Painter<TCustomControl> windowed(&form);
    Painter<TGraphicControl> windowless(&form);
    for (TControl *c : std::initializer_list<TControl *>{&windowed, &windowless}) {
        c->SetParent(&form);
        c->SetBounds(0, 0, 8, 8);
    }
    windowed.Widget()->grab();
    EXPECT_EQ(windowed.Log, (std::vector<std::string>{"erase", "paint"}));
    windowless.Widget()->grab();
    EXPECT_EQ(windowless.Log, (std::vector<std::string>{"paint"}));

    windowed.Log.clear();
    windowed.Perform(WM_PAINT, 0, 0);  // outside a paint
    EXPECT_TRUE(windowed.Log.empty());
    TBitmap picture(8, 8);
    picture.Canvas().Brush.Color = clYellow;
    windowed.Perform(WM_PAINT, reinterpret_cast<WPARAM>(&picture.Canvas()), 0);
    EXPECT_EQ(windowed.Log, (std::vector<std::string>{"paint"}));
    EXPECT_EQ(picture.Canvas().Pixels(4, 4), clYellow);
}

TEST(Components, OwnerFreesWhatItOwnsAndSiblingsHearOfRemovals)
{
    struct Watcher : TComponent {
        using TComponent::TComponent;
        TComponent *Watched = nullptr;
        void Notification(TComponent *c, TOperation op) override
        {
            TComponent::Notification(c, op);
            if (op == opRemove && c == Watched) Watched = nullptr;
        }
    };
    auto owner = std::make_unique<TComponent>(nullptr);
    auto *watcher = new Watcher(owner.get());
    auto *watched = new TComponent(owner.get());
    watched->SetName("SKD_Main");
    watcher->Watched = watched;
    EXPECT_EQ(owner->FindComponent("skd_main"), watched);
    delete watched;
    EXPECT_EQ(watcher->Watched, nullptr);
    EXPECT_EQ(owner->ComponentCount(), 1);

    // A component elsewhere hears of a removal only when it asked for it.
    Watcher outsider(nullptr);
    auto *other = new TComponent(owner.get());
    outsider.Watched = other;
    other->FreeNotification(&outsider);
    owner.reset();  // frees the watcher and `other`
    EXPECT_EQ(outsider.Watched, nullptr);
}

TEST(Components, PublishedObjectPropertyIsFoundByName)
{
    TPanel panel(nullptr);
    EXPECT_FALSE(panel.HasPublishedProperty("OfficeHint"));
    TComponent hint(nullptr);
    TObject *value = nullptr;
    panel.PublishObjectProperty("OfficeHint", [&] { return value; });
    EXPECT_TRUE(panel.HasPublishedProperty("OfficeHint"));
    EXPECT_EQ(panel.GetObjectProp("OfficeHint"), nullptr);  // published, but unset
    value = &hint;
    EXPECT_EQ(panel.GetObjectProp("OfficeHint"), &hint);
}

TEST(Components, FormFreesItsControlsWhileWhole)
{
    auto *form = new TForm(Application);
    auto *panel = new TPanel(form);
    panel->SetParent(form);
    auto *inner = new TPanel(form);
    inner->SetParent(panel);
    const HWND innerHandle = inner->Handle();
    delete form;
    EXPECT_FALSE(IsWindow(innerHandle));
    EXPECT_EQ(Application->FormCount(), 0);
}

}  // namespace
