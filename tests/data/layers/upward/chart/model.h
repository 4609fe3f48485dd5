#include "formats/hrm/header.h"
