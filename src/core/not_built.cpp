#include "not_built.h"
