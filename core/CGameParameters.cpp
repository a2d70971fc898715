#include "CGameParameters.h"

#include "DataFile.h"

#include <fstream>

CGameParameters::~CGameParameters() = default;

bool CGameParameters::LoadData()
{
    bool ok = CGameCore::LoadData();
    if (!m_parameterFileName.IsEmpty()) {
        std::ifstream file;
        const bool read = OpenDataFile(m_parameterFileName.GetText(), file) && m_parameters.Read(file);
        ok = ok && read;
    }
    return ok;
}
