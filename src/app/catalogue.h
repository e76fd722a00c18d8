#pragma once
// Every screen of the app, one row each: the only place that names every screen class.
#include "platform/navigator.h"

#include <vector>

struct Context;

std::vector<Page_kind> catalogue(const Context& context);
// The layout of a row as a resource address.
QUrl layout_url(const char* path);
