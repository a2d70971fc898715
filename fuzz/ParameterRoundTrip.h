#pragma once

#include "CParameterData.h"
#include "FuzzSupport.h"

#include <sstream>

// Parameter data writes in the current version and reads back as the same
// record.
inline void CheckParametersReadBack(CParameterData parameters)
{
    std::ostringstream out;
    FUZZ_CHECK(parameters.Write(out).good());
    CParameterData again;
    std::istringstream back(out.str());
    FUZZ_CHECK(again.Read(back));
    parameters.m_version = CParameterData::CURRENT_VERSION;
    FUZZ_CHECK(again == parameters);
}
