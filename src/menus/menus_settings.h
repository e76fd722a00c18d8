#pragma once
// The menus' settings live with every other setting of the app.
#include "platform/settings.h"
