#include "../view/colors.h"
