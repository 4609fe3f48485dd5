#include "base/numbers.h"
#include "ui/language.h"
#include "panel.h"
