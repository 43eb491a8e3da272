// TParameters: the named parameters of a query's SQL text (":IN_ID"), found by name ignoring case,
// as the framework offers them through Parameters.ParamByName(...).Value.
#pragma once

#include "platform/db/Value.h"

#include <string>
#include <vector>

class TStringList;

// One named parameter and the value bound at the next Open.
struct TParameter {
    std::string Name;
    TValue Value;
};

// The parameters of the SQL text a query holds; refreshed from that text whenever they are used,
// keeping the values of names that stay.
class TParameters {
public:
    explicit TParameters(const TStringList &sql) : FSql(&sql) {}

    TParameter &ParamByName(const std::string &name);  // EDatabaseError when the SQL has no such parameter
    TParameter *FindParam(const std::string &name);    // nullptr when absent
    int Count();

private:
    void Refresh();
    TParameter *Lookup(const std::string &name);

    const TStringList *FSql;
    std::string FScannedText;
    std::vector<TParameter> FItems;
};
