#include "hrm/header.h"
