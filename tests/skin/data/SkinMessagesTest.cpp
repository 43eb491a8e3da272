// The skin broadcast through the application's real forms: the owner form first, then every other
// form in the application's list order, each through its window procedure.
#include <gtest/gtest.h>

#include <memory>

#include "SkinFixture.h"
#include "platform/ui/kernel/Form.h"

// Real forms are wrapped at their WindowProc. The owner is created second but is logged first;
// "first" and "last" follow in creation order. Ids are logged relative to WM_USER, and every
// message must carry the same LParam.
TEST(SkinMessages, RealFormsHearTheLoadOwnerFirst)
{
    std::vector<std::string> log;
    auto listen = [&log](TForm &form, const std::string &name) {
        TWndMethod original = form.WindowProc;
        // The wrapper logs only the three change-skin messages and then calls the saved procedure,
        // so the form still handles each message normally.
        form.WindowProc = [&log, name, original](TMessage &message) {
            if (message.Msg == WM_BEFORECHANGESKINDATA || message.Msg == WM_CHANGESKINDATA ||
                message.Msg == WM_AFTERCHANGESKINDATA)
                log.push_back(name + ":" + std::to_string(message.Msg - WM_USER) + ":" +
                              std::to_string(message.LParam));
            original(message);
        };
    };
    auto first = std::make_unique<TForm>(nullptr);
    auto owner = std::make_unique<TForm>(nullptr);
    auto last = std::make_unique<TForm>(nullptr);
    listen(*first, "first");
    listen(*owner, "owner");
    listen(*last, "last");
    auto *skin = new TbsSkinData(owner.get());
    SkinFolder folder;
    folder.WriteSampleSkin();
    ASSERT_TRUE(skin->LoadFromFile(folder.IniPath())) << skin->LastLoadError();
    const std::vector<std::string> expected = {
        "owner:201:1000", "first:201:1000", "last:201:1000", "owner:202:1000", "first:202:1000",
        "last:202:1000",  "owner:203:1000", "first:203:1000", "last:203:1000",
    };
    EXPECT_EQ(log, expected);
}
