#include "platform/db/Parameters.h"

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetSql.h"

TParameter *TParameters::Lookup(const std::string &name)
{
    for (TParameter &parameter : items_)
        if (SameText(parameter.Name, name))
            return &parameter;
    return nullptr;
}

void TParameters::Refresh()
{
    std::string text = sql_->Text();
    if (text == scannedText_)
        return;
    std::vector<TParameter> items;
    for (const std::string &name : JetSqlParameterNames(text)) {
        TParameter *old = Lookup(name);
        items.push_back(TParameter{name, old ? old->Value : TValue()});
    }
    items_ = std::move(items);
    scannedText_ = std::move(text);
}

TParameter *TParameters::FindParam(const std::string &name)
{
    Refresh();
    return Lookup(name);
}

TParameter &TParameters::ParamByName(const std::string &name)
{
    if (TParameter *parameter = FindParam(name))
        return *parameter;
    throw EDatabaseError("Parameter '" + name + "' not found");
}

int TParameters::Count()
{
    Refresh();
    return static_cast<int>(items_.size());
}
