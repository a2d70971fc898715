#include "CAIParameters.h"

#include <fstream>
#include <istream>

CAIParameters::CAIParameters()
{
    std::ifstream in("main.ai");
    if (in)
        Read(in);
}

void CAIParameters::Read(std::istream& in)
{
    // Each number goes through a temporary: a failed extraction writes 0 or
    // a limit into its target, which must keep its value.
    int* const fields[] = {&m_contactDistance, &m_nearEnemyDistance, &m_searchRadius};
    for (int* field : fields) {
        int value = 0;
        if (!(in >> value))
            return;
        *field = value;
    }
}
