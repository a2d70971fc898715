/*
 * Detaching hands back the attached context and leaves the handle empty.
 */
#include "CPlainDC.h"

#include <utility>

CDrawContext* CPlainDC::Detach()
{
    return std::exchange(m_context, nullptr);
}
