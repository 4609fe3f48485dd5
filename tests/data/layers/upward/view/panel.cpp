#include "format/numbers.h"
#include "ui/language.h"
#include "panel.h"
