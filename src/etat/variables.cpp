#include "etat/variables.h"

#include <stdexcept>

namespace {
Variables* gVariables = nullptr;
}

Variables& variables()
{
    if (!gVariables)
        throw std::logic_error("no program running");
    return *gVariables;
}

namespace etat {
void définirVariables(Variables* v) { gVariables = v; }
}  // namespace etat
