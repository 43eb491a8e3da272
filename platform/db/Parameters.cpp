/*
 * Keeps the parameter list cached against the SQL text it was scanned from. Each public call
 * rescans only when that text has changed, and a rescan carries over the values of names still
 * present, so values set before an SQL edit survive it.
 */
#include "platform/db/Parameters.h"

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetSql.h"

TParameter *TParameters::Lookup(const std::string &name)
{
    for (TParameter &parameter : FItems)
        if (SameText(parameter.Name, name))
            return &parameter;
    return nullptr;
}

void TParameters::Refresh()
{
    std::string text = FSql->Text();
    // Unchanged text keeps the current items and every value set on them.
    if (text == FScannedText)
        return;
    std::vector<TParameter> items;
    for (const std::string &name : JetSqlParameterNames(text)) {
        TParameter *old = Lookup(name);
        // A name that stays keeps its value, matched ignoring case; a new name starts as null.
        items.push_back(TParameter{name, old ? old->Value : TValue()});
    }
    FItems = std::move(items);
    FScannedText = std::move(text);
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
    return static_cast<int>(FItems.size());
}
