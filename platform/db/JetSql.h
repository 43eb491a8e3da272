// The Jet SQL dialect the callers write, made fit for SQLite: the Boolean literals TRUE and FALSE
// (which SQLite 3.15 does not know) become 1 and 0, and the named parameters (":IN_ID") are listed.
// String literals and quoted names are left alone.
#pragma once

#include <string>
#include <vector>

std::string TranslateJetSql(const std::string &sql);
// The distinct parameter names (without the colon) in order of first appearance; names that differ
// only in letter case are one parameter, as in the framework.
std::vector<std::string> JetSqlParameterNames(const std::string &sql);
