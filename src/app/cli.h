#pragma once
#include "app.h"

#include <QStringList>

// Reads the command line; on a bad option fills `error`.
Options parse_options(const QStringList& args, QString* error);
// Runs the app as the options say; returns the process's exit code.
int run_app(int argc, char** argv);
