// A shown form with a 400 x 250 skinned page control, its pages added by the test, and where on a
// tab the pointer goes; the cursor-position override is put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlInput.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinPageControl.h"

struct PageControlTest : testing::Test {
    TForm *Form = new TForm(Application);
    TbsSkinPageControl *Pages = new TbsSkinPageControl(Form);
    std::vector<TbsSkinTabSheet *> Sheets;

    void SetUp() override
    {
        Form->SetBounds(40, 40, 500, 300);
        Pages->SetParent(Form);
        Pages->SetBounds(10, 10, 400, 250);
        Form->Show();
        input::Move(Form, {495, 295});
    }
    void TearDown() override
    {
        ResetCursorPos();
        delete Form;
    }
    void AddPages(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *sheet = new TbsSkinTabSheet(Form);
            sheet->SetCaption("Page " + std::to_string(Sheets.size()));
            sheet->SetPageControl(Pages);
            Sheets.push_back(sheet);
        }
        Pages->Loaded();
    }
    QPoint CentreOf(int tab) const
    {
        const TRect r = Pages->TabRect(tab);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The middle of tab `tab`'s close button, as last drawn.
    QPoint CloseButtonOf(int tab) const
    {
        const TRect r = Pages->TabRect(tab), area = Pages->PageOfTab(tab)->CloseButtonArea;
        return {r.Left + (area.Left + area.Right) / 2, r.Top + (area.Top + area.Bottom) / 2};
    }
};
