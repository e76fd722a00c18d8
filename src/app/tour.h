#pragma once
#include <QString>

class Driver;

// Opens every screen fresh, lets a second pass, and writes DIR/<screen_id>.png of each.
int run_tour(Driver& driver, const QString& dir);
