#include "formats/activity.h"

namespace zorvan {

const char *sportName(Sport sport)
{
    switch (sport) {
    case Sport::Unknown: return "";
    case Sport::Generic: return "generic";
    case Sport::Running: return "running";
    case Sport::Cycling: return "cycling";
    case Sport::Swimming: return "swimming";
    case Sport::Walking: return "walking";
    case Sport::Hiking: return "hiking";
    case Sport::Rowing: return "rowing";
    case Sport::Skiing: return "skiing";
    case Sport::Multisport: return "multisport";
    case Sport::Other: return "other";
    }
    return "";
}

} // namespace zorvan
