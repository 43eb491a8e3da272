// A shown 400 x 300 form owning a skin object, the pointer kept off its controls, and buttons (or
// other controls) placed on it at 75 x 25.
#pragma once

#include <gtest/gtest.h>

#include "ControlInput.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/data/SkinData.h"

struct ButtonFormTest : testing::Test {
    TForm *Form = new TForm(Application);
    TbsSkinData *Skin = new TbsSkinData(Form);

    void SetUp() override
    {
        Form->SetBounds(40, 40, 400, 300);
        Form->Show();
        MoveAway();  // Qt drops a move to where the cursor already is
    }
    void TearDown() override { delete Form; }
    void MoveAway() { input::Move(Form, {390, 290}); }

    template <class T>
    T *Add(int left, int top)
    {
        auto *b = new T(Form);
        b->SetParent(Form);
        b->SetBounds(left, top, 75, 25);
        return b;
    }
};
